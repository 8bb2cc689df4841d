// Collision callbacks: relative speed, both sides, compound children, the
// layer matrix.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;
using physics_test::ContactLog;
using physics_test::PhysicsFixture;

namespace {

// Plays a crash only for a hard hit, the way a prop would.
struct HardHit : Component {
  float threshold = 5.f;
  int hard = 0, soft = 0;
  // The comparison is strict, so a hit at exactly the threshold counts as soft.
  void OnCollisionEnter(const Collision& c) override { (c.relativeSpeed > threshold ? hard : soft)++; }
};

class CollisionTest : public PhysicsFixture {};

TEST_F(CollisionTest, EnterCarriesTheImpactSpeedAboveAndBelowAThreshold) {
  // Falling h metres gives an impact speed of sqrt(2 * 9.81 * h): 0.5 gives about 3.1, below the
  // threshold of 5, and 4 gives about 8.9, above it.
  struct Case {
    float height;
    int hard, soft;
  } cases[] = {{0.5f, 0, 1}, {4.f, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    RigidBody* ball = nullptr;
    ContactLog* groundLog = nullptr;
    LoadScene([&](Scene& s) {
      groundLog = &Ground(s).object().AddComponent<ContactLog>();
      // The radius is added to the height, so the gap between the ball's lowest point and the
      // ground's top at y = 0 is exactly c.height.
      ball = &Ball(s, "ball", {0, 0.5f + c.height, 0});
    });
    auto& hit = ball->object().AddComponent<HardHit>();
    auto& ballLog = ball->object().AddComponent<ContactLog>();
    // At 50 steps a second this is 2.4 seconds. The longer fall takes about 0.9 of them, which
    // leaves well over the ten resting steps that the stay count needs.
    StepFixed(120);
    EXPECT_EQ(hit.hard, c.hard);
    EXPECT_EQ(hit.soft, c.soft);
    // Exactly one enter also means that the ball did not bounce off and land again. It must be an
    // ASSERT, because element 0 is read next.
    ASSERT_EQ(ballLog.enterSpeeds.size(), 1u);
    float expected = std::sqrt(2.f * 9.81f * c.height);
    // The 15 percent allows for speed that changes in whole steps. It still keeps the cases apart:
    // at most 3.6 for the low drop, at least 7.5 for the high one.
    EXPECT_NEAR(ballLog.enterSpeeds[0], expected, expected * 0.15f);
    const Collision& first = ballLog.enters[0];
    EXPECT_EQ(first.collider->object().name(), "ground");
    // The ground has a collider but no body, so this side gets null, while the ground's own log
    // below gets the ball's body.
    EXPECT_EQ(first.rigidbody, nullptr);
    EXPECT_LT(first.relativeVelocity.y, 0.f) << "the ball was moving down onto the ground";
    ASSERT_FALSE(first.contacts.empty());
    EXPECT_GT(first.contacts[0].normal.y, 0.9f) << "the normal points from the ground to the ball";
    EXPECT_NEAR(first.contacts[0].point.y, 0.f, 0.05f);
    EXPECT_GT(first.impulse.y, 0.f);
    ASSERT_EQ(groundLog->enters.size(), 1u);
    EXPECT_EQ(groundLog->enters[0].rigidbody, ball);
    // Each side sees the normal pointing towards itself, so the ground's copy of the same contact
    // is flipped.
    EXPECT_LT(groundLog->enters[0].contacts[0].normal.y, -0.9f);
    EXPECT_GT(ballLog.Count("CollisionStay ground"), 10) << "resting on the ground";
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.05f);
  }
}

TEST_F(CollisionTest, LiftingOffSaysExit) {
  RigidBody* ball = nullptr;
  LoadScene([&](Scene& s) {
    Ground(s);
    // With a radius of 0.5 the ball starts just touching the ground, so the enter comes within the
    // first few steps.
    ball = &Ball(s, "ball", {0, 0.5f, 0});
  });
  auto& log = ball->object().AddComponent<ContactLog>();
  StepFixed(10);
  ASSERT_EQ(log.Count("CollisionEnter ground"), 1);
  // Ten steps are 0.2 seconds, in which the ball climbs about 1.4 and is still rising, so it
  // cannot land again before the check.
  ball->SetVelocity({0, 8, 0});
  StepFixed(10);
  EXPECT_EQ(log.Count("CollisionExit ground"), 1);
}

TEST_F(CollisionTest, ChildCollidersFormOneBodyAndReportToItsRoot) {
  RigidBody* body = nullptr;
  Collider* side = nullptr;
  LoadScene([&](Scene& s) {
    Ground(s);
    auto& root = s.CreateObject("cart");
    root.transform().SetPosition({0, 3, 0});
    root.AddComponent<BoxCollider>().size = {1, 1, 1};
    body = &root.AddComponent<RigidBody>();
    auto& child = s.CreateObject("wheel", &root.transform());
    child.transform().SetLocalPosition({2, 0, 0});
    // The child gets no body of its own, so its collider joins the nearest body above it, the
    // cart's. The box's half height and the sphere's radius are both 0.5, so a level cart rests on
    // both.
    side = &child.AddComponent<SphereCollider>();
  });
  // Only the root carries a log, so contacts made by the wheel have to be delivered there.
  auto& rootLog = body->object().AddComponent<ContactLog>();
  StepFixed(150);
  // Both parts rest on the ground together, not the root alone.
  EXPECT_NEAR(body->transform().position().y, 0.5f, 0.05f);
  EXPECT_NEAR(side->transform().position().y, 0.5f, 0.05f);
  EXPECT_NEAR(side->transform().position().x, 2.f, 0.05f);
  EXPECT_GE(rootLog.Count("CollisionEnter ground"), 1);

  RaycastHit hit;
  // At x = 2 the ray passes clear of the root's box, which ends at 0.5. The hit names the child's
  // collider but the root's body.
  ASSERT_TRUE(Physics::Raycast({2, 5, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider, side);
  EXPECT_EQ(hit.rigidbody, body);
  EXPECT_EQ(side->attachedRigidbody(), body);
}

TEST_F(CollisionTest, LayerMatrixLetsIgnoredLayersPassThrough) {
  for (bool ignore : {false, true}) {
    SCOPED_TRACE(ignore);
    // Set as (8, 9) and read back as (9, 8), since the order of the two layers must not matter.
    Physics::IgnoreLayerCollision(8, 9, ignore);
    EXPECT_EQ(Physics::GetIgnoreLayerCollision(9, 8), ignore);
    RigidBody* ball = nullptr;
    LoadScene([&](Scene& s) {
      Ground(s, 9);
      ball = &Ball(s, "ball", {0, 1, 0}, 0.5f, 8);
    });
    auto& log = ball->object().AddComponent<ContactLog>();
    StepFixed(50);
    // One second of free fall covers about 4.9, taking the ball from 1 to nearly -4, while a ball
    // that lands stays at 0.5. The limit of -1 separates the two clearly.
    EXPECT_EQ(ball->transform().position().y < -1.f, ignore);
    EXPECT_EQ(log.Count("CollisionEnter ground"), ignore ? 0 : 1);
  }
}

}  // namespace

namespace {

// A character's kinematic body with a limb that has a body of its own, as a
// ragdoll has: the limb follows while kinematic and falls on its own after.
TEST_F(CollisionTest, NestedBodyFollowsItsParentUntilItGoesLimp) {
  RigidBody *torso = nullptr, *arm = nullptr;
  Collider* armCollider = nullptr;
  LoadScene([&](Scene& s) {
    Ground(s);
    auto& root = s.CreateObject("torso");
    root.transform().SetPosition({0, 3, 0});
    root.AddComponent<BoxCollider>();
    torso = &root.AddComponent<RigidBody>();
    torso->isKinematic = true;
    auto& limb = s.CreateObject("arm", &root.transform());
    limb.transform().SetLocalPosition({1.5f, 0, 0});
    armCollider = &limb.AddComponent<SphereCollider>();
    // With a body of its own the limb is no longer part of the torso's compound, so hits on its
    // collider must name the arm.
    arm = &limb.AddComponent<RigidBody>();
    arm->isKinematic = true;
  });
  StepFixed(5);
  EXPECT_EQ(armCollider->attachedRigidbody(), arm);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({1.5f, 10, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.rigidbody, arm);

  // Only the parent is moved. The arm keeps its local offset of 1.5, so it must arrive at 5 + 1.5
  // = 6.5, both in its own position and in what rays hit.
  torso->transform().SetPosition({5, 3, 0});
  StepFixed(2);
  EXPECT_NEAR(arm->position().x, 6.5f, 1e-3f) << "the limb went where its parent took it";
  ASSERT_TRUE(Physics::Raycast({6.5f, 10, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.rigidbody, arm);

  // From here the simulation drives the arm although its parent is still kinematic. The torso must
  // neither hold it up nor be dragged down with it.
  arm->isKinematic = false;
  StepFixed(100);
  EXPECT_NEAR(arm->transform().position().y, 0.5f, 0.05f) << "limp, the limb falls to the ground";
  EXPECT_FLOAT_EQ(torso->transform().position().y, 3.f);
}

// The run-over rule reads the vehicle's own speed, not the closing speed.
TEST_F(CollisionTest, CollisionReportsTheOtherBodysVelocityBeforeTheStep) {
  ContactLog* log = nullptr;
  LoadScene([&](Scene& s) {
    Ground(s);
    auto& ball = Ball(s, "ball", {0, 1, 0});
    // Without gravity on either body both stay at y = 1 and meet head on.
    ball.useGravity = false;
    ball.SetVelocity({6, 0, 0});
    auto& target = s.CreateObject("target");
    target.transform().SetPosition({2, 1, 0});
    target.AddComponent<BoxCollider>().size = {0.4f, 0.4f, 0.4f};
    target.AddComponent<RigidBody>().useGravity = false;
    log = &target.AddComponent<ContactLog>();
  });
  // The gap from the ball's front at 0.5 to the target's face at 1.8 takes about 0.22 seconds at
  // speed 6, or 11 steps.
  StepFixed(30);
  ASSERT_FALSE(log->enters.empty());
  // The ball gives up speed to the target in the hit, so a velocity read after the contact was
  // solved would fall short of 6.
  EXPECT_NEAR(log->enters[0].otherVelocity.x, 6.f, 0.2f);
  EXPECT_EQ(log->enters[0].collider->object().name(), "ball");
}

}  // namespace
