#pragma once
// One checkpoint of a race track: its number along the track (rising in
// the driving direction) and the vehicle kit's path node that stands
// there, whose next node the crossing car heads for.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "kits/vehicles/PathNode.h"

class NodeCounter : public engine::Component {
 public:
  int CheckPointNum = 0;
  engine::Ref<kits::PathNode> node;
};
