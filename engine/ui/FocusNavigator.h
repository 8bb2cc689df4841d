#pragma once
// Playing the interface without a pointer: the arrow keys, the d-pad or the
// stick ("UiUp", "UiDown", "UiLeft", "UiRight") move a highlight between
// the buttons that can be pressed, and "Submit" (Return, pad A) presses the
// highlighted one. The highlight appears with the first move, so Return or
// Space never press a button the player has not picked, and it goes when
// the mouse moves (the pointer's hover takes over).
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTypes.h"

namespace engine::ui {

class FocusNavigator {
 public:
  struct Candidate {
    Button* button;
    Rect rect;  // where it shows, screen pixels
  };
  // Once a frame, with the buttons that can be reached now. Returns the
  // button to click this frame (Submit on the highlight), if any.
  Button* Update(const std::vector<Candidate>& candidates);
  // The highlighted button, if it is still among the candidates.
  Button* focused() const { return focused_.get(); }
  const Rect& focusedRect() const { return rect_; }
  void Clear() { focused_.reset(); }

 private:
  Ref<Button> focused_;
  Rect rect_;
};

}  // namespace engine::ui
