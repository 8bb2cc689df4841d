#include "kits/headlook/HeadLook.h"

#include "engine/core/Scene.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::vec3;
namespace Mathf = engine::Mathf;

// A body at the origin facing +z with a head 1.7 m up, and a target object.
class HeadLookTest : public testing_support::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    LoadScene([this](engine::Scene& s) {
      body = &s.CreateObject("Hero");
      headObject = &s.CreateObject("Head", &body->transform());
      headObject->transform().SetLocalPosition({0, 1.7f, 0});
      targetObject = &s.CreateObject("Target");
      look = &body->AddComponent<kits::HeadLook>();
      look->head = headObject;
    });
  }
  // Yaw of the head's forward in the body's frame, degrees, signed.
  float HeadYaw() const {
    vec3 f = body->transform().InverseTransformDirection(headObject->transform().forward());
    return std::atan2(f.x, f.z) * Mathf::Rad2Deg;
  }
  float HeadPitch() const {
    vec3 f = body->transform().InverseTransformDirection(headObject->transform().forward());
    return std::atan2(-f.y, std::sqrt(f.x * f.x + f.z * f.z)) * Mathf::Rad2Deg;
  }
  void PlaceTarget(vec3 p) { targetObject->transform().SetPosition(p); }

  engine::SceneObject* body = nullptr;
  engine::SceneObject* headObject = nullptr;
  engine::SceneObject* targetObject = nullptr;
  kits::HeadLook* look = nullptr;
};

TEST_F(HeadLookTest, TurnsTowardTheTargetWithinItsLimitsAtItsSpeed) {
  look->target = targetObject;
  look->speed = 120.f;
  PlaceTarget({5, 1.7f, 5});  // 45 degrees to the right, level
  Step(1);
  EXPECT_NEAR(HeadYaw(), 2.f, 0.05f) << "one frame at 120 deg/s";
  StepSeconds(1.f);
  EXPECT_NEAR(HeadYaw(), 45.f, 0.1f);
  EXPECT_NEAR(HeadPitch(), 0.f, 0.1f);

  // Far to the left and behind, and high above: held at the limits.
  PlaceTarget({-10, 30, -1});
  StepSeconds(2.f);
  EXPECT_NEAR(HeadYaw(), -look->maxYaw, 0.1f);
  EXPECT_NEAR(HeadPitch(), -look->maxPitch, 0.1f);

  // The body turns: the look is kept in the body's frame.
  PlaceTarget({5, 1.7f, 0});
  body->transform().SetEulerAngles({0, 90, 0});
  StepSeconds(2.f);
  EXPECT_NEAR(HeadYaw(), 0.f, 0.1f) << "target straight ahead of the turned body";

  // Half weight: half the turn.
  look->weight = 0.5f;
  PlaceTarget({5, 1.7f, -5});  // 45 degrees right of the body's new heading
  StepSeconds(2.f);
  EXPECT_NEAR(HeadYaw(), 22.5f, 0.1f);
}

TEST_F(HeadLookTest, SwitchedOffTheHeadRestsAndStaysThere) {
  look->target = targetObject;
  PlaceTarget({5, 1.7f, 5});
  StepSeconds(1.f);
  ASSERT_NEAR(HeadYaw(), 45.f, 0.1f);
  look->SetEnabled(false);
  EXPECT_NEAR(HeadYaw(), 0.f, 0.01f) << "back to rest at once";
  PlaceTarget({-5, 1.7f, 5});
  StepSeconds(1.f);
  EXPECT_NEAR(HeadYaw(), 0.f, 0.01f);
  look->SetEnabled(true);
  StepSeconds(1.f);
  EXPECT_NEAR(HeadYaw(), -45.f, 0.1f);
}

TEST_F(HeadLookTest, PicksTheNearestPointOfInterestInFrontAndWithinReach) {
  engine::Scene& s = scene();
  auto& nearBehind = s.CreateObject("NearBehind");
  nearBehind.transform().SetPosition({0, 1.7f, -1});
  auto& farAhead = s.CreateObject("Far");
  farAhead.transform().SetPosition({-20, 1.7f, 20});
  auto& ahead = s.CreateObject("Ahead");
  ahead.transform().SetPosition({3, 1.7f, 3});
  auto& nearer = s.CreateObject("Nearer");
  nearer.transform().SetPosition({-2, 1.7f, 2});
  look->pointsOfInterest = {&nearBehind, &farAhead, &ahead, &nearer};
  StepSeconds(1.f);
  EXPECT_NEAR(HeadYaw(), -45.f, 0.1f) << "the nearer of the two in front";

  nearer.SetActive(false);
  StepSeconds(1.f);
  EXPECT_NEAR(HeadYaw(), 45.f, 0.1f);

  s.Destroy(ahead);
  StepSeconds(1.f);
  EXPECT_NEAR(HeadYaw(), 0.f, 0.1f) << "nothing interesting left: back to rest";
  EXPECT_FALSE(look->CurrentLookPoint());
}

}  // namespace
