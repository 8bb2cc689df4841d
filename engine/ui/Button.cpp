#include "engine/ui/Button.h"

#include "engine/core/SceneObject.h"

namespace engine::ui {

Color Button::currentTint() const {
  if (!interactable) return disabledColor;
  if (isPressed() && isHovered()) return pressedColor;
  if (isHovered()) return highlightedColor;
  return normalColor;
}

void Button::Click() {
  // Copies: a handler may rebind the button or destroy its object.
  const std::string name = object().name();
  const int arg = clickArgument;
  auto a = onClick;
  auto b = onClickName;
  auto c = onClickInt;
  if (a) a();
  if (b) b(name);
  if (c) c(arg);
}

void Button::OnPointerUp(vec2, bool overSelf) {
  if (overSelf && interactable) Click();
}

}  // namespace engine::ui
