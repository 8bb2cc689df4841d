#pragma once
// Sits on the small coin image the count-up spawns; the image's animation
// calls DestroyItem when it has played.
#include "engine/core/Component.h"

class DestroyMoneyItem : public engine::Component {
 public:
  void DestroyItem();
};
