#pragma once
// Engine-internal: the bounds of every library object filed in columns of a
// flat grid over the ground, for the ray queries. The city's probes are a
// metre or a dozen long, and the library's two trees, thousands of leaves
// deep under long roads and kerbs whose boxes overlap, made each of them
// open fifty boxes. A column holds the few things that stand in it; a ray
// visits the columns it crosses in order and stops at the first column
// that starts beyond its nearest hit.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/physics/detail/BulletTypes.h"

namespace engine::detail {

// A ray from `from` along a unit direction, wanted up to `reach`.
struct RaySpan {
  float from[3];
  float direction[3];
  // 1 / direction per axis; an axis the ray runs across gets a huge value
  // instead of infinity, so a box face the ray starts on never turns into
  // 0 * inf.
  float inverse[3];
  // How far along the ray a hit is still wanted; shrinks as hits come.
  float reach = 0.f;

  RaySpan(const btVector3& origin, const btVector3& unitDirection, float length);

  // Where the ray enters the box (0 if it starts inside), or false when it
  // misses it within reach. Inline: a ray asks it of every object it meets.
  bool Enters(const float lo[3], const float hi[3], float& at) const {
    float near = 0.f, far = reach;
    for (int i = 0; i < 3; ++i) {
      const bool back = inverse[i] < 0.f;
      const float t0 = ((back ? hi[i] : lo[i]) - from[i]) * inverse[i];
      const float t1 = ((back ? lo[i] : hi[i]) - from[i]) * inverse[i];
      near = t0 > near ? t0 : near;
      far = t1 < far ? t1 : far;
    }
    at = near;
    return near <= far;
  }
};

class RayGrid {
 public:
  // Files an object under its current bounds, or moves it there; slot is
  // the caller's handle, -1 until the first call.
  void Put(int& slot, btCollisionObject* object, const btVector3& lo, const btVector3& hi);
  void Drop(int& slot);

  // Calls visit(object) once for each object whose bounds the ray enters
  // before span.reach, column by column along the ray; visit may lower
  // span.reach, which ends the walk at the first column beyond it.
  template <class Visit>
  void Walk(RaySpan& span, Visit&& visit);

  int objectCount() const { return int(items_.size() - free_.size()); }

 private:
  // A column's side, and the columns along each side of the grid, centred
  // on the origin: 2 km across, the city and its surroundings. Anything
  // outside it, or wider than kMaxColumns, is looked at by every ray.
  static constexpr float kColumn = 8.f;
  static constexpr int kSide = 256;
  static constexpr float kCorner = -0.5f * kColumn * kSide;
  static constexpr int kMaxColumns = 64;

  struct Item {
    float lo[3], hi[3];
    btCollisionObject* object = nullptr;
    int x0 = 0, z0 = 0, x1 = -1, z1 = -1;  // columns it is filed in; x1 < x0: wide
    uint32_t seen = 0;
  };

  static int Column(float v);
  // The columns bounds fall in, or x1 < x0 when they are filed as wide.
  static void Range(const btVector3& lo, const btVector3& hi, int& x0, int& z0, int& x1, int& z1);
  static void SetBounds(Item& it, const btVector3& lo, const btVector3& hi);
  // Into, or out of, the columns its x0..z1 name.
  void File(int slot);
  void Unfile(int slot);
  bool Look(int slot, RaySpan& span) {
    Item& it = items_[size_t(slot)];
    if (it.seen == stamp_) return false;
    it.seen = stamp_;
    float at;
    return span.Enters(it.lo, it.hi, at);
  }
  void NextStamp();

  std::vector<Item> items_;
  std::vector<int> free_;
  std::vector<std::vector<int>> columns_;  // kSide * kSide once anything is filed
  std::vector<int> wide_;
  uint32_t stamp_ = 0;
};

template <class Visit>
void RayGrid::Walk(RaySpan& span, Visit&& visit) {
  if (items_.empty()) return;
  NextStamp();
  for (size_t i = 0; i < wide_.size(); ++i) {
    const int slot = wide_[i];
    if (Look(slot, span)) visit(items_[size_t(slot)].object);
  }
  if (columns_.empty()) return;
  // Where the ray's ground track is inside the grid.
  const float lo[3] = {kCorner, -1e30f, kCorner};
  const float hi[3] = {-kCorner, 1e30f, -kCorner};
  float t = 0.f;
  if (!span.Enters(lo, hi, t)) return;
  const float x = span.from[0] + span.direction[0] * t;
  const float z = span.from[2] + span.direction[2] * t;
  // Entering on the grid's far edge rounds to the column beyond it.
  int cx = std::clamp(Column(x), 0, kSide - 1), cz = std::clamp(Column(z), 0, kSide - 1);
  // Column by column along the track, the next boundary crossed first.
  const int stepX = span.direction[0] > 0.f ? 1 : -1;
  const int stepZ = span.direction[2] > 0.f ? 1 : -1;
  const float inf = 1e30f;
  const float dx = span.direction[0], dz = span.direction[2];
  float nextX = dx == 0.f ? inf : ((kCorner + float(cx + (stepX > 0)) * kColumn) - span.from[0]) / dx;
  float nextZ = dz == 0.f ? inf : ((kCorner + float(cz + (stepZ > 0)) * kColumn) - span.from[2]) / dz;
  const float stepTX = dx == 0.f ? inf : kColumn / (dx > 0.f ? dx : -dx);
  const float stepTZ = dz == 0.f ? inf : kColumn / (dz > 0.f ? dz : -dz);
  for (;;) {
    const std::vector<int>& column = columns_[size_t(cz * kSide + cx)];
    for (size_t i = 0; i < column.size(); ++i) {
      const int slot = column[i];
      if (Look(slot, span)) visit(items_[size_t(slot)].object);
    }
    if (nextX < nextZ) {
      if (nextX > span.reach) return;
      cx += stepX;
      nextX += stepTX;
    } else {
      if (nextZ > span.reach) return;
      cz += stepZ;
      nextZ += stepTZ;
    }
    if (cx < 0 || cz < 0 || cx >= kSide || cz >= kSide) return;
  }
}

}  // namespace engine::detail
