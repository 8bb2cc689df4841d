#pragma once
// The race tracker on every racing car. Only what the gameplay controller
// writes exists yet (the checkpoint the car heads for); the race code adds
// the counting and the ranking.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class InfoItem : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> target;  // the point the car heads for
  int postionItem = 0;                      // 1 = leading
  bool isPlayer = false;
  int crossCheckPointCounter = 0;
  float distance = 0.f;
};
