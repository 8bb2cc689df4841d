/*
 * Answers position, random-point and path queries on a Detour navigation mesh, and measures the
 * mesh by walking its tiles. WrapNavMesh pairs the mesh with a query object inside Impl, which
 * frees both. Each query first turns a world point into a polygon reference through Impl::Nearest,
 * with a filter made from the area mask; a reference of 0 means no polygon was found.
 */
#include "engine/nav/NavMesh.h"

#include <cassert>

#include "engine/core/Random.h"
#include "engine/nav/NavMeshImpl.h"

namespace engine {

namespace {
constexpr int kMaxPathPolys = 2048;
constexpr int kMaxCorners = 512;

float RandomUnit() {
  // Detour wants [0, 1); the game's source may return 1.
  return std::min(Random::Value(), 0.99999f);
}
}  // namespace

NavMesh::Impl::~Impl() {
  dtFreeNavMeshQuery(query);
  dtFreeNavMesh(mesh);
}

// A polygon passes when its flags share at least one bit with the mask: mask 5 accepts bit 0 or
// bit 2. One with no flags never passes.
dtQueryFilter NavMesh::Impl::Filter(int areaMask) {
  dtQueryFilter f;
  f.setIncludeFlags(uint16_t(areaMask & 0xffff));
  f.setExcludeFlags(0);
  return f;
}

dtPolyRef NavMesh::Impl::Nearest(const vec3& p, const vec3& halfExtents, const dtQueryFilter& f,
                                 vec3& onMesh) const {
  dtPolyRef ref = 0;
  vec3 out = p;
  // Detour reports success even when the box holds no polygon, so ref has to be checked as well;
  // onMesh is written only on a find.
  if (dtStatusFailed(query->findNearestPoly(Ptr(p), Ptr(halfExtents), &f, &ref, Ptr(out)))) return 0;
  if (ref) onMesh = out;
  return ref;
}

// Takes ownership of the mesh even on failure: when this returns null, Impl's destructor has
// already freed it.
std::unique_ptr<NavMesh> WrapNavMesh(dtNavMesh* mesh) {
  auto impl = std::make_unique<NavMesh::Impl>();
  impl->mesh = mesh;
  impl->query = dtAllocNavMeshQuery();
  // Enough nodes for a walk across town; findPath beyond it returns a
  // partial path rather than failing.
  if (!impl->query || dtStatusFailed(impl->query->init(mesh, 8192))) return nullptr;
  return std::make_unique<NavMesh>(std::move(impl));
}

NavMesh::NavMesh(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {
  assert(impl_ && impl_->mesh && impl_->query);
}
NavMesh::~NavMesh() = default;

bool NavMesh::SamplePosition(const vec3& point, float maxDistance, int areaMask, NavMeshHit& hit) const {
  hit = NavMeshHit{};
  if (!(maxDistance > 0.f)) return false;
  const dtQueryFilter f = Impl::Filter(areaMask);
  vec3 onMesh;
  const dtPolyRef ref = impl_->Nearest(point, vec3(maxDistance), f, onMesh);
  if (!ref) return false;
  const float d = glm::distance(point, onMesh);
  // The search covers a box, whose corners lie further off than maxDistance. With a limit of 1, a
  // point 0.9 away on each axis is about 1.56 away and is rejected here.
  if (d > maxDistance) return false;
  unsigned short flags = 0;
  impl_->mesh->getPolyFlags(ref, &flags);
  hit.position = onMesh;
  hit.distance = d;
  hit.mask = flags;
  hit.hit = true;
  return true;
}

bool NavMesh::RandomPointAround(const vec3& center, float radius, vec3& result, int areaMask) const {
  const dtQueryFilter f = Impl::Filter(areaMask);
  vec3 start;
  const dtPolyRef startRef = impl_->Nearest(center, vec3(2.f, 4.f, 2.f), f, start);
  if (!startRef) return false;
  // Detour picks among polygons touching the circle, so a pick can land a
  // little outside it on a large polygon; a few draws keep it honest.
  for (int attempt = 0; attempt < 8; ++attempt) {
    dtPolyRef ref = 0;
    vec3 p;
    if (dtStatusFailed(impl_->query->findRandomPointAroundCircle(startRef, Ptr(start), radius, &f, RandomUnit,
                                                                 &ref, Ptr(p))) || !ref)
      return false;
    const vec2 d(p.x - center.x, p.z - center.z);
    if (glm::dot(d, d) <= radius * radius) {
      result = p;
      return true;
    }
  }
  // After eight misses the mesh point nearest the center is used, which may itself lie outside a
  // small radius.
  result = start;
  return true;
}

bool NavMesh::CalculatePath(const vec3& from, const vec3& to, std::vector<vec3>& corners, int areaMask) const {
  corners.clear();
  const dtQueryFilter f = Impl::Filter(areaMask);
  const vec3 ext(2.f, 4.f, 2.f);
  vec3 a, b;
  const dtPolyRef ra = impl_->Nearest(from, ext, f, a);
  dtPolyRef rb = impl_->Nearest(to, ext, f, b);
  // A goal a little off the mesh (inside a shop, on a kerb) walks to the
  // nearest floor; the path then reads as partial.
  if (!rb) rb = impl_->Nearest(to, vec3(8.f), f, b);
  if (!ra || !rb) return false;
  std::vector<dtPolyRef> polys(kMaxPathPolys);
  int n = 0;
  impl_->query->findPath(ra, rb, Ptr(a), Ptr(b), &f, polys.data(), &n, kMaxPathPolys);
  if (n == 0) return false;
  vec3 end = b;
  // A last polygon other than the goal's means the path is partial, so it ends at the point of
  // that polygon closest to the goal.
  if (polys[size_t(n - 1)] != rb) impl_->query->closestPointOnPoly(polys[size_t(n - 1)], Ptr(b), Ptr(end), nullptr);
  std::vector<float> pts(kMaxCorners * 3);
  int count = 0;
  impl_->query->findStraightPath(Ptr(a), Ptr(end), polys.data(), n, pts.data(), nullptr, nullptr, &count,
                                 kMaxCorners);
  for (int i = 0; i < count; ++i) corners.emplace_back(pts[size_t(i * 3)], pts[size_t(i * 3 + 1)], pts[size_t(i * 3 + 2)]);
  return count > 0;
}

int NavMesh::tileCount() const {
  const dtNavMesh& m = *impl_->mesh;
  int n = 0;
  // Unused tile slots have a null header.
  for (int i = 0; i < m.getMaxTiles(); ++i)
    if (const dtMeshTile* t = m.getTile(i); t->header) ++n;
  return n;
}

int NavMesh::polygonCount() const {
  const dtNavMesh& m = *impl_->mesh;
  int n = 0;
  for (int i = 0; i < m.getMaxTiles(); ++i) {
    const dtMeshTile* t = m.getTile(i);
    if (!t->header) continue;
    // Polygons without flags can't be walked under any mask, and the type check leaves out
    // off-mesh links.
    for (int p = 0; p < t->header->polyCount; ++p)
      if (t->polys[p].flags && t->polys[p].getType() == DT_POLYTYPE_GROUND) ++n;
  }
  return n;
}

float NavMesh::walkableArea() const {
  const dtNavMesh& m = *impl_->mesh;
  double area = 0;
  for (int i = 0; i < m.getMaxTiles(); ++i) {
    const dtMeshTile* t = m.getTile(i);
    if (!t->header) continue;
    for (int p = 0; p < t->header->polyCount; ++p) {
      const dtPoly& poly = t->polys[p];
      if (!poly.flags || poly.getType() != DT_POLYTYPE_GROUND) continue;
      const float* v0 = &t->verts[poly.verts[0] * 3];
      for (int k = 2; k < poly.vertCount; ++k) {
        const float* v1 = &t->verts[poly.verts[k - 1] * 3];
        const float* v2 = &t->verts[poly.verts[k] * 3];
        // Sums a triangle fan around the first vertex, using x and z only, so a slope counts by
        // its footprint. A flat 4 by 3 rectangle gives two triangles of 6, or 12 in all.
        area += 0.5 * std::abs(double(v1[0] - v0[0]) * (v2[2] - v0[2]) - double(v2[0] - v0[0]) * (v1[2] - v0[2]));
      }
    }
  }
  return float(area);
}

}  // namespace engine
