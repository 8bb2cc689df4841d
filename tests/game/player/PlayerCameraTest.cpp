// The hero's follow camera: framing, freezing, pull-in at walls, the
// closer framing when looking up, the look schemes, and the crosshair ray
// resolving shots.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "game/vehicles/BikeRiderDeathController.h"
#include "kits/weapons/EffectPool.h"
#include "tests/game/player/CameraFixture.h"

using namespace engine;
using camera_test::CameraFixture;

namespace {

void ExpectNear(vec3 actual, vec3 expected, float tolerance, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

using PlayerCameraTest = CameraFixture;

// Normal framing: 2.5 behind the look point 1.5 up, the 0.1 forward nudge
// included. Aiming: 1.5 behind, 0.8 to the right. The switch goes both ways.
TEST_F(PlayerCameraTest, FramingSettlesBehindTheHeroAndMovesOverTheShoulderWhileAiming) {
  BuildStreet();
  Settle();
  ExpectNear(camPos(), {0, 1.5f, -2.4f}, 0.02f, "normal framing");
  EXPECT_NEAR(camera_->distance(), 2.5f, 0.01f);

  GlobalConstant::shootPos = true;
  Settle();
  ExpectNear(camPos(), {0.8f, 1.5f, -1.4f}, 0.02f, "aiming framing");
  EXPECT_FLOAT_EQ(camera_->cameraDistance, 1.5f);

  GlobalConstant::shootPos = false;
  Settle();
  ExpectNear(camPos(), {0, 1.5f, -2.4f}, 0.02f, "back to normal");
  EXPECT_FLOAT_EQ(camera_->cameraDistance, 2.5f);
}

TEST_F(PlayerCameraTest, StartClearsPauseAndFindsTheHero) {
  GlobalConstant::isPause = true;
  BuildStreet();
  Step();
  EXPECT_FALSE(GlobalConstant::isPause);
  ASSERT_TRUE(camera_->target);
  EXPECT_EQ(camera_->target.get(), hero_);
}

// Paused or over, the camera stays put, ignores the mouse, and a reported
// shot waits; it lands on the first frame of play again.
TEST_F(PlayerCameraTest, FrozenWhilePausedOrOverAndShotWaitsForPlay) {
  for (bool* flag : {&GlobalConstant::isPause, &GlobalConstant::isGameOver}) {
    SCOPED_TRACE(flag == &GlobalConstant::isPause ? "isPause" : "isGameOver");
    GlobalConstant::Reset();
    GlobalConstant::shootPos = true;
    StatusInGame* status = nullptr;
    BuildStreet([&](Scene& s) { status = &Person(s, "Walker", {0.8f, 0, 6}).AddComponent<StatusInGame>(); });
    Settle();
    const vec3 pos = camPos();
    const quat rot = camera_->transform().rotation();

    *flag = true;
    GlobalConstant::isFireing = true;
    Input::FeedAxis("Mouse X", 1.f);
    Step(30);
    EXPECT_EQ(camPos(), pos);
    EXPECT_EQ(camera_->transform().rotation(), rot);
    EXPECT_FLOAT_EQ(status->hp, 100.f);
    EXPECT_TRUE(GlobalConstant::isFireing);

    Input::FeedAxis("Mouse X", 0.f);
    *flag = false;
    Step(2);
    EXPECT_FLOAT_EQ(status->hp, 0.f);
    EXPECT_FALSE(GlobalConstant::isFireing);
  }
}

// Walls across the line of sight draw the camera to the hit; a wall on a
// layer outside the mask, or no wall, leaves the full distance.
TEST_F(PlayerCameraTest, ObstacleBetweenHeroAndCameraPullsItIn) {
  struct Case {
    const char* name;
    bool wall;
    int layer;
    float expectZ;
  } cases[] = {
      {"open street", false, 0, -2.4f},
      // Wall face at z = -1.4: 1.4 from the look point, plus the 0.1 nudge.
      {"wall behind", true, 0, -1.3f},
      {"wall on a see-through layer", true, 5, -2.4f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BuildStreet([&](Scene& s) {
      if (c.wall) Wall(s, "Wall", {0, 1.5f, -1.5f}, {6, 6, 0.2f}, c.layer);
    });
    Settle();
    EXPECT_NEAR(camPos().z, c.expectZ, 0.02f);
    EXPECT_NEAR(camPos().y, 1.5f, 0.02f);
  }
}

// Pitch driven by the mouse to its limits: up to -40 draws the camera
// 40/30 closer, down to 60 keeps the full distance.
TEST_F(PlayerCameraTest, LookingUpBringsTheCameraCloserLookingDownDoesNot) {
  struct Case {
    const char* name;
    float mouseY;
    float pitch;
    float distance;
  } cases[] = {
      {"level", 0.f, 0.f, 2.5f},
      {"up", 1.f, -40.f, 2.5f - 40.f / 30.f},
      {"down", -1.f, 60.f, 2.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BuildStreet();
    Input::FeedAxis("Mouse Y", c.mouseY);
    Step(40);  // 3 degrees a frame: past either limit
    Input::FeedAxis("Mouse Y", 0.f);
    Settle();
    EXPECT_FLOAT_EQ(camera_->y, c.pitch);
    EXPECT_NEAR(camera_->distance(), c.distance, 0.01f);
    // The camera sits on the view line through the look point, 0.1 short.
    const vec3 lookPoint = hero_->transform().position() + vec3(0, 1.5f, 0);
    EXPECT_NEAR(glm::length(camPos() - lookPoint), c.distance - 0.1f, 0.03f);
  }
}

// In the touch scheme only the touch look axes turn the camera; the mouse
// does nothing there (keyboard fallback off, as on a phone).
TEST_F(PlayerCameraTest, LookInputFollowsTheControlScheme) {
  for (kits::ControlMode mode : {kits::ControlMode::simple, kits::ControlMode::touch}) {
    SCOPED_TRACE(mode == kits::ControlMode::simple ? "simple" : "touch");
    kits::ControlManager::startMode = mode;  // no manager in this scene
    kits::TouchInput::SetKeyboardFallback(false);
    BuildStreet();
    Step();
    const float yaw = camera_->x;
    Input::FeedAxis("Mouse X", 1.f);
    Step(10);
    Input::FeedAxis("Mouse X", 0.f);
    if (mode == kits::ControlMode::simple)
      EXPECT_NEAR(camera_->x - yaw, 10 * 150.f * 0.02f, 0.01f);
    else
      EXPECT_FLOAT_EQ(camera_->x, yaw);
  }
}

// A person under the crosshair switches to the target crosshair before any
// shot; the reported shot kills him outright - or, for a bike rider, marks
// the rider dead and zeroes the bike - and leaves blood on his first child.
TEST_F(PlayerCameraTest, ShotThroughTheCrosshairKillsThePersonUnderIt) {
  for (bool rider : {false, true}) {
    SCOPED_TRACE(rider ? "bike rider" : "pedestrian");
    GlobalConstant::Reset();
    GlobalConstant::shootPos = true;
    StatusInGame* own = nullptr;
    StatusInGame* bike = nullptr;
    BikeRiderDeathController* death = nullptr;
    SceneObject* person = nullptr;
    kits::EffectPool* pool = nullptr;
    BuildStreet([&](Scene& s) {
      pool = &s.CreateObject("Effects").AddComponent<kits::EffectPool>();
      person = &Person(s, "Walker", {0.8f, 0, 6});
      own = &person->AddComponent<StatusInGame>();
      s.CreateObject("Chest", &person->transform()).transform().SetLocalPosition({0, 1.3f, 0});
      if (rider) {
        bike = &s.CreateObject("Bike").AddComponent<StatusInGame>();
        death = &person->AddComponent<BikeRiderDeathController>();
        death->status = bike;
      }
    });
    camera_->hiteEffect.push_back(
        {"Blood", [](Scene& s) -> SceneObject& { return s.CreateObject("Blood"); }});
    Settle();
    EXPECT_TRUE(camera_->humanFront());
    EXPECT_EQ(camera_->CurrentCrosshair(), &camera_->crosshairImage2);
    EXPECT_FLOAT_EQ(own->hp, 100.f);

    GlobalConstant::isFireing = true;
    Step();
    EXPECT_FALSE(GlobalConstant::isFireing);
    if (rider) {
      EXPECT_TRUE(death->isDead);
      EXPECT_FLOAT_EQ(bike->hp, 0.f);
      EXPECT_FLOAT_EQ(own->hp, 100.f);
    } else {
      EXPECT_FLOAT_EQ(own->hp, 0.f);
    }
    EXPECT_EQ(pool->activeCount("Blood"), 1);
    SceneObject* blood = scene().Find("Blood");
    ASSERT_NE(blood, nullptr);
    EXPECT_EQ(blood->transform().parent(), &person->transform());
    ExpectNear(blood->transform().position(), {0.8f, 1.3f, 6}, 1e-4f, "blood at the chest");
  }
}

// Anything but a person or a bottle under the crosshair spends the shot
// unresolved and shows the normal crosshair again; so does nothing at all
// (the open sky), rather than keeping the shot for whoever the crosshair
// crosses next.
TEST_F(PlayerCameraTest, ShotAtAnythingElseOrAtNothingIsDroppedAndTheNormalCrosshairShows) {
  for (bool shopfront : {true, false}) {
    SCOPED_TRACE(shopfront ? "shopfront behind" : "open sky behind");
    GlobalConstant::Reset();
    GlobalConstant::shootPos = true;
    StatusInGame* status = nullptr;
    SceneObject* person = nullptr;
    BuildStreet([&](Scene& s) {
      person = &Person(s, "Walker", {0.8f, 0, 6});
      status = &person->AddComponent<StatusInGame>();
      if (shopfront) Wall(s, "Shopfront", {0, 1.5f, 12}, {20, 6, 0.2f});
    });
    Settle();
    ASSERT_TRUE(camera_->humanFront());

    person->transform().SetPosition({-5, 0, 6});  // steps out of the line
    Step(3);                                      // moved colliders reach the world at the next physics step
    EXPECT_FALSE(camera_->humanFront());
    EXPECT_EQ(camera_->CurrentCrosshair(), &camera_->crosshairImage);
    GlobalConstant::isFireing = true;
    Step();
    EXPECT_FALSE(GlobalConstant::isFireing);
    person->transform().SetPosition({0.8f, 0, 6});  // and back into it
    Step(3);
    EXPECT_FLOAT_EQ(status->hp, 100.f);
  }
}

// In the normal framing the crosshair ray runs through the hero's back: it
// looks through his body and his trigger volume (on the same layer as every
// person) at the person ahead.
TEST_F(PlayerCameraTest, CrosshairLooksThroughTheHerosOwnColliders) {
  StatusInGame* status = nullptr;
  BuildStreet([&](Scene& s) {
    SceneObject& volume = s.CreateObject("Trigger Volume", &hero_->transform());
    volume.SetLayer(camera_test::kHeroLayer);
    auto& capsule = volume.AddComponent<CapsuleCollider>();
    capsule.SetTrigger(true);
    capsule.center = {0, 1, 0};
    capsule.radius = 0.5f;
    capsule.height = 2.f;
    SceneObject& walker = Person(s, "Walker", {0, 0, 8});
    walker.SetLayer(camera_test::kHeroLayer);
    status = &walker.AddComponent<StatusInGame>();
  });
  Settle();
  EXPECT_TRUE(camera_->humanFront());
  GlobalConstant::isFireing = true;
  Step();
  EXPECT_FLOAT_EQ(status->hp, 0.f);
}

// A shooting-range "man" falls the moment the crosshair is on him, shot or
// not; a shot on him is spent like any other non-person hit.
TEST_F(PlayerCameraTest, ManTargetDiesAsSoonAsTheCrosshairIsOnHim) {
  GlobalConstant::shootPos = true;
  Animator* animator = nullptr;
  SceneObject* man = nullptr;
  BuildStreet([&](Scene& s) {
    man = &Person(s, "Target", {-5, 0, 6});
    man->SetTag("man");
    auto controller = std::make_shared<AnimatorController>("Target");
    controller->AddParameter("die", AnimatorParameterType::Bool);
    controller->AddState("Stand", 1.f, true);
    animator = &man->AddComponent<Animator>();
    animator->controller = controller;
  });
  Settle();
  EXPECT_FALSE(animator->GetBool("die"));
  man->transform().SetPosition({0.8f, 0, 6});
  Step(3);
  EXPECT_TRUE(animator->GetBool("die"));
  EXPECT_FALSE(GlobalConstant::isFireing);
}

TEST_F(PlayerCameraTest, NoCrosshairWhileGuidedShoppingPausedOrLevelEnded) {
  BuildStreet();
  Step();
  ASSERT_EQ(camera_->CurrentCrosshair(), &camera_->crosshairImage);
  for (bool* flag : {&GlobalConstant::isguide, &GlobalConstant::isOnGunShopingPoint, &GlobalConstant::isPause,
                     &GlobalConstant::isGameOver, &GlobalConstant::isGameSuccess}) {
    *flag = true;
    EXPECT_EQ(camera_->CurrentCrosshair(), nullptr);
    *flag = false;
  }
  EXPECT_NE(camera_->CurrentCrosshair(), nullptr);
}

// Centred in whole pixels: odd sizes round both halves down.
TEST(PlayerCameraCrosshair, CornerCentresThePictureOnIntegerPixels) {
  struct Case {
    int w, h, sw, sh;
    vec2 expect;
  } cases[] = {
      {28, 28, 1280, 720, {626, 346}},
      {27, 27, 1281, 721, {627, 347}},
      {36, 20, 800, 600, {382, 290}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PlayerCamera::CrosshairCorner({0, c.w, c.h}, c.sw, c.sh), c.expect) << c.w << "x" << c.h;
}

}  // namespace
