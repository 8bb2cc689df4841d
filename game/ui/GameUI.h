#pragma once
// The in-game HUD of the current gameplay scene, reached through Instance.
// Other parts of the game write the few elements listed here directly (the
// car-radio buttons, the target count); the HUD's own behaviour lives with it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

class GameUI : public engine::Component {
 public:
  // The vehicle panel's music buttons, swapped by the car radio.
  struct VehicleUI {
    engine::Ref<engine::SceneObject> musicOnbtn;
    engine::Ref<engine::SceneObject> musicOffbtn;
    engine::Ref<engine::SceneObject> musicPannel;
  };
  VehicleUI vehicleUI;
  // The shooting levels' target count, written by the gameplay controller.
  engine::Ref<engine::ui::Text> targetKill;
  // The panels' labels other parts refresh; the HUD owns the rest of them.
  struct Panels {
    engine::Ref<engine::ui::Text> money;  // the coin balance, decimal, after every change
  };
  Panels panels;

  static inline engine::Ref<GameUI> Instance;

  void Awake() override { Instance = this; }
};
