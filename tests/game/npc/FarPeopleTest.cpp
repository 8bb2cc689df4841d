// People out of the hero's reach: a stroller leaves the physics world and is
// carried along its way, comes back onto its feet when the hero nears, and
// anything but a stroll brings it back at once.
#include <gtest/gtest.h>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "kits/character/ThirdPersonCharacter.h"
#include "kits/traffic/SimulationDetail.h"
#include "kits/traffic/TrafficManager.h"
#include "tests/game/npc/NpcFixture.h"

namespace {

using engine::vec3;
using npc_test::NpcFixture;

class FarPeopleTest : public NpcFixture {
 protected:
  // The detail measures from the hero; small radii fit the yard.
  static void Detail(engine::Scene& s, engine::SceneObject& focus) {
    auto& control = s.CreateObject("traffic");
    control.AddComponent<kits::TrafficManager>().player = focus;
    auto& d = control.AddComponent<kits::SimulationDetail>();
    d.personNearRadius = d.personViewRadius = 10.f;
    d.margin = 2.f;
  }
  static bool InWorld(AICharacterControl& p) {
    return p.GetComponent<engine::RigidBody>()->enabled() &&
           p.GetComponent<engine::CapsuleCollider>()->enabled();
  }
};

TEST_F(FarPeopleTest, AFarStrollerWalksOnAndComesBackOntoItsFeet) {
  AICharacterControl* p = nullptr;
  Build([&](engine::Scene& s) {
    p = &Person(s, CharacterAction::Runner, vec3(30, 0, 30));
    Detail(s, *hero);
  });
  StepSeconds(1.5f);
  ASSERT_TRUE(p->isFar());
  EXPECT_FALSE(InWorld(*p));
  const vec3 from = p->transform().position();
  float lowest = 1e9f, highest = -1e9f;
  for (int i = 0; i < 60 * 6; ++i) {
    Step();
    const vec3 at = p->transform().position();
    lowest = std::min(lowest, at.y), highest = std::max(highest, at.y);
    // A stroll may head for the hero's side of the yard: keep it far.
    if (glm::length(vec3(at.x, 0, at.z)) < 15.f) hero->transform().SetPosition(at + vec3(-20, 0, -20));
  }
  ASSERT_TRUE(p->isFar());
  const vec3 to = p->transform().position();
  EXPECT_GT(glm::length(vec3(to.x - from.x, 0, to.z - from.z)), 3.f) << "it walked on";
  EXPECT_GT(lowest, -0.15f);
  EXPECT_LT(highest, 0.15f);

  hero->transform().SetPosition(to + vec3(3, 0, 0));
  StepSeconds(0.5f);
  ASSERT_FALSE(p->isFar());
  EXPECT_TRUE(InWorld(*p));
  StepSeconds(1.f);
  EXPECT_TRUE(p->character->isGrounded());
  EXPECT_NEAR(p->transform().position().y, 0.f, 0.1f);
}

TEST_F(FarPeopleTest, AnythingButAStrollBringsAFarPersonBack) {
  AICharacterControl* p = nullptr;
  Build([&](engine::Scene& s) {
    p = &Person(s, CharacterAction::PoliceMan, vec3(30, 0, 30));
    Detail(s, *hero);
  });
  StepSeconds(1.5f);
  ASSERT_TRUE(p->isFar());
  // Gunfire: the officer goes for the hero, on his own feet.
  p->RunOnFire();
  StepSeconds(0.25f);
  EXPECT_FALSE(p->isFar());
  EXPECT_TRUE(InWorld(*p));
  StepSeconds(2.f);
  EXPECT_FALSE(p->isFar());
}

}  // namespace
