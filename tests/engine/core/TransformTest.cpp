/*
 * Checks the transform hierarchy by comparing poses read through it with poses worked out by hand
 * or by multiplying local matrices up the parent chain. Reads matter as much as writes: a read can
 * leave a cached pose behind, so tests read, edit a parent or a parent link, and read again to
 * catch one gone stale. The watcher test relies on this too, as moves between two reads give a
 * single notice. The angle and smoothing helpers are tried at the end, without a scene.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/core/Mathf.h"
#include "engine/core/ObjectWatcher.h"
#include "engine/core/SceneObject.h"
#include "tests/support/SceneFixture.h"

using namespace engine;

namespace {

void ExpectNear(const vec3& a, const vec3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class TransformTest : public testing_support::SceneFixture {};

TEST_F(TransformTest, ChildFollowsParentPositionRotationAndScale) {
  SceneObject *parent = nullptr, *child = nullptr;
  LoadScene([&](Scene& s) {
    parent = &s.CreateObject("P");
    child = &s.CreateObject("C", &parent->transform());
  });
  parent->transform().SetPosition({10, 0, 0});
  parent->transform().SetEulerAngles({0, 90, 0});
  parent->transform().SetLocalScale(vec3(2));
  child->transform().SetLocalPosition({0, 0, 1});
  // Yaw 90 turns +z into +x; scale 2 doubles the offset.
  ExpectNear(child->transform().position(), {12, 0, 0});
  ExpectNear(child->transform().forward(), {1, 0, 0});
  ExpectNear(parent->transform().InverseTransformPoint({12, 0, 0}), {0, 0, 1});
  ExpectNear(child->transform().InverseTransformPoint({12, 0, 0}), {0, 0, 0});
  // Four units above the parent in the world is two in local space under scale 2, and yaw leaves y
  // alone.
  child->transform().SetPosition({10, 4, 0});
  ExpectNear(child->transform().localPosition(), {0, 2, 0});
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseUnlessAsked) {
  SceneObject *a = nullptr, *b = nullptr;
  LoadScene([&](Scene& s) {
    a = &s.CreateObject("A");
    b = &s.CreateObject("B");
  });
  a->transform().SetPosition({5, 0, 0});
  b->transform().SetPosition({1, 1, 1});
  b->transform().SetParent(&a->transform());
  ExpectNear(b->transform().position(), {1, 1, 1});
  // (1,1,1) less A's (5,0,0): the local offset absorbs the new parent so the world pose can stay.
  ExpectNear(b->transform().localPosition(), {-4, 1, 1});
  // With false the local numbers are kept instead, so at the root (-4,1,1) becomes the world
  // position.
  b->transform().SetParent(nullptr, false);
  ExpectNear(b->transform().position(), {-4, 1, 1});
  EXPECT_EQ(a->transform().childCount(), 0u);
}

// The world pose the slow way: every local matrix up the parent chain,
// read fresh, so a stale cache anywhere shows as a mismatch.
glm::mat4 WalkedMatrix(const Transform& t) {
  // Scale acts on a point first, then rotation, then translation; the order matters to the result.
  glm::mat4 m = glm::translate(glm::mat4(1.f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
                glm::scale(glm::mat4(1.f), t.localScale());
  return t.parent() ? WalkedMatrix(*t.parent()) * m : m;
}
// Multiplies the rotations alone, because a matrix with uneven scales up the chain can be sheared
// and no longer yields a plain rotation.
quat WalkedRotation(const Transform& t) {
  return t.parent() ? WalkedRotation(*t.parent()) * t.localRotation() : t.localRotation();
}

void ExpectMatchesWalk(const Transform& t, const char* step) {
  SCOPED_TRACE(std::string(step) + " on " + t.object().name());
  glm::mat4 m = WalkedMatrix(t);
  ExpectNear(t.position(), vec3(m[3]));
  // q and -q are the same rotation, so the sign of the dot product is dropped; near 1 means they
  // agree.
  EXPECT_GT(std::abs(glm::dot(t.rotation(), WalkedRotation(t))), 1.f - 1e-4f);
  ExpectNear(t.TransformPoint({1, -2, 3}), vec3(m * glm::vec4(1, -2, 3, 1)));
  ExpectNear(t.InverseTransformPoint(vec3(m * glm::vec4(0.5f, 1, -1, 1))), {0.5f, 1, -1});
}

// Random edits of a small tree, local and world setters, scale and
// re-parenting mixed, with reads of a random few in between so parts of the
// tree are clean and parts stale when the next edit lands.
TEST_F(TransformTest, CachedWorldPoseMatchesTheParentWalkThroughAnyMixOfEdits) {
  std::vector<SceneObject*> nodes;
  LoadScene([&](Scene& s) {
    // Node i hangs under (i - 1) / 2: 1 and 2 under 0, 3 and 4 under 1, 5 and 6 under 2.
    for (int i = 0; i < 7; ++i)
      nodes.push_back(&s.CreateObject("N" + std::to_string(i), i ? &nodes[size_t((i - 1) / 2)]->transform() : nullptr));
  });
  // The fixed seed repeats the same edits from run to run, so a failing step can be reached again.
  std::mt19937 rng(7);
  auto pick = [&] { return nodes[rng() % nodes.size()]; };
  auto f = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  // Indexed by op, so the order must match the cases below.
  const char* names[] = {"local position", "local rotation", "local scale", "world position",
                         "world rotation", "re-parent", "translate and rotate"};
  for (int step = 0; step < 400; ++step) {
    Transform& t = pick()->transform();
    int op = int(rng() % 7);
    switch (op) {
      case 0: t.SetLocalPosition({f(-5, 5), f(-5, 5), f(-5, 5)}); break;
      case 1: t.SetLocalEulerAngles({f(-90, 90), f(0, 360), f(-45, 45)}); break;
      // Kept away from zero, since ExpectMatchesWalk inverts points and a flattened axis could not
      // give its coordinate back.
      case 2: t.SetLocalScale({f(0.5f, 2), f(0.5f, 2), f(0.5f, 2)}); break;
      case 3: t.SetPosition({f(-9, 9), f(-9, 9), f(-9, 9)}); break;
      case 4: t.SetRotation(Mathf::Euler({f(-60, 60), f(0, 360), 0})); break;
      case 5: {
        Transform* p = &pick()->transform();
        // Hanging a node under itself or its own descendant would close a loop that WalkedMatrix
        // never leaves; such picks go to the root.
        if (p == &t || p->IsChildOf(t)) p = nullptr;
        // Keeping the world pose under non-uniform scale can only be
        // approximate, so only the pose-dropping form is checked exactly.
        t.SetParent(p, false);
        break;
      }
      case 6:
        t.Translate({f(-1, 1), 0, f(-1, 1)});
        t.Rotate({0, f(-30, 30), 0});
        break;
    }
    for (int r = 0; r < 2; ++r) ExpectMatchesWalk(pick()->transform(), names[op]);
    // The checks are EXPECTs and do not stop the test, so leave here before later steps bury the
    // first mismatch.
    if (HasFailure()) return;
  }
  for (SceneObject* n : nodes) ExpectMatchesWalk(n->transform(), "the end");
}

TEST_F(TransformTest, ReparentAndDestroyLeaveChildrenWithFreshPoses) {
  SceneObject *a = nullptr, *b = nullptr, *child = nullptr;
  LoadScene([&](Scene& s) {
    a = &s.CreateObject("A");
    b = &s.CreateObject("B");
    child = &s.CreateObject("C", &a->transform());
  });
  a->transform().SetPosition({5, 0, 0});
  b->transform().SetPosition({0, 0, 7});
  b->transform().SetLocalScale(vec3(2));
  child->transform().SetLocalPosition({1, 0, 0});
  ExpectNear(child->transform().position(), {6, 0, 0});
  // Under B without keeping the pose: B's scale and place apply at once.
  child->transform().SetParent(&b->transform(), false);
  ExpectNear(child->transform().position(), {2, 0, 7});
  ExpectNear(child->transform().lossyScale(), vec3(2));
  // The old parent no longer moves it; the new one does.
  a->transform().SetPosition({50, 0, 0});
  ExpectNear(child->transform().position(), {2, 0, 7});
  b->transform().SetPosition({0, 1, 7});
  ExpectNear(child->transform().position(), {2, 1, 7});
  // Back to the root keeping the pose, then the parent it had goes away.
  child->transform().SetParent(&a->transform());
  ExpectNear(child->transform().position(), {2, 1, 7});
  child->transform().SetParent(&b->transform());
  scene().Destroy(*a);
  Step();
  ExpectNear(child->transform().position(), {2, 1, 7});
  // A destroyed child leaves its parent's list, and the parent moves on.
  scene().Destroy(*child);
  Step();
  EXPECT_EQ(b->transform().childCount(), 0u);
  b->transform().SetPosition({1, 1, 1});
  ExpectNear(b->transform().position(), {1, 1, 1});
}

TEST_F(TransformTest, ZeroScaleAxisInvertsToZeroAndRecoversWhenRestored) {
  SceneObject *p = nullptr, *c = nullptr;
  LoadScene([&](Scene& s) {
    p = &s.CreateObject("P");
    c = &s.CreateObject("C", &p->transform());
  });
  p->transform().SetLocalScale({2, 0, 2});
  c->transform().SetLocalPosition({1, 1, 1});
  ExpectNear(c->transform().position(), {2, 0, 2});
  // x and z are halved, 2 / 2 = 1; y cannot be divided by a zero scale, so 5 comes back as 0
  // rather than infinity.
  ExpectNear(p->transform().InverseTransformPoint({2, 5, 2}), {1, 0, 1});
  p->transform().SetLocalScale({2, 2, 2});
  ExpectNear(c->transform().InverseTransformPoint(c->transform().TransformPoint({1, 2, 3})), {1, 2, 3});
}

struct CountingWatcher : ObjectWatcher {
  int moved = 0, layered = 0;
  void OnObjectMoved(SceneObject&) override { ++moved; }
  void OnObjectLayerChanged(SceneObject&) override { ++layered; }
};

TEST_F(TransformTest, WatcherHearsAMoveOncePerBurstAndALayerChange) {
  SceneObject *p = nullptr, *c = nullptr;
  LoadScene([&](Scene& s) {
    p = &s.CreateObject("P");
    c = &s.CreateObject("C", &p->transform());
  });
  CountingWatcher w;
  c->SetWatcher(&w);
  (void)c->transform().position();
  p->transform().SetPosition({1, 0, 0});
  p->transform().SetPosition({2, 0, 0});
  EXPECT_EQ(w.moved, 1);  // unread in between: one notice
  ExpectNear(c->transform().position(), {2, 0, 0});
  // The read just above made the pose current again, so this edit counts as a new move.
  c->transform().SetLocalPosition({0, 1, 0});
  EXPECT_EQ(w.moved, 2);
  c->SetLayer(3);
  c->SetLayer(3);
  EXPECT_EQ(w.layered, 1);
  // w is a local, so it is taken off before it goes out of scope.
  c->SetWatcher(nullptr);
}

TEST(MathfTest, EulerRoundTripsAndHelpersBehave) {
  for (vec3 e : {vec3(10, 20, 30), vec3(0, 270, 0), vec3(350, 45, 5)}) {
    vec3 back = Mathf::EulerAngles(Mathf::Euler(e));
    ExpectNear(back, e);
  }
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.f, 10.f), 20.f);
  // The short way from 350 to 10 is +20; half of it gives 360, which is not wrapped to 0.
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.f, 10.f, 0.5f), 360.f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.f, 10.f, 3.f), 3.f);
  float v = 0;
  float x = 0;
  // v carries the speed from call to call; 200 steps of 0.02 s are 4 s, long against the 0.3 s
  // smoothing time.
  for (int i = 0; i < 200; ++i) x = Mathf::SmoothDamp(x, 10.f, v, 0.3f, 0.02f);
  EXPECT_NEAR(x, 10.f, 0.01f);
  ExpectNear(Mathf::LookRotation({1, 0, 0}) * vec3(0, 0, 1), {1, 0, 0});
  EXPECT_NEAR(Mathf::Angle(Mathf::Euler(0, 0, 0), Mathf::Euler(0, 90, 0)), 90.f, 1e-3f);
}

}  // namespace
