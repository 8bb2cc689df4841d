// The wall walker: a leap onto a wall within range and a plain jump just
// beyond it, input ignored during the leap, and the up drifting back to the
// world's with nothing underfoot.
#include <gtest/gtest.h>

#include "content/scenes/ScenePieces.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "game/rope/QM_CharController.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::vec3;

class WallWalkFixture : public testing_support::SceneFixture {
 protected:
  // The walker on the ground facing +z; a wall whose face is wallAhead
  // units in front of its centre (none when wallAhead is 0).
  void Build(float wallAhead, bool ground = true) {
    LoadScene([&](engine::Scene& s) {
      if (ground) content::Ground(s, engine::vec2(60, 60), engine::vec4(0.5f), nullptr);
      if (wallAhead > 0) Box(s, "Wall", vec3(0, 6, wallAhead + 0.5f), vec3(20, 12, 1));
      auto& w = content::SolidBox(s, "Walker", vec3(0.8f, 1.6f, 0.8f), engine::vec4(1),
                                  vec3(0, ground ? 0.02f : 20, 0));
      auto& body = w.AddComponent<engine::RigidBody>();
      body.useGravity = false;
      walker = &w.AddComponent<QM_CharController>();
      walker->boxCollider = w.GetComponent<engine::BoxCollider>();
    });
    StepSeconds(0.5f);
  }
  void Jump() {
    engine::Input::FeedKey("Space", true);
    Step();
    engine::Input::FeedKey("Space", false);
  }
  vec3 pos() const { return walker->transform().position(); }
  QM_CharController* walker = nullptr;
};

TEST_F(WallWalkFixture, LeapsOntoAWallInRangeAndJumpsOffJustBeyondIt) {
  struct Case {
    float ahead;  // from the walker's centre to the wall's face
    bool leaps;
  };
  for (const Case c : {Case{9.9f, true}, Case{10.1f, false}}) {
    SCOPED_TRACE(c.ahead);
    Build(c.ahead);
    ASSERT_TRUE(walker->isGrounded);
    const float y0 = pos().y;
    Jump();
    EXPECT_EQ(walker->jumping, c.leaps);
    if (c.leaps) {
      engine::Input::FeedKey("Space", true);  // ignored mid-leap
      engine::Input::FeedAxis("Vertical", 1);
      StepSeconds(0.5f);
      engine::Input::FeedKey("Space", false);
      engine::Input::FeedAxis("Vertical", 0);
      StepSeconds(0.6f);
      EXPECT_FALSE(walker->jumping);
      // On the wall, its up the wall's normal, at the feet's height off it.
      EXPECT_NEAR(pos().z, c.ahead - (walker->distGround + 0.5f), 0.05f);
      EXPECT_NEAR(walker->myNormal.z, -1.f, 0.01f);
      StepSeconds(1.f);  // its own gravity holds it there
      EXPECT_NEAR(pos().z, c.ahead - walker->distGround, 0.15f);
      EXPECT_NEAR(pos().y, y0, 0.1f);  // the leap keeps the height it left from
    } else {
      StepSeconds(0.2f);
      EXPECT_GT(pos().y, y0 + 1.f);
    }
  }
}

TEST_F(WallWalkFixture, WithNothingUnderfootUpDriftsBackToTheWorldsAndItFalls) {
  Build(0.f, false);
  walker->myNormal = vec3(1, 0, 0);
  const float y0 = pos().y;
  StepSeconds(1.f);
  EXPECT_GT(walker->myNormal.y, 0.99f);
  EXPECT_LT(pos().y, y0 - 1.f);
}

}  // namespace
