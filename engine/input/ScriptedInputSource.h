#pragma once
// Plays timed presses from a text file, exactly as a player would press them:
//
//   # comment
//   0.5  down W          key or virtual button goes down
//   1.25 up W
//   2    axis Horizontal -0.5
//   3    click 640 360   left mouse button at window pixels, released next frame
//   4    button btnPause left-clicks the visible, interactable button of that name
//
// TIME is in game seconds; an event fires at the first frame whose game time
// reaches it. KEY is an SDL key name ("W", "Left Shift", "Space"), "Mouse 0"
// .. "Mouse 2", or a virtual button's name ("Jump").
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/input/InputSource.h"

namespace engine {

struct ScriptEvent {
  enum class Kind { Down, Up, Axis, Click, Button };
  float time = 0;
  Kind kind = Kind::Down;
  std::string name;  // key, button, axis or interface button
  float value = 0;   // axis value
  vec2 point{0.f};   // click position
  int line = 0;
};

class ScriptedInputSource : public InputSource {
 public:
  struct ParseResult {
    std::vector<ScriptEvent> events;
    std::string error;  // "line N: ..." on the first bad line, else empty
    bool ok() const { return error.empty(); }
  };
  static ParseResult Parse(std::string_view text);
  // Reads and parses a file; the error names the file on failure.
  static ParseResult ParseFile(const std::string& path);

  explicit ScriptedInputSource(std::vector<ScriptEvent> events);
  void Poll(float frameTime) override;
  bool finished() const { return next_ >= events_.size() && !releaseClick_; }

  // Where a `button NAME` line clicks: the screen point (window pixels) of
  // the visible, interactable interface button of that name, or nothing.
  // The interface service installs it; input knows nothing of canvases.
  using ButtonLocator = std::function<std::optional<vec2>(const std::string& name)>;
  static void SetButtonLocator(ButtonLocator locator);
  // The same lookup, for other sources that click by name (the bot).
  static std::optional<vec2> LocateButton(const std::string& name);

 private:
  void Click(vec2 point);

  std::vector<ScriptEvent> events_;  // sorted by time, stable
  size_t next_ = 0;
  bool releaseClick_ = false;
};

}  // namespace engine
