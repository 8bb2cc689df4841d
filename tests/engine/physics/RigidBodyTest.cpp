// Rigid body behaviour: force modes, kinematic switching, explosions, a body
// added at run time, teleports.
#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;
using physics_test::PhysicsFixture;

namespace {

class RigidBodyTest : public PhysicsFixture {
 protected:
  // Gravity is off so that only what the test applies changes the velocity. The step at the end
  // lets the body enter the simulation with its mass set before the test acts on it.
  RigidBody* Floating(vec3 pos, float mass) {
    RigidBody* b = nullptr;
    LoadScene([&](Scene& s) {
      b = &Ball(s, "ball", pos);
      b->mass = mass;
      b->useGravity = false;
    });
    StepFixed();
    return b;
  }
};

TEST_F(RigidBodyTest, ForceModesChangeVelocityByTheirOwnRule) {
  const float dt = Physics::kFixedStep;
  // With a step of 0.02 the rows come to 0.1, 0.2, 5 and 10: only the first two are scaled by
  // time, and only Force and Impulse are divided by mass.
  struct Case {
    ForceMode mode;
    float expected;  // z velocity after one step, for 10 units on mass 2
  } cases[] = {
      {ForceMode::Force, 10.f / 2.f * dt},
      {ForceMode::Acceleration, 10.f * dt},
      {ForceMode::Impulse, 10.f / 2.f},
      {ForceMode::VelocityChange, 10.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.mode));
    RigidBody* b = Floating({0, 5, 0}, 2.f);
    b->AddForce({0, 0, 10}, c.mode);
    StepFixed();
    EXPECT_NEAR(b->velocity().z, c.expected, 1e-4f);
    // No force is added before this second step, so any further gain would be a force left over
    // from the first.
    StepFixed();
    EXPECT_NEAR(b->velocity().z, c.expected, 1e-4f) << "a force lasts one step only";
  }
}

TEST_F(RigidBodyTest, VelocityChangeIsImmediateAndIgnoresMass) {
  RigidBody* b = Floating({0, 5, 0}, 50.f);
  b->AddForce({3, 0, 0}, ForceMode::VelocityChange);
  // Read without a step in between. Had the mass of 50 counted, the result would be 0.06 instead
  // of 3.
  EXPECT_NEAR(b->velocity().x, 3.f, 1e-5f);
  b->SetVelocity({0, 0, 2});
  EXPECT_NEAR(b->velocity().z, 2.f, 1e-5f);
  StepFixed(50);  // one second
  EXPECT_NEAR(b->transform().position().z, 2.f, 1e-2f);
  b->AddTorque({0, 4, 0}, ForceMode::VelocityChange);
  EXPECT_NEAR(b->angularVelocity().y, 4.f, 1e-5f);
}

TEST_F(RigidBodyTest, ForceAtAPointPushesAndTurns) {
  RigidBody* b = Floating({0, 5, 0}, 2.f);
  // An impulse along +z on the body's right (+x) side turns it about -y.
  b->AddForceAtPosition({0, 0, 4}, {0.5f, 5, 0}, ForceMode::Impulse);
  // The impulse of 4 on mass 2 gives the centre a speed of 2, wherever on the body it is applied.
  EXPECT_NEAR(b->velocity().z, 2.f, 1e-4f);
  EXPECT_LT(b->angularVelocity().y, -1.f);
  vec3 right = b->GetPointVelocity({0.5f, 5, 0});
  vec3 left = b->GetPointVelocity({-0.5f, 5, 0});
  EXPECT_GT(right.z, left.z) << "the pushed side moves faster";
  // The two points mirror each other about the centre, so the turning part cancels and the mean is
  // the centre's own speed.
  EXPECT_NEAR((right.z + left.z) * 0.5f, 2.f, 1e-4f);
}

TEST_F(RigidBodyTest, KinematicCanBeSwitchedOnAndOffAtAnyTime) {
  RigidBody* b = nullptr;
  LoadScene([&](Scene& s) {
    b = &Ball(s, "ball", {0, 10, 0});
    b->isKinematic = true;
  });
  StepFixed(50);
  EXPECT_FLOAT_EQ(b->transform().position().y, 10.f) << "kinematic bodies ignore gravity";
  b->AddForce({0, 100, 0}, ForceMode::Impulse);
  StepFixed();
  EXPECT_FLOAT_EQ(b->transform().position().y, 10.f) << "and forces";

  // The impulse given while kinematic must not come back now: the fall over the next half second
  // has to match gravity alone, about 1.23.
  b->isKinematic = false;
  StepFixed(25);
  float fallen = 10.f - b->transform().position().y;
  EXPECT_NEAR(fallen, 0.5f * 9.81f * 0.25f, 0.15f);

  // Switching back has to drop the falling speed too, which is why both the position and the zero
  // velocity are compared exactly.
  b->isKinematic = true;
  vec3 held = b->transform().position();
  StepFixed(25);
  EXPECT_EQ(b->transform().position(), held);
  EXPECT_EQ(b->velocity(), vec3(0.f));

  // The way to move a kinematic body within the simulation: the target is reached in the next
  // step, here from x = 0 to 1.
  b->MovePosition(held + vec3(1, 0, 0));
  StepFixed();
  EXPECT_NEAR(b->transform().position().x, 1.f, 1e-4f);
}

