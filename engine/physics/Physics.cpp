/*
 * Holds the project-wide gravity and layer matrix, and forwards queries to the active scene's
 * PhysicsWorld. Settings are not pushed: a world compares gravity and the matrix version with its
 * own copies when it next syncs. Queries go through world(), which caches the last scene's world
 * until that world's destructor calls ForgetWorld.
 */
#include "engine/physics/Physics.h"

#include <cassert>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/WorldCache.h"

namespace engine {

// The static rows start at zero, which would let nothing collide, so whatever reads or edits the
// matrix calls this first.
void Physics::InitMatrix() {
  if (matrixInit_) return;
  for (auto& row : matrix_) row = ~0u;
  matrixInit_ = true;
}

void Physics::SetGravity(const vec3& g) { gravity_ = g; }

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  assert(a >= 0 && a < 32 && b >= 0 && b < 32);
  InitMatrix();
  if (ignore) {
    // Both rows change because the pair filter reads only one: ignoring 3 and 5 clears bit 5 of
    // row 3 and bit 3 of row 5.
    matrix_[a] &= ~(1u << b);
    matrix_[b] &= ~(1u << a);
  } else {
    matrix_[a] |= 1u << b;
    matrix_[b] |= 1u << a;
  }
  ++matrixVersion_;
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
  assert(a >= 0 && a < 32 && b >= 0 && b < 32);
  InitMatrix();
  return !(matrix_[a] & (1u << b));
}

uint32_t Physics::CollisionMaskOf(int layer) {
  InitMatrix();
  return matrix_[layer];
}

void Physics::Reset() {
  gravity_ = vec3(0.f, -9.81f, 0.f);
  queriesHitTriggers = true;
  matrixInit_ = false;
  InitMatrix();
  // Counts on rather than restarting at 1, or a world holding that number would miss the reset.
  ++matrixVersion_;
}

namespace {
Scene* g_worldScene = nullptr;
PhysicsWorld* g_world = nullptr;
}  // namespace

void detail::ForgetWorld(const PhysicsWorld* world) {
  if (world != g_world) return;
  g_world = nullptr;
  g_worldScene = nullptr;
}

PhysicsWorld& Physics::world() {
  Engine* e = Engine::Current();
  assert(e && "Physics queries need a running engine");
  Scene& scene = e->scene();
  // A new scene may reuse a destroyed one's address, so this comparison relies on ForgetWorld
  // having cleared the cache.
  if (&scene != g_worldScene || !g_world) {
    g_world = &scene.System<PhysicsWorld>();
    g_worldScene = &scene;
  }
  return *g_world;
}

bool Physics::Raycast(const vec3& o, const vec3& d, RaycastHit& hit, float maxDistance, uint32_t mask) {
  return world().Raycast(o, d, hit, maxDistance, mask);
}
bool Physics::Raycast(const vec3& o, const vec3& d, float maxDistance, uint32_t mask) {
  RaycastHit hit;
  return world().Raycast(o, d, hit, maxDistance, mask);
}
bool Physics::RaycastNearest(const vec3& o, const vec3& d, RaycastHit& hit, float maxDistance, const RayFilter& f) {
  return world().RaycastNearest(o, d, hit, maxDistance, f);
}
std::vector<RaycastHit> Physics::RaycastAll(const vec3& o, const vec3& d, float maxDistance, uint32_t mask) {
  return world().RaycastAll(o, d, maxDistance, mask);
}
bool Physics::SphereCast(const vec3& o, float r, const vec3& d, RaycastHit& hit, float maxDistance, uint32_t mask) {
  return world().SphereCast(o, r, d, hit, maxDistance, mask);
}
std::vector<Collider*> Physics::OverlapSphere(const vec3& c, float r, uint32_t mask) {
  return world().OverlapSphere(c, r, mask);
}
// Tests broadphase bounds, not exact shapes, so a body the sphere narrowly misses can be returned.
std::vector<RigidBody*> Physics::BodiesNear(const vec3& c, float r, uint32_t mask) {
  return world().BodiesNear(c, r, mask);
}

}  // namespace engine
