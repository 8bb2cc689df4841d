#pragma once
// Hands each checkpoint of a track the path node that stands at it, entry
// by entry, so content can lay the two lists out side by side.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace kits {
class PathNode;
}
class NodeCounter;

class NodeAssigneHandler : public engine::Component {
 public:
  std::vector<engine::Ref<kits::PathNode>> nodes;
  std::vector<engine::Ref<NodeCounter>> nodeCounters;  // at least as long as nodes

  void Start() override;
};
