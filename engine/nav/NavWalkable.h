#pragma once
// Marks the static colliders of an object (and its children) as floor the
// crowd may walk on: streets, sidewalks, parks. Colliders without it still
// block, so a building's roof never becomes somewhere to stand.
#include "engine/core/Component.h"

namespace engine {

class NavWalkable : public Component {
 public:
  int area = 0;  // 0..15; agents choose the areas they use by mask
};

}  // namespace engine
