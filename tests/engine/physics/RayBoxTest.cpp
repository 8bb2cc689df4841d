// Rays against boxes are answered exactly: named cases, then random rays
// against a randomly posed box, checked by walking each ray in small steps.
// The nearest-hit and all-hits queries give the same answer.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/core/Mathf.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;
using physics_test::PhysicsFixture;

namespace {

class RayBoxTest : public PhysicsFixture {
 protected:
  BoxCollider* box = nullptr;
  void SetUp() override {
    PhysicsFixture::SetUp();
    LoadScene([&](Scene& s) { box = &StaticBox(s, "box", {0, 0, 0}, {2, 2, 2}); });
    // One step before any test poses the box, so that it is already part of the running scene.
    Step();
  }
  // Gives the box a new pose and size for queries that follow at once, with no step in between.
  // Refresh has to come after the size is written, and SyncTransforms then brings the moved
  // transform into the physics world.
  void Pose(const vec3& at, const quat& turn, const vec3& size) {
    box->transform().SetPositionAndRotation(at, turn);
    box->size = size;
    box->Refresh();
    Physics::world().SyncTransforms();
  }
};

TEST_F(RayBoxTest, NamedCases) {
  // The box spans -1 to 1 on each axis. From y = 3 the top is 2 away, so a length of 1.5 falls
  // short; from x = -4 the face is 3 away. For the edge case the distance is 5 - 1.414 = 3.586.
  struct Case {
    const char* name;
    float yaw;
    vec3 origin, direction;
    float length;
    bool hit;
    float distance;
    vec3 normal;  // zero: not checked
  } cases[] = {
      {"down onto the top", 0, {0.2f, 3, 0}, {0, -1, 0}, 6, true, 2, {0, 1, 0}},
      {"sideways into a face", 0, {-4, 0, 0.5f}, {1, 0, 0}, 4, true, 3, {-1, 0, 0}},
      {"short of it", 0, {0, 3, 0}, {0, -1, 0}, 1.5f, false, 0, {}},
      {"from inside", 0, {0, 0, 0}, {0, 1, 0}, 5, false, 0, {}},
      {"alongside, parallel", 0, {1.5f, -3, 0}, {0, 1, 0}, 6, false, 0, {}},
      // Turned 45 degrees, the box meets a ray along x with an edge, sqrt(2)
      // from its centre.
      {"the turned box's edge", 45, {-5, 0, 0}, {1, 0, 0}, 10, true, 5 - std::sqrt(2.f), {}},
  };
  for (const Case& c : cases) {
    Pose({0, 0, 0}, Mathf::Euler(0, c.yaw, 0), {2, 2, 2});
    RaycastHit hit;
    ASSERT_EQ(Physics::RaycastNearest(c.origin, c.direction, hit, c.length, RayFilter{}), c.hit) << c.name;
    // There is a single box in the scene, so the all-hits query can return one hit at most.
    EXPECT_EQ(Physics::RaycastAll(c.origin, c.direction, c.length).size(), c.hit ? 1u : 0u) << c.name;
    if (!c.hit) continue;
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.name;
    // On the turned box's edge two faces meet and either normal would do, so that case only has to
    // pass the facing check below.
    if (c.normal != vec3(0.f)) {
      EXPECT_NEAR(glm::dot(hit.normal, c.normal), 1.f, 1e-5f) << c.name;
    }
    EXPECT_LT(glm::dot(hit.normal, c.direction), 0.f) << c.name << ": the normal faces the ray";
  }
}

TEST_F(RayBoxTest, RandomRaysHitWhereTheyFirstEnterTheBox) {
  // The seed is fixed, so a failing case number can be run again.
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> u(-1.f, 1.f);
  int hits = 0;
  for (int k = 0; k < 600; ++k) {
    // The constants keep each side at 0.4 or more, so the box is never flat.
    const vec3 size(0.6f + 4 * std::abs(u(rng)), 0.4f + 2 * std::abs(u(rng)), 0.6f + 6 * std::abs(u(rng)));
    const vec3 at(u(rng), u(rng), u(rng));
    const quat turn = Mathf::Euler(90 * u(rng), 180 * u(rng), 90 * u(rng));
    Pose(at, turn, size);
    const vec3 origin(5 * u(rng), 5 * u(rng), 5 * u(rng));
    // Aimed near the box, so that many cross it and many graze or miss.
    const vec3 aim = at + vec3(u(rng), u(rng), u(rng)) * size;
    // The small offset keeps normalize from getting a zero vector should the aim fall on the
    // origin.
    const vec3 direction = glm::normalize(aim - origin + vec3(1e-3f));
    const float length = 2 + 8 * std::abs(u(rng));
    // A test of its own, independent of the ray code: the point at distance d is turned into the
    // box's frame and compared with the half extents. Positive slack grows the box, negative slack
    // shrinks it.
    auto inside = [&](float d, float slack) {
      const vec3 p = glm::inverse(turn) * (origin + direction * d - at);
      const vec3 h = size * 0.5f + slack;
      return std::abs(p.x) <= h.x && std::abs(p.y) <= h.y && std::abs(p.z) <= h.z;
    };
    if (inside(0, 0)) continue;  // starts inside: no hit
    RaycastHit hit;
    const bool found = Physics::RaycastNearest(origin, direction, hit, length, RayFilter{});
    const std::vector<RaycastHit> all = Physics::RaycastAll(origin, direction, length);
    ASSERT_EQ(all.size(), found ? 1u : 0u) << "case " << k;
    if (found) {
      EXPECT_EQ(all[0].distance, hit.distance) << "case " << k;
    }
    // The longest ray is 10, so samples are at most 0.005 apart.
    const int steps = 2000;
    int first = -1;
    // Stops at the first sample inside a box shrunk by 0.001, so that rounding at the surface
    // cannot pass for a crossing.
    for (int i = 1; i <= steps && first < 0; ++i)
      if (inside(length * float(i) / steps, -1e-3f)) first = i;
    if (first >= 0) {
      ASSERT_TRUE(found) << "case " << k;
      // A sample can only lie at or past the true entry, so the reported hit must not come later
      // than it.
      EXPECT_LE(hit.distance, length * float(first) / steps + 1e-4f) << "case " << k;
      EXPECT_TRUE(inside(hit.distance, 1e-3f)) << "case " << k << ": the hit lies on the box";
      ++hits;
    } else if (found) {
      // The walk can miss a corner cut shorter than one step, so a hit without a sample is allowed
      // as long as it touches the box.
      EXPECT_TRUE(inside(hit.distance, 1e-3f)) << "case " << k << ": a grazing hit still touches the box";
    }
  }
  EXPECT_GT(hits, 150) << "enough rays cross the box to mean something";
}

}  // namespace
