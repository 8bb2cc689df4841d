// The two small camera helpers: the head that keeps facing a target and
// the menu camera that eases onto its target's pose.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/player/LookAtHead.h"
#include "game/player/MainMenuCamera.h"
#include "tests/support/SceneFixture.h"

using namespace engine;

namespace {

using CameraCompanionsTest = testing_support::SceneFixture;

TEST_F(CameraCompanionsTest, LookAtHeadKeepsFacingAMovingTarget) {
  LookAtHead* head = nullptr;
  SceneObject* target = nullptr;
  LoadScene([&](Scene& s) {
    target = &s.CreateObject("Target");
    target->transform().SetPosition({5, 0, 5});
    head = &s.CreateObject("Head").AddComponent<LookAtHead>();
    head->transform().SetPosition({0, 0, 0});
    head->target = target;
  });
  Step();
  EXPECT_LT(Mathf::Angle(head->transform().forward(), glm::normalize(vec3(1, 0, 1))), 0.01f);

  target->transform().SetPosition({-3, 4, 0});
  Step();
  EXPECT_LT(Mathf::Angle(head->transform().forward(), glm::normalize(vec3(-3, 4, 0))), 0.01f);

  // A target that goes away leaves the head where it was, without fault.
  const quat before = head->transform().rotation();
  scene().Destroy(*target);
  Step(2);
  EXPECT_EQ(head->transform().rotation(), before);
}

// Each frame covers frame time x speed of the remaining way, so after one
// frame of 0.1 s the camera is a tenth (speed 1) or a fifth (speed 2) of
// the way there; it settles on the target and follows a new one.
TEST_F(CameraCompanionsTest, MainMenuCameraEasesOntoItsTargetPose) {
  for (float speed : {1.f, 2.f}) {
    SCOPED_TRACE(speed);
    MainMenuCamera* cam = nullptr;
    SceneObject* shop = nullptr;
    SceneObject* garage = nullptr;
    LoadScene([&](Scene& s) {
      shop = &s.CreateObject("Shop View");
      shop->transform().SetPosition({10, 0, 0});
      shop->transform().SetEulerAngles({0, 90, 0});
      garage = &s.CreateObject("Garage View");
      garage->transform().SetPosition({0, 2, -8});
      cam = &s.CreateObject("Menu Camera").AddComponent<MainMenuCamera>();
      cam->target = shop;
    });
    EXPECT_FLOAT_EQ(cam->speed, 1.f);
    cam->speed = speed;
    Step(1, 0.1f);
    const float t = 0.1f * speed;
    EXPECT_NEAR(cam->transform().position().x, 10 * t, 1e-4f);
    EXPECT_NEAR(Mathf::Angle(quat(1, 0, 0, 0), cam->transform().rotation()), 90 * t, 0.05f);

    StepSeconds(15.f, 0.05f);
    EXPECT_NEAR(Mathf::Distance(cam->transform().position(), shop->transform().position()), 0.f, 1e-3f);
    EXPECT_LT(Mathf::Angle(cam->transform().rotation(), shop->transform().rotation()), 0.05f);

    cam->target = garage;
    StepSeconds(15.f, 0.05f);
    EXPECT_NEAR(Mathf::Distance(cam->transform().position(), garage->transform().position()), 0.f, 1e-3f);
  }
}

}  // namespace
