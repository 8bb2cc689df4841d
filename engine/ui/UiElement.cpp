/*
 * Gives an element its screen rectangle through the RectTransform on the same object, looked up on
 * each call rather than stored.
 */
#include "engine/ui/UiElement.h"

#include <cassert>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform& UiElement::rectTransform() const {
  auto* r = object().GetComponent<RectTransform>();
  assert(r && "an interface element needs a RectTransform on its object");
  return *r;
}

Rect UiElement::screenRect() const { return rectTransform().screenRect(); }

}  // namespace engine::ui
