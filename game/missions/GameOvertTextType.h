#pragma once
// A failure message that types itself onto its label, a letter every 0.2 s
// of game time, and two seconds after the last letter restarts the level.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine::ui {
class Text;
}

class GameOvertTextType : public engine::Component {
 public:
  static constexpr float kLetterSeconds = 0.2f;
  static constexpr float kReloadDelay = 2.f;

  engine::Ref<engine::ui::Text> txt;
  std::string story;  // taken from the label on creation

  void Awake() override;
  void LoadLevel();

 private:
  engine::Routine PlayText();
};
