// The vehicle camera: follows behind, pulls in at a wall, cycles views.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "kits/vehicles/VehicleCamera.h"
#include "tests/kits/vehicles/VehicleFixture.h"

using namespace engine;
using vehicles_test::VehicleFixture;

namespace {

// Checks where the camera settles relative to a car, with and without a wall behind it, and how a
// key moves it between views. Build puts the sedan, the optional wall and the camera in one scene
// and runs a second, so the camera has settled before a test reads it. The tests then compare its
// position with the car or with a view object attached to it.
class VehicleCameraTest : public VehicleFixture {
 protected:
  kits::VehicleParts car;
  kits::VehicleCamera* cam = nullptr;
  void Build(bool wall) {
    LoadScene([&](Scene& s) {
      Ground(s);
      car = Manual(s, kits::VehicleShape::Sedan);
      if (wall) Box(s, "building", {0, 5, -4.5f}, {20, 10, 1});  // its face 4 m behind the car
      cam = &s.CreateObject("VehicleCamera").AddComponent<kits::VehicleCamera>();
      cam->target = car.root;
      cam->distance = 8.f;
      cam->height = 2.f;
      // With 8 m at 10 degrees the camera sits about 7.9 m back and 1.4 m above its pivot, which
      // would be beyond the wall's far side at z = -5.
      cam->angle = 10.f;
    });
    StepSeconds(1.f);
  }
};

TEST_F(VehicleCameraTest, SitsBehindItsTargetAtItsDistance) {
  Build(false);
  // The 2 m lift has to match the height set in Build, since distance is measured from this raised
  // point and not from the car's origin.
  const vec3 pivot = car.root->transform().position() + vec3(0, 2, 0);
  EXPECT_NEAR(cam->currentDistance(), 8.f, 0.05f);
  EXPECT_NEAR(glm::length(cam->transform().position() - pivot), 8.f, 0.05f);
  EXPECT_LT(cam->transform().position().z, -7.f) << "behind: the car faces +z";
  EXPECT_GT(cam->transform().position().y, pivot.y) << "tilted down onto the car";
}

TEST_F(VehicleCameraTest, PullsInInFrontOfAWall) {
  Build(true);
  EXPECT_LT(cam->currentDistance(), 4.f);
  EXPECT_GT(cam->transform().position().z, -4.f) << "stays on the car's side of the wall";
  // Driving away from the wall lets the camera back out to its distance.
  car.drive->throttle = 0.5f;
  // The car has to gain enough ground for the full 8 m to fit before the wall; braking afterwards
  // lets the camera settle behind a standing car.
  StepSeconds(3.f);
  car.drive->throttle = 0.f;
  car.drive->brake = 1.f;
  StepSeconds(3.f);
  EXPECT_NEAR(cam->currentDistance(), 8.f, 0.3f);
}

TEST_F(VehicleCameraTest, SwitchKeyCyclesTheViewsAndBack) {
  Build(false);
  auto& bonnet = scene().CreateObject("Bonnet", &car.root->transform());
  bonnet.transform().SetLocalPosition({0, 1, 1.5f});
  cam->switchViews.push_back(&bonnet);
  // One press is a step with the key down and a step with it up, so that the second press counts
  // as a new one.
  Input::FeedKey("C", true);
  Step();
  Input::FeedKey("C", false);
  Step();
  EXPECT_EQ(cam->viewIndex, 0);
  EXPECT_LT(glm::length(cam->transform().position() - bonnet.transform().position()), 1e-3f);
  Input::FeedKey("C", true);
  Step();
  Input::FeedKey("C", false);
  StepSeconds(1.f);
  // With a single entry in the list, the second press runs past index 0 and wraps to -1, the value
  // for following.
  EXPECT_EQ(cam->viewIndex, -1) << "back to following";
  EXPECT_NEAR(cam->currentDistance(), 8.f, 0.05f);
}

}  // namespace
