/*
 * Takes the allowance from GlobalConstant::totalTime at start, subtracts each frame's time from it
 * and raises the shared game-over flag once it is used up.
 */
#include "game/missions/TimerCountDown.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalConstant.h"

std::string TimerCountDown::Format(float totalSeconds) {
  // Written as a negated test so that NaN, which fails every comparison, also becomes 0.
  if (!(totalSeconds > 0.f)) totalSeconds = 0.f;
  int minutes = int(std::floor(totalSeconds / 60.f));
  // nearbyint follows the default rounding mode: halves go to the even side.
  int seconds = int(std::nearbyint(std::fmod(totalSeconds, 60.f)));
  // Rounding can fill the minute: 119.7 gives 1 minute and 59.7 seconds, which rounds to 60 and is
  // carried to read 02:00.
  if (seconds == 60) {
    seconds = 0;
    ++minutes;
  }
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
  return text;
}

void TimerCountDown::Start() {
  current_ = this;
  totalTime = GlobalConstant::totalTime;
  UpdateLevelTimer(totalTime);
}

void TimerCountDown::Update() {
  if (timeOut) return;
  // An allowance of zero or less skips the countdown and times out on the first update.
  if (totalTime > 0.f) {
    totalTime -= engine::Time::deltaTime();
    UpdateLevelTimer(totalTime);
    if (totalTime > 0.f) return;
  }
  timeOut = true;
  GlobalConstant::isGameOver = true;
}

void TimerCountDown::UpdateLevelTimer(float totalSeconds) {
  if (timerText) timerText->text = Format(totalSeconds);
}
