#pragma once
// A click target: press and release over the same button calls every
// handler bound to it. The image on the same object shows its state
// (normal, hovered, pressed, disabled) as a colour tint.
#include <functional>
#include <string>

#include "engine/ui/UiElement.h"

namespace engine::ui {

class Button : public Selectable {
 public:
  // Bound by the scene; any of them may be empty.
  std::function<void()> onClick;
  // Called with the button's object name, for one handler that serves many buttons.
  std::function<void(const std::string& name)> onClickName;
  // Called with clickArgument, for numbered buttons (level 3, gun 2).
  std::function<void(int)> onClickInt;
  int clickArgument = 0;

  Color normalColor = Colors::White;
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1.f};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  Color currentTint() const;
  // Calls the handlers as a click would; not gated by interactable.
  void Click();

  void OnPointerUp(vec2 p, bool overSelf) override;
  bool passesDragToScroll() const override { return true; }
};

}  // namespace engine::ui
