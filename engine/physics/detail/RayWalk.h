#pragma once
// Engine-internal: a walk of one of the library's bounding-volume trees
// along a ray, nearer boxes first, that never opens a box starting beyond
// the nearest hit found so far. The library's own walk tests every box the
// whole ray crosses and only then narrows; for the city's probes, which
// mostly end on the road a metre below, that is most of the tree.
#include <utility>
#include <vector>

#include "engine/physics/detail/BulletTypes.h"

namespace engine::detail {

struct RaySpan {
  btVector3 from;
  // 1 / direction per axis, the direction of unit length; an axis the ray
  // runs across gets a huge value instead of infinity, so a box face the
  // ray starts on never turns into 0 * inf.
  btVector3 inverse;
  // How far along the ray a hit is still wanted; shrinks as hits come.
  float reach = 0.f;

  RaySpan(const btVector3& origin, const btVector3& unitDirection, float length) : from(origin), reach(length) {
    for (int i = 0; i < 3; ++i) {
      const btScalar d = unitDirection[i];
      inverse[i] = d == btScalar(0) ? btScalar(1e30) : btScalar(1) / d;
    }
  }

  // Where the ray enters the box (0 if it starts inside), or false when it
  // misses it within reach.
  bool Enters(const btDbvtVolume& box, float& at) const {
    float near = 0.f, far = reach;
    for (int i = 0; i < 3; ++i) {
      float t0 = float((box.Mins()[i] - from[i]) * inverse[i]);
      float t1 = float((box.Maxs()[i] - from[i]) * inverse[i]);
      if (t0 > t1) std::swap(t0, t1);
      near = t0 > near ? t0 : near;
      far = t1 < far ? t1 : far;
      if (near > far) return false;
    }
    at = near;
    return true;
  }
};

// Calls leaf(node) for each leaf whose box the ray enters before
// span.reach, nearest entry first as far as the tree's order allows; leaf
// may lower span.reach, which prunes everything beyond it. stack is the
// caller's, kept for its storage.
template <class Leaf>
void WalkRay(const btDbvtNode* root, RaySpan& span, std::vector<std::pair<const btDbvtNode*, float>>& stack,
             Leaf&& leaf) {
  float at = 0.f;
  if (!root || !span.Enters(root->volume, at)) return;
  stack.clear();
  stack.emplace_back(root, at);
  while (!stack.empty()) {
    auto [node, enter] = stack.back();
    stack.pop_back();
    if (enter > span.reach) continue;
    if (node->isleaf()) {
      leaf(node);
      continue;
    }
    float a = 0.f, b = 0.f;
    const bool hitA = span.Enters(node->childs[0]->volume, a);
    const bool hitB = span.Enters(node->childs[1]->volume, b);
    // The nearer child goes on top, so it is opened first.
    if (hitA && hitB) {
      if (a <= b) {
        stack.emplace_back(node->childs[1], b);
        stack.emplace_back(node->childs[0], a);
      } else {
        stack.emplace_back(node->childs[0], a);
        stack.emplace_back(node->childs[1], b);
      }
    } else if (hitA) {
      stack.emplace_back(node->childs[0], a);
    } else if (hitB) {
      stack.emplace_back(node->childs[1], b);
    }
  }
}

}  // namespace engine::detail
