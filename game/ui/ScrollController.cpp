#include "game/ui/ScrollController.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/ui/RectTransform.h"

void ScrollController::Update() {
  if (engine::Input::GetMouseButtonDown(0)) {
    isValueChange = false;
    engine::Log::Info("MouseDonw");
    return;
  }
  // Not while the finger is still on the list: the drag would take the list
  // straight back off the row it snapped to.
  if (isValueChange || !scrollContant || engine::Input::GetMouseButton(0)) return;
  engine::vec2& at = scrollContant->anchoredPosition;
  for (auto it = itemScroll_Posy.rbegin(); it != itemScroll_Posy.rend(); ++it) {
    if (at.y < *it) continue;
    at.y = *it;
    isValueChange = true;
    return;
  }
}

void ScrollController::OnTriggerEnter(engine::Collider& other) {
  engine::Log::Info(other.object().name(), "name");
}
