// The follow-camera rig as scenes place it: it is the main camera, tints
// the screen while it is in water, and its aiming framing leaves the hero
// out of the crosshair ray so a shot reaches the person ahead.
#include <gtest/gtest.h>

#include "content/prefabs/PlayerCameraRig.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/core/GlobalConstant.h"
#include "game/core/StatusInGame.h"
#include "game/player/PlayerCamera.h"
#include "tests/support/SceneFixture.h"

using namespace engine;

namespace {

class PlayerCameraRigTest : public testing_support::SceneFixture {
 protected:
  static SceneObject& Volume(Scene& s, const char* tag, vec3 pos) {
    SceneObject& o = s.CreateObject(std::string(tag) + " volume");
    o.SetTag(tag);
    o.transform().SetPosition(pos);
    auto& box = o.AddComponent<BoxCollider>();
    box.size = {6, 6, 6};
    box.SetTrigger(true);
    return o;
  }

  static SceneObject& Capsule(Scene& s, const char* name, const char* tag, vec3 feet) {
    SceneObject& o = s.CreateObject(name);
    o.SetTag(tag);
    o.transform().SetPosition(feet);
    auto& c = o.AddComponent<CapsuleCollider>();
    c.center = {0, 0.9f, 0};
    c.radius = 0.35f;
    c.height = 1.8f;
    return o;
  }
};

TEST_F(PlayerCameraRigTest, IsTheMainCameraWithTheOverlayHidden) {
  content::PlayerCameraRig rig;
  LoadScene([&](Scene& s) { rig = content::BuildPlayerCameraRig(s, {0, 2, -4}); });
  Step();
  ASSERT_NE(rig.camera, nullptr);
  EXPECT_TRUE(rig.camera->CompareTag("MainCamera"));
  ASSERT_NE(render::Camera::main(), nullptr);
  EXPECT_EQ(&render::Camera::main()->object(), rig.camera);
  EXPECT_EQ(rig.follow->waterImage.get(), rig.waterOverlay);
  EXPECT_FALSE(rig.waterOverlay->activeSelf());
}

// Water and pool volumes show the tint while the camera is inside; other
// triggers do not.
TEST_F(PlayerCameraRigTest, WaterOverlayShowsWhileTheCameraIsInWaterOrAPool) {
  struct Case {
    const char* tag;
    bool tints;
  } cases[] = {{"water", true}, {"pool", true}, {"Untagged", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    content::PlayerCameraRig rig;
    LoadScene([&](Scene& s) {
      Volume(s, c.tag, {0, 0, 20});
      rig = content::BuildPlayerCameraRig(s, {0, 0, 0});
    });
    Step(3);
    EXPECT_FALSE(rig.waterOverlay->activeSelf());
    rig.camera->transform().SetPosition({0, 0, 20});
    Step(4);
    EXPECT_EQ(rig.waterOverlay->activeSelf(), c.tints);
    rig.camera->transform().SetPosition({0, 0, 0});
    Step(4);
    EXPECT_FALSE(rig.waterOverlay->activeSelf());
  }
}

// Behind a hero who aims at a person down the street: the crosshair is on
// the person, not on the hero's own back, and a reported shot kills him.
TEST_F(PlayerCameraRigTest, AimingFramingPutsThePersonAheadUnderTheCrosshair) {
  GlobalConstant::shootPos = true;
  content::PlayerCameraRig rig;
  StatusInGame* status = nullptr;
  LoadScene([&](Scene& s) {
    Capsule(s, "Hero", "Player", {0, 0, 0});
    status = &Capsule(s, "Walker", "Human", {0.6f, 0, 10}).AddComponent<StatusInGame>();
    rig = content::BuildPlayerCameraRig(s, {0, 1.6f, -3});
  });
  StepSeconds(4.f);
  // The start pitch of 10 degrees looks down a little; bring it level.
  rig.follow->y = 0;
  StepSeconds(4.f);
  EXPECT_GT(rig.camera->transform().position().x, 0.4f);
  EXPECT_LT(rig.camera->transform().position().z, -1.f);
  EXPECT_TRUE(rig.follow->humanFront());
  GlobalConstant::isFireing = true;
  Step();
  EXPECT_FALSE(GlobalConstant::isFireing);
  EXPECT_FLOAT_EQ(status->hp, 0.f);
}

}  // namespace
