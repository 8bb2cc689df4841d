/*
 * Turns the bot's wishes into input events, feeding only changes of state. The held set, the tap
 * counters and the last axis values are its memory of what it has fed, and Hold, Tap and Axis
 * check them first. BeginPoll has to run before the poll's other calls, since it ends the earlier
 * click and counts down the taps.
 */
#include "app/BotHands.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/input/ScriptedInputSource.h"

namespace app {

void BotHands::BeginPoll() {
  if (clickDown_) engine::Input::FeedMouseButton(0, false), clickDown_ = false;
  for (auto it = tapped_.begin(); it != tapped_.end();) {
    // With the default count of 4, the fourth BeginPoll after the tap reaches 0 and lets the key
    // up, unless Hold wants it down by then.
    if (--it->second > 0) {
      ++it;
      continue;
    }
    if (!held_.count(it->first)) engine::Input::FeedKey(it->first, false);
    it = tapped_.erase(it);
  }
}

void BotHands::Hold(const std::string& key, bool down) {
  if (down == (held_.count(key) != 0)) return;
  if (down)
    held_.insert(key);
  else
    held_.erase(key);
  // A tapped key is already down, so only the wish is recorded; BeginPoll reads it when the tap
  // runs out.
  if (!tapped_.count(key)) engine::Input::FeedKey(key, down);
}

void BotHands::Tap(const std::string& key, int polls) {
  if (held_.count(key) || tapped_.count(key)) return;
  engine::Input::FeedKey(key, true);
  tapped_[key] = polls;
}

void BotHands::Axis(const std::string& name, float value) {
  value = std::clamp(value, -1.f, 1.f);
  auto it = axes_.find(name);
  if (it != axes_.end() && it->second == value) return;
  axes_[name] = value;
  engine::Input::FeedAxis(name, value);
}

bool BotHands::Visible(const std::string& name) {
  return engine::ScriptedInputSource::LocateButton(name).has_value();
}

bool BotHands::Click(const std::string& name) {
  if (clickDown_) return false;  // one click at a time, as a hand clicks
  std::optional<engine::vec2> at = engine::ScriptedInputSource::LocateButton(name);
  if (!at) return false;
  engine::Input::Notify({engine::InputEvent::Kind::Note, "button " + name, false, {}, {}, 0.f});
  ClickAt(*at);
  return true;
}

void BotHands::ClickAt(engine::vec2 point) {
  engine::Input::FeedMouseMove(point, engine::vec2(0.f));  // a jump, not a look
  engine::Input::FeedMouseButton(0, true);
  clickDown_ = true;
}

void BotHands::ReleaseEverything() {
  for (const std::string& key : held_)
    if (!tapped_.count(key)) engine::Input::FeedKey(key, false);
  held_.clear();
  for (const auto& [key, left] : tapped_) engine::Input::FeedKey(key, false);
  tapped_.clear();
  for (auto& [name, value] : axes_)
    if (value != 0.f) engine::Input::FeedAxis(name, 0.f), value = 0.f;
}

}  // namespace app
