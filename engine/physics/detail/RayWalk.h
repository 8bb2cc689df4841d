#pragma once
// Engine-internal: a walk of one of the library's bounding-volume trees
// along a ray, nearer boxes first, that never opens a box starting beyond
// the nearest hit found so far. The library's own walk tests every box the
// whole ray crosses and only then narrows; for the city's probes, which
// mostly end on the road a metre below, that is most of the tree.
#include <vector>

#include "engine/physics/detail/BulletTypes.h"

namespace engine::detail {

struct RaySpan {
  float from[3];
  // 1 / direction per axis, the direction of unit length; an axis the ray
  // runs across gets a huge value instead of infinity, so a box face the
  // ray starts on never turns into 0 * inf.
  float inverse[3];
  // Per axis, whether the ray runs toward lower values: which of a box's
  // two faces it meets first, without comparing.
  bool negative[3];
  // How far along the ray a hit is still wanted; shrinks as hits come.
  float reach = 0.f;

  RaySpan(const btVector3& origin, const btVector3& unitDirection, float length) : reach(length) {
    for (int i = 0; i < 3; ++i) {
      const float d = float(unitDirection[i]);
      from[i] = float(origin[i]);
      inverse[i] = d == 0.f ? 1e30f : 1.f / d;
      negative[i] = d < 0.f;
    }
  }

  // Where the ray enters the box (0 if it starts inside), or false when it
  // misses it within reach.
  bool Enters(const btDbvtVolume& box, float& at) const {
    const btVector3& lo = box.Mins();
    const btVector3& hi = box.Maxs();
    float near = 0.f, far = reach;
    for (int i = 0; i < 3; ++i) {
      const float first = float(negative[i] ? hi[i] : lo[i]);
      const float last = float(negative[i] ? lo[i] : hi[i]);
      const float t0 = (first - from[i]) * inverse[i];
      const float t1 = (last - from[i]) * inverse[i];
      near = t0 > near ? t0 : near;
      far = t1 < far ? t1 : far;
    }
    at = near;
    return near <= far;
  }
};

// A box still to open and where the ray enters it.
struct RayStop {
  const btDbvtNode* node;
  float enter;
};

// Calls leaf(node) for each leaf whose box the ray enters before
// span.reach, nearest entry first as far as the tree's order allows; leaf
// may lower span.reach, which prunes everything beyond it. stack is the
// caller's, kept for its storage.
template <class Leaf>
void WalkRay(const btDbvtNode* root, RaySpan& span, std::vector<RayStop>& stack, Leaf&& leaf) {
  float at = 0.f;
  if (!root || !span.Enters(root->volume, at)) return;
  // A walk holds at most one box per level of the tree, and one more.
  if (stack.size() < 64) stack.resize(64);
  RayStop* top = stack.data();
  size_t size = 0;
  top[size++] = {root, at};
  while (size > 0) {
    const RayStop stop = top[--size];
    if (stop.enter > span.reach) continue;
    const btDbvtNode* node = stop.node;
    if (node->isleaf()) {
      leaf(node);
      continue;
    }
    if (size + 2 > stack.size()) {
      stack.resize(stack.size() * 2);
      top = stack.data();
    }
    float a = 0.f, b = 0.f;
    const bool hitA = span.Enters(node->childs[0]->volume, a);
    const bool hitB = span.Enters(node->childs[1]->volume, b);
    // The nearer child goes on top, so it is opened first.
    if (hitA && hitB) {
      const bool aFirst = a <= b;
      top[size++] = aFirst ? RayStop{node->childs[1], b} : RayStop{node->childs[0], a};
      top[size++] = aFirst ? RayStop{node->childs[0], a} : RayStop{node->childs[1], b};
    } else if (hitA) {
      top[size++] = {node->childs[0], a};
    } else if (hitB) {
      top[size++] = {node->childs[1], b};
    }
  }
}

}  // namespace engine::detail
