#pragma once
// A switch of the menu's settings panel for one desktop setting: its button
// flips the setting (written to the settings file at once) and its caption
// reads "LABEL: ON" or "LABEL: OFF", following the setting every frame, so
// an F11 pressed in the menu shows too.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class DesktopToggle : public engine::Component {
 public:
  enum class Setting { PauseOnFocusLoss, Fullscreen };
  Setting setting = Setting::PauseOnFocusLoss;
  std::string label;
  engine::Ref<engine::ui::Text> caption;

  // Hooks the button on this object.
  void Awake() override;
  // The caption is right from the first frame the panel shows.
  void OnEnable() override { Update(); }
  void Update() override;

  bool value() const;
  void Flip();
};
