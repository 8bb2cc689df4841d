#pragma once
// A panel's way back. While the panel shows and is the top-most one with a
// way back (the last in draw order), "Cancel" (Escape on the keyboard, B on
// the pad) presses its button, as a click on it would. Only a panel that
// already showed before the press goes back: the press that opens a panel
// never closes it again in the same frame.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace engine::ui {

class BackAction : public Component {
 public:
  // The button pressed; a hidden or non-interactable one presses nothing.
  Ref<Button> button;
  // While this answers true the panel keeps its place on top but goes
  // nowhere: a rebinding waiting for its key takes Escape and B as keys.
  std::function<bool()> holds;
};

}  // namespace engine::ui