TEST_F(RigidBodyTest, KinematicBodyPushesADynamicOne) {
  RigidBody *pusher = nullptr, *box = nullptr;
  LoadScene([&](Scene& s) {
    pusher = &Ball(s, "pusher", {-2, 0, 0});
    pusher->isKinematic = true;
    box = &Ball(s, "box", {0, 0, 0});
    box->useGravity = false;
  });
  for (int i = 0; i < 50; ++i) {
    // Moves 0.05 a step from where the last step left it, 2.5 in all, from -2 to 0.5. The balls
    // touch once their centres are 1 apart, after about 20 steps, and from then on the box has to
    // give way.
    pusher->MovePosition(pusher->position() + vec3(0.05f, 0, 0));
    StepFixed();
  }
  EXPECT_GT(box->transform().position().x, 0.3f);
}

TEST_F(RigidBodyTest, ExplosionPushesAwayAndFadesWithDistance) {
  RigidBody *near = nullptr, *far = nullptr, *outside = nullptr;
  LoadScene([&](Scene& s) {
    near = &Ball(s, "near", {1, 0, 0});
    far = &Ball(s, "far", {-4, 0, 0});
    outside = &Ball(s, "outside", {0, 0, 8});
    for (RigidBody* b : {near, far, outside}) b->useGravity = false;
  });
  // Lets the three bodies enter the simulation before the explosion acts on them.
  StepFixed();
  // The bodies are 1, 4 and 8 from the centre against a radius of 5, so the last must stay
  // untouched. The velocities are read below without a step, as an impulse acts at once.
  for (RigidBody* b : {near, far, outside}) b->AddExplosionForce(20.f, {0, 0, 0}, 5.f, 1.f, ForceMode::Impulse);
  EXPECT_GT(near->velocity().x, 0.f);
  EXPECT_LT(far->velocity().x, 0.f);
  EXPECT_GT(glm::length(near->velocity()), 3.f * glm::length(far->velocity()));
  EXPECT_GT(near->velocity().y, 0.f) << "the upward modifier lifts";
  EXPECT_EQ(outside->velocity(), vec3(0.f));
}

TEST_F(RigidBodyTest, BodyAddedAtRunTimeFallsAndLands) {
  BoxCollider* crate = nullptr;
  LoadScene([&](Scene& s) {
    Ground(s);
    crate = &StaticBox(s, "crate", {0, 3, 0}, {1, 1, 1});
  });
  StepFixed(20);
  EXPECT_FLOAT_EQ(crate->transform().position().y, 3.f) << "static without a body";
  // The collider already exists as a static one; adding the body must turn it into a moving one
  // and attach it.
  auto& body = crate->object().AddComponent<RigidBody>();
  // Ten steps drop the crate only about 0.2, so it is checked in mid-air first. The 100 steps
  // after that are ample for landing, with its centre at half its height.
  StepFixed(10);
  EXPECT_LT(crate->transform().position().y, 3.f);
  EXPECT_EQ(crate->attachedRigidbody(), &body);
  StepFixed(100);
  EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.05f);
}

TEST_F(RigidBodyTest, GravityFrozenRotationAndTeleport) {
  RigidBody* b = nullptr;
  LoadScene([&](Scene& s) {
    b = &Ball(s, "ball", {0, 10, 0});
    b->useGravity = false;
    b->constraints = kFreezeRotation;
  });
  StepFixed(25);
  EXPECT_FLOAT_EQ(b->transform().position().y, 10.f);
  // The body has hung still for half a second, and the switch must take effect with no other push
  // to get it moving.
  b->useGravity = true;
  StepFixed(25);
  EXPECT_LT(b->transform().position().y, 9.8f);

  b->AddTorque({0, 0, 50}, ForceMode::Impulse);
  StepFixed(5);
  EXPECT_NEAR(glm::length(b->angularVelocity()), 0.f, 1e-5f) << "rotation is frozen";

  // Writing the transform of a moving body teleports it, and the next step has to start from the
  // new place instead of overwriting it. The body keeps falling, hence a lower bound for y and not
  // an exact value.
  b->transform().SetPosition({5, 20, 5});
  StepFixed();
  EXPECT_NEAR(b->position().x, 5.f, 1e-3f);
  EXPECT_GT(b->position().y, 19.f);
}

TEST_F(RigidBodyTest, AHeavierBodyFallsJustAsFast) {
  RigidBody* b = nullptr;
  LoadScene([&](Scene& s) { b = &Ball(s, "ball", {0, 10, 0}); });
  StepFixed();
  // The mass is changed on a body that is already simulated. Gravity must scale with it, or the
  // fall would come out slower than for the default mass.
  b->mass = 40.f;
  // Clears the speed gained in the first step, so that the fall is measured from rest.
  b->SetVelocity(vec3(0.f));
  float start = b->transform().position().y;
  StepFixed(25);
  EXPECT_NEAR(start - b->transform().position().y, 0.5f * 9.81f * 0.25f, 0.15f);
  // Half a second of gravity gives a speed of about 4.9, whatever the mass.
  EXPECT_NEAR(b->velocity().y, -9.81f * 0.5f, 0.05f);
}

TEST_F(RigidBodyTest, DragSlowsABody) {
  RigidBody* b = Floating({0, 5, 0}, 1.f);
  // Set on the running body, it divides the speed by 1.04 in each step, so 10 comes down to about
  // 1.41 after 50 steps.
  b->drag = 2.f;
  b->SetVelocity({10, 0, 0});
  StepFixed(50);
  // 1 / (1 + 0.02 * 2) per step for 50 steps.
  EXPECT_NEAR(b->velocity().x, 10.f * std::pow(1.f / 1.04f, 50.f), 0.05f);
}

}  // namespace
