#include "engine/physics/detail/RayBox.h"

#include <cmath>
#include <utility>

namespace engine::detail {

bool RayEntersBox(const btVector3& halfExtents, const btTransform& pose, const btVector3& from, const btVector3& to,
                  btScalar& fraction, btVector3& normal) {
  // In the box's own frame the faces are slabs between -h and +h on each
  // axis; the segment is in the box between the latest slab entry and the
  // earliest exit.
  const btVector3 a = pose.invXform(from);
  const btVector3 d = pose.invXform(to) - a;
  btScalar enter = 0, leave = 1;
  int axis = -1;
  btScalar side = 0;
  for (int i = 0; i < 3; ++i) {
    const btScalar h = halfExtents[i];
    if (std::abs(d[i]) < btScalar(1e-12)) {
      if (a[i] < -h || a[i] > h) return false;
      continue;
    }
    btScalar t0 = (-h - a[i]) / d[i], t1 = (h - a[i]) / d[i];
    btScalar s = -1;
    if (t0 > t1) {
      std::swap(t0, t1);
      s = 1;
    }
    if (t0 > enter) {
      enter = t0;
      axis = i;
      side = s;
    }
    if (t1 < leave) leave = t1;
    if (enter > leave) return false;
  }
  if (axis < 0) return false;  // it starts inside
  btVector3 local(0, 0, 0);
  local[axis] = side;
  fraction = enter;
  normal = pose.getBasis() * local;
  return true;
}

}  // namespace engine::detail
