#pragma once
// The menu's controls page: every action with its key and pad control, a
// press on a row waits for the next key or pad button and binds it, a reset
// puts the defaults back, and the look sensitivity and invert-Y settings.
// Everything it changes goes through engine::Controls, which writes the
// player's controls file at once.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Slider;
class Text;
}  // namespace engine::ui

class ControlsPanel : public engine::Component {
 public:
  struct Row {
    std::string action;
    engine::Ref<engine::ui::Text> caption;  // "Jump   Space | Pad A"
  };
  // Filled by the scene, one per listed action.
  std::vector<Row> rows;
  engine::Ref<engine::ui::Text> prompt;         // what the panel waits for
  engine::Ref<engine::ui::Slider> sensitivity;  // the look speed, 0.1 .. 3
  engine::Ref<engine::ui::Text> invertCaption;

  // A row's button: wait for the key or pad button to bind to `action`.
  void BeginRebind(const std::string& action);
  void ResetToDefaults();
  void ToggleInvertY();
  void SensitivityChanged(float value);
  // The action waiting for its new binding; empty when none.
  const std::string& waitingFor() const { return waiting_; }

  // Shows the current bindings each time the page opens.
  void OnEnable() override;
  // Listens for the key while one is awaited.
  void Update() override;

  static std::string RowText(const std::string& action);

 private:
  void Refresh();
  std::string waiting_;
  long long boundOnFrame_ = -1;
};
