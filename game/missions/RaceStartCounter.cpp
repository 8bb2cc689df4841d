/*
 * Runs the race start as a coroutine followed by a delayed call: Countdown ticks in one-second
 * waits, enables the rivals and schedules Go, which makes the player's body non-kinematic.
 */
#include "game/missions/RaceStartCounter.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "kits/vehicles/VehicleDrive.h"

void RaceStartCounter::Start() { StartCoroutine(Countdown(3.f)); }

engine::Routine RaceStartCounter::Countdown(float seconds) {
  timeCounter = seconds;
  while (timeCounter > 0.f) {
    co_await engine::WaitSeconds{1.f};
    // Counting from 3, the label is set to 2, 1 and 0; until the first second has passed it keeps
    // the text it came with.
    timeCounter -= 1.f;
    if (CounterText) CounterText->text = std::to_string(int(timeCounter));
  }
  // "GO" replaces the "0" in the same frame, so the zero is never seen.
  for (const auto& drive : aiCars)
    if (drive) drive->SetEnabled(true);
  if (CounterText) CounterText->text = "GO";
  Invoke<&RaceStartCounter::Go>(0.5f);
}

void RaceStartCounter::Go() {
  if (goSound) goSound->Play();
  if (CounterText) CounterText->object().SetActive(false);
  GameController* gc = GameController::Instance.get();
  if (!gc || !gc->MainPlayer) return;
  if (auto* body = gc->MainPlayer->GetComponent<engine::RigidBody>()) body->isKinematic = false;
}
