#pragma once
// A label that types itself: on creation it takes the label's text, empties
// the label and writes the text back a character every 0.06 s of game time
// (a paused game holds the typing).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine::ui {
class Text;
}

class TypeWriter : public engine::Component {
 public:
  static constexpr float kCharacterSeconds = 0.06f;

  engine::Ref<engine::ui::Text> txt;  // the label on this object when unset
  std::string story;

  void Awake() override;

 private:
  engine::Routine PlayText();
};
