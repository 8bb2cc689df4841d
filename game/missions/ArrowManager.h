#pragma once
// The guidance arrow on the hero. Only its objective exists yet: the
// gameplay controller and the guide points set it; the turning arrow and
// its frame update come with the mission objectives.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class ArrowManager : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> target;  // the objective the arrow points at
  engine::Ref<engine::SceneObject> arrow;   // the arrow model that turns

  void BagOn() {}
  void BagOf() {}
};
