/*
 * Keeps each object's bounds and the ground columns they cover in step, so that a ray can find it
 * by column. Put files or moves an object, Drop takes it out, and the caller's slot indexes items_
 * in between. Objects outside the grid or over too many columns go to wide_ instead. The column
 * range stored in an item must match where it is filed, since Unfile searches only there.
 */
#include "engine/physics/detail/RayGrid.h"

#include <cmath>

namespace engine::detail {

RaySpan::RaySpan(const btVector3& origin, const btVector3& unitDirection, float length) : reach(length) {
  for (int i = 0; i < 3; ++i) {
    const float d = float(unitDirection[i]);
    from[i] = float(origin[i]);
    direction[i] = d;
    inverse[i] = d == 0.f ? 1e30f : 1.f / d;
  }
}

int RayGrid::Column(float v) {
  // The corner lies at -1024, so v = 20 gives 1044 / 8 = 130.5 and column 130.
  const float c = std::floor((v - kCorner) / kColumn);
  // Outside the grid (or not a number, a body flung to infinity): kept
  // well inside int, and still outside.
  if (!(c >= 0.f)) return -1;
  return c >= float(kSide) ? kSide : int(c);
}

void RayGrid::Put(int& slot, btCollisionObject* object, const btVector3& lo, const btVector3& hi) {
  if (slot < 0) {
    if (!free_.empty()) {
      slot = free_.back();
      free_.pop_back();
      // The reset also clears seen to 0, a value NextStamp never leaves as the current stamp.
      items_[size_t(slot)] = Item{};
    } else {
      slot = int(items_.size());
      items_.emplace_back();
    }
    Item& it = items_[size_t(slot)];
    it.object = object;
    SetBounds(it, lo, hi);
    Range(lo, hi, it.x0, it.z0, it.x1, it.z1);
    File(slot);
    return;
  }
  // Most moves stay within the columns the object was filed in.
  Item& it = items_[size_t(slot)];
  int x0, z0, x1, z1;
  Range(lo, hi, x0, z0, x1, z1);
  SetBounds(it, lo, hi);
  if (x0 == it.x0 && z0 == it.z0 && x1 == it.x1 && z1 == it.z1) return;
  // Must run before the new range is stored, because it looks in the old columns.
  Unfile(slot);
  it.x0 = x0, it.z0 = z0, it.x1 = x1, it.z1 = z1;
  File(slot);
}

void RayGrid::SetBounds(Item& it, const btVector3& lo, const btVector3& hi) {
  for (int i = 0; i < 3; ++i) {
    it.lo[i] = float(lo[i]);
    it.hi[i] = float(hi[i]);
  }
}

void RayGrid::Range(const btVector3& lo, const btVector3& hi, int& x0, int& z0, int& x1, int& z1) {
  x0 = Column(float(lo[0]));
  x1 = Column(float(hi[0]));
  z0 = Column(float(lo[2]));
  z1 = Column(float(hi[2]));
  const bool inside = x0 >= 0 && z0 >= 0 && x1 < kSide && z1 < kSide;
  // A span of 8 by 8 columns is still filed; 9 by 8 makes 72, over the limit of 64, and goes wide.
  if (!inside || (x1 - x0 + 1) * (z1 - z0 + 1) > kMaxColumns) {
    x0 = z0 = 0;
    x1 = z1 = -1;
  }
}

void RayGrid::Drop(int& slot) {
  if (slot < 0) return;
  Unfile(slot);
  items_[size_t(slot)].object = nullptr;
  free_.push_back(slot);
  slot = -1;
}

void RayGrid::File(int slot) {
  const Item& it = items_[size_t(slot)];
  if (it.x1 < it.x0) {
    wide_.push_back(slot);
    return;
  }
  if (columns_.empty()) columns_.resize(size_t(kSide) * kSide);
  for (int z = it.z0; z <= it.z1; ++z)
    for (int x = it.x0; x <= it.x1; ++x) columns_[size_t(z * kSide + x)].push_back(slot);
}

void RayGrid::Unfile(int slot) {
  Item& it = items_[size_t(slot)];
  auto take = [slot](std::vector<int>& list) {
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i] == slot) {
        // Order within a list does not matter, so the last entry fills the gap.
        list[i] = list.back();
        list.pop_back();
        return;
      }
  };
  if (it.x1 < it.x0) {
    take(wide_);
    return;
  }
  for (int z = it.z0; z <= it.z1; ++z)
    for (int x = it.x0; x <= it.x1; ++x) take(columns_[size_t(z * kSide + x)]);
}

void RayGrid::NextStamp() {
  if (++stamp_ != 0) return;
  // Wrapped round: no object may look seen by a walk long gone.
  for (Item& it : items_) it.seen = 0;
  stamp_ = 1;
}

}  // namespace engine::detail
