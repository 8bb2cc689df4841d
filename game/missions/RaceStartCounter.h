#pragma once
// The race's start: a three-second countdown on the race HUD, the rivals
// switched on at "GO" and the player's car let go half a second later,
// with the start sound. It lives in the race HUD group, which the gameplay
// controller shows one second into the race, so the count begins then.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioSource;
namespace ui {
class Text;
}
}  // namespace engine
namespace kits {
class VehicleDrive;
}

class RaceStartCounter : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> CounterText;
  std::vector<engine::Ref<kits::VehicleDrive>> aiCars;  // the rivals' drives, on at "GO"
  float timeCounter = 3.f;
  engine::Ref<engine::AudioSource> goSound;

  void Start() override;
  // The end of the count: the start sound, the label away, the player's car free.
  void Go();

 private:
  engine::Routine Countdown(float seconds);
};
