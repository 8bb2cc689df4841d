#pragma once
// The bot's hands: everything the autoplay bot does goes through the input
// layer as a player's keyboard, mouse and stick would. Keys are held or
// tapped, axes are pushed like a stick (fed only when they change, so a
// recording stays small), and interface buttons are clicked where they show.
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/core/Mathf.h"

namespace app {

class BotHands {
 public:
  // Start of a poll: lets go of last poll's taps and click.
  void BeginPoll();
  void Hold(const std::string& key, bool down);
  // Down now, up a few polls later: long enough for a physics step that
  // reads the key as held to see it, short enough to be one press.
  void Tap(const std::string& key, int polls = 4);
  // Stick-like: -1 .. 1, held until changed.
  void Axis(const std::string& name, float value);
  // Clicks the visible, interactable button of that name; false if none.
  bool Click(const std::string& name);
  static bool Visible(const std::string& name);
  void ClickAt(engine::vec2 point);
  // Lets go of every held key and centres every axis.
  void ReleaseEverything();
  bool held(const std::string& key) const { return held_.count(key) != 0; }

 private:
  std::set<std::string> held_;
  std::map<std::string, int> tapped_;  // polls left down
  std::map<std::string, float> axes_;
  bool clickDown_ = false;
};

}  // namespace app
