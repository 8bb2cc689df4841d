// Joints: a hinge and a cone-twist hold their bodies together within their
// limits, wait while both bodies are kinematic, and let go when a body
// leaves; nested dynamic limbs keep their own poses.
#include <gtest/gtest.h>

#include "engine/physics/Joint.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;
using physics_test::PhysicsFixture;

namespace {

class JointTest : public PhysicsFixture {
 protected:
  // A fixed post and a rod hanging sideways from it, its inner end on the
  // post's side: gravity swings the rod down about the joint.
  RigidBody* post = nullptr;
  RigidBody* rod = nullptr;
  SceneObject& Rod(Scene& s, Transform* parent = nullptr) {
    auto& p = s.CreateObject("post", parent);
    p.transform().SetPosition({0, 5, 0});
    p.AddComponent<BoxCollider>().size = {0.2f, 0.2f, 0.2f};
    post = &p.AddComponent<RigidBody>();
    post->isKinematic = true;
    auto& r = s.CreateObject("rod", parent);
    r.transform().SetPosition({1, 5, 0});
    r.AddComponent<BoxCollider>().size = {1.6f, 0.1f, 0.1f};
    rod = &r.AddComponent<RigidBody>();
    rod->mass = 2;
    rod->angularDrag = 2;  // settles instead of swinging on
    return r;
  }
};

TEST_F(JointTest, HingeSwingsTheRodDownToItsLimitAndKeepsItOnThePost) {
  struct Case {
    float minAngle, maxAngle, expected;
  } cases[] = {{-90, 90, -90}, {-30, 30, -30}, {0, 90, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.minAngle);
    HingeJoint* hinge = nullptr;
    LoadScene([&](Scene& s) {
      auto& r = Rod(s);
      hinge = &r.AddComponent<HingeJoint>();
      hinge->connectedBody = post;
      hinge->anchor = {-1, 0, 0};
      hinge->axis = {0, 0, 1};
      hinge->minAngle = c.minAngle;
      hinge->maxAngle = c.maxAngle;
    });
    StepFixed(250);
    EXPECT_TRUE(hinge->isActing());
    EXPECT_NEAR(hinge->currentAngle(), c.expected, 4.f);
    const vec3 pin = rod->transform().TransformPoint({-1, 0, 0});
    EXPECT_NEAR(glm::distance(pin, vec3(0, 5, 0)), 0.f, 0.05f) << "the rod's end stays on the post";
  }
}

TEST_F(JointTest, ConeTwistKeepsTheBoneInsideItsCone) {
  struct Case {
    float swing, expected;
  } cases[] = {{20, 20}, {60, 60}, {120, 90}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.swing);
    ConeTwistJoint* cone = nullptr;
    LoadScene([&](Scene& s) {
      auto& r = Rod(s);
      cone = &r.AddComponent<ConeTwistJoint>();
      cone->connectedBody = post;
      cone->anchor = {-1, 0, 0};
      cone->axis = {1, 0, 0};
      cone->swingLimit1 = cone->swingLimit2 = c.swing;
      cone->twistLimit = 10;
    });
    StepFixed(600);
    EXPECT_NEAR(cone->currentAngle(), c.expected, 6.f);
    const vec3 pin = rod->transform().TransformPoint({-1, 0, 0});
    EXPECT_NEAR(glm::distance(pin, vec3(0, 5, 0)), 0.f, 0.06f);
  }
}

// A living character's limbs are kinematic: the joint waits, and takes
// over (from the built pose) once a body goes limp. Disabling the joint or
// removing a body lets the rod fall free.
TEST_F(JointTest, WaitsWhileKinematicAndLetsGoWhenABodyLeaves) {
  HingeJoint* hinge = nullptr;
  LoadScene([&](Scene& s) {
    Ground(s);
    auto& r = Rod(s);
    rod->isKinematic = true;
    hinge = &r.AddComponent<HingeJoint>();
    hinge->connectedBody = post;
    hinge->anchor = {-1, 0, 0};
    hinge->axis = {0, 0, 1};
  });
  StepFixed(10);
  EXPECT_FALSE(hinge->isActing());
  EXPECT_FLOAT_EQ(rod->transform().position().y, 5.f);
  rod->isKinematic = false;
  StepFixed(100);
  EXPECT_TRUE(hinge->isActing());
  EXPECT_NEAR(rod->transform().position().y, 4.f, 0.1f) << "hangs down from the post";

  post->SetEnabled(false);
  StepFixed(2);
  EXPECT_FALSE(hinge->isActing());
  StepFixed(150);
  EXPECT_LT(rod->transform().position().y, 0.3f) << "fell to the ground";
  post->SetEnabled(true);
  rod->object().SetActive(false);
  StepFixed(1);
  EXPECT_FALSE(hinge->isActing());
}

// A chain of dynamic bodies nested in the hierarchy (as a rag doll's limbs
// are) falls as a chain: the child is written after its parent, so it never
// reads as teleported back.
TEST_F(JointTest, NestedDynamicChainFallsTogether) {
  RigidBody *upper = nullptr, *lower = nullptr;
  LoadScene([&](Scene& s) {
    Ground(s);
    auto& a = s.CreateObject("upper");
    a.transform().SetPosition({0, 3, 0});
    a.AddComponent<BoxCollider>().size = {0.2f, 1, 0.2f};
    upper = &a.AddComponent<RigidBody>();
    auto& b = s.CreateObject("lower", &a.transform());
    b.transform().SetLocalPosition({0, -1, 0});
    b.AddComponent<BoxCollider>().size = {0.2f, 1, 0.2f};
    lower = &b.AddComponent<RigidBody>();
    auto& knee = b.AddComponent<HingeJoint>();
    knee.connectedBody = upper;
    knee.anchor = {0, 0.5f, 0};
    knee.axis = {1, 0, 0};
    knee.minAngle = 0;
    knee.maxAngle = 140;
  });
  StepFixed(40);
  EXPECT_LT(upper->transform().position().y, 2.f);
  const vec3 kneeOnLower = lower->transform().TransformPoint({0, 0.5f, 0});
  const vec3 kneeOnUpper = upper->transform().TransformPoint({0, -0.5f, 0});
  EXPECT_NEAR(glm::distance(kneeOnLower, kneeOnUpper), 0.f, 0.05f);
  StepFixed(300);
  EXPECT_TRUE(upper->IsSleeping() && lower->IsSleeping()) << "the chain settles and sleeps";
}

}  // namespace
