#pragma once
// A list that snaps to set heights: once the player lets the list go, the
// first snap height (from the top of the list down) that the content has
// scrolled to becomes its exact position, once per touch.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class RectTransform;
}

class ScrollController : public engine::Component {
 public:
  engine::Ref<engine::ui::RectTransform> scrollContant;
  std::vector<float> itemScroll_Posy;  // ascending
  bool isValueChange = false;

  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
};
