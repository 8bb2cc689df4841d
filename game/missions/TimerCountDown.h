#pragma once
// The shooting level's clock on the HUD: counts the level's allowance down
// in game time and ends the level when it runs out.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}

class TimerCountDown : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> timerText;
  float totalTime = 0.f;  // seconds left; the level's allowance before the first frame

  void Start() override;
  void Update() override;
  void UpdateLevelTimer(float totalSeconds);

  bool timedOut() const { return timeOut; }
  // "mm:ss" for a number of seconds: whole minutes, then the rest rounded
  // half to even; a negative time reads 00:00.
  static std::string Format(float totalSeconds);
  // The running clock of the current scene, if it has one.
  static TimerCountDown* Current() { return current_.get(); }

 private:
  bool timeOut = false;
  static inline engine::Ref<TimerCountDown> current_;
};
