/*
 * Turns a text script into a time-sorted list of events and replays them through Input's Feed
 * calls. ParseFile hands a file's text to Parse, which stops at the first bad line and then
 * returns an error with no events. The constructor takes the events, and each Poll feeds those
 * whose time has come, moving next_ forward only. A click spans two polls: one feeds the press,
 * and releaseClick_ makes the next feed the release. The button locator is shared by all sources,
 * and named buttons cannot be found until it is set.
 */
#include "engine/input/ScriptedInputSource.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/TextEscape.h"
#include "engine/input/Input.h"
#include "engine/input/KeyNames.h"

namespace engine {
namespace {

ScriptedInputSource::ButtonLocator g_locator;

// The casts matter because std::isspace is undefined for negative values, which UTF-8 bytes can be
// where char is signed.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace((unsigned char)s.front())) s.remove_prefix(1);
  while (!s.empty() && std::isspace((unsigned char)s.back())) s.remove_suffix(1);
  return s;
}

// Cuts the first word off s and leaves s trimmed at both ends, so the remainder can be used whole
// as a name with spaces in it. An empty result means nothing was left.
std::string_view NextWord(std::string_view& s) {
  s = Trim(s);
  size_t end = 0;
  while (end < s.size() && !std::isspace((unsigned char)s[end])) ++end;
  std::string_view word = s.substr(0, end);
  s = Trim(s.substr(end));
  return word;
}

// Plain decimal numbers only, as the command line takes them: no
// hexadecimal floats, no "inf", nothing around the number.
bool ParseFloat(std::string_view text, float& out) {
  if (text.empty()) return false;
  double v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
  // "0x10" fails because parsing stops at the x, before the end of the text. from_chars does
  // accept "inf" and "nan", hence the finite checks; the second one rejects a value such as 1e39,
  // which fits a double but not a float. On failure out keeps its old value.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v) || !std::isfinite(float(v)))
    return false;
  out = float(v);
  return true;
}

std::string Quoted(std::string_view s) { return "\"" + EscapeControl(s) + "\""; }

// A key name as Input will see it: virtual buttons and mouse buttons by
// their own names, keys by SDL's canonical spelling.
std::optional<std::string> ResolveKey(std::string_view name) {
  // Buttons are looked up while parsing, so a virtual button has to be bound before a script
  // naming it is parsed; otherwise the name must pass as a mouse button or an SDL key.
  if (Input::IsButton(name)) return std::string(name);
  if (name == "Mouse 0" || name == "Mouse 1" || name == "Mouse 2") return std::string(name);
  return CanonicalKeyName(name);
}

}  // namespace

ScriptedInputSource::ParseResult ScriptedInputSource::Parse(std::string_view text) {
  ParseResult r;
  int lineNo = 0;
  size_t pos = 0;
  // Editors on some systems start UTF-8 files with a byte-order mark.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  auto fail = [&](const std::string& why) {
    r.error = "line " + std::to_string(lineNo) + ": " + why;
    r.events.clear();
    return r;
  };
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    // Counted before blank and comment lines are skipped, so the number in an error matches the
    // line in the file.
    ++lineNo;
    if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    line = Trim(line);
    if (line.empty()) continue;

    ScriptEvent e;
    e.line = lineNo;
    std::string_view rest = line;
    std::string_view timeWord = NextWord(rest);
    if (!ParseFloat(timeWord, e.time) || e.time < 0)
      return fail(Quoted(timeWord) + " is not a time in seconds");
    std::string_view verb = NextWord(rest);
    if (verb == "down" || verb == "up") {
      e.kind = verb == "down" ? ScriptEvent::Kind::Down : ScriptEvent::Kind::Up;
      if (rest.empty()) return fail(EscapeControl(verb) + " needs a key or button name");
      auto key = ResolveKey(rest);
      if (!key) return fail("unknown key or button " + Quoted(rest));
      e.name = *key;
    } else if (verb == "axis") {
      // The value is what follows the last blank, since axis names may contain spaces: "Mouse X
      // 0.5" splits into "Mouse X" and 0.5.
      size_t split = rest.find_last_of(" \t");
      if (split == std::string_view::npos) return fail("axis needs a name and a value");
      e.kind = ScriptEvent::Kind::Axis;
      e.name = std::string(Trim(rest.substr(0, split)));
      std::string_view valueWord = Trim(rest.substr(split + 1));
      if (!ParseFloat(valueWord, e.value) || e.value < -1.f || e.value > 1.f)
        return fail("axis value " + Quoted(valueWord) + " is not a number from -1 to 1");
    } else if (verb == "click") {
      e.kind = ScriptEvent::Kind::Click;
      std::string_view xs = NextWord(rest), ys = NextWord(rest);
      if (!ParseFloat(xs, e.point.x) || !ParseFloat(ys, e.point.y) || !rest.empty())
        return fail("click needs two pixel coordinates, X and Y");
    } else if (verb == "button") {
      e.kind = ScriptEvent::Kind::Button;
      if (rest.empty()) return fail("button needs the name of an interface button");
      e.name = std::string(rest);
    } else if (verb.empty()) {
      return fail("missing an event after the time (down, up, axis, click or button)");
    } else {
      return fail("unknown event " + Quoted(verb) + " (down, up, axis, click or button)");
    }
    r.events.push_back(std::move(e));
  }
  // Stable, so lines with equal times fire in the order they were written, such as a down and an
  // up at the same moment.
  std::stable_sort(r.events.begin(), r.events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.time < b.time; });
  return r;
}

ScriptedInputSource::ParseResult ScriptedInputSource::ParseFile(const std::string& path) {
  std::error_code ec;
  // A folder opens as a stream that reads nothing: an empty script, silently.
  if (std::filesystem::is_directory(path, ec)) {
    ParseResult r;
    r.error = "input script " + Quoted(path) + " is a folder, not a file";
    return r;
  }
  // Binary mode leaves Windows line endings in the text; Parse trims the trailing carriage return
  // as white space.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    ParseResult r;
    r.error = "cannot read input script " + Quoted(path);
    return r;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  ParseResult r = Parse(buffer.str());
  if (!r.ok()) r.error = "input script " + Quoted(path) + ", " + r.error;
  return r;
}

ScriptedInputSource::ScriptedInputSource(std::vector<ScriptEvent> events) : events_(std::move(events)) {
  // Sorted here too, because events may come from elsewhere than Parse and Poll stops at the first
  // one that is not yet due.
  std::stable_sort(events_.begin(), events_.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.time < b.time; });
}

void ScriptedInputSource::Click(vec2 point) {
  // The move goes first so that the press lands at the new point rather than where the pointer was
  // before.
  Input::FeedMouseMove(point, vec2(0.f));  // a jump, not a drag: no look motion
  Input::FeedMouseButton(0, true);
  releaseClick_ = true;
}

void ScriptedInputSource::SetButtonLocator(ButtonLocator locator) { g_locator = std::move(locator); }

std::optional<vec2> ScriptedInputSource::LocateButton(const std::string& name) {
  return g_locator ? g_locator(name) : std::nullopt;
}

void ScriptedInputSource::Poll(float frameTime) {
  // Released before any new event is fed, so a click due in this poll starts from a button that is
  // up.
  if (releaseClick_) {
    Input::FeedMouseButton(0, false);
    releaseClick_ = false;
  }
  // A little slack so "1.0" fires on the frame whose float time is 0.99999.
  const float now = frameTime + 1e-4f;
  for (; next_ < events_.size() && events_[next_].time <= now; ++next_) {
    const ScriptEvent& e = events_[next_];
    switch (e.kind) {
      case ScriptEvent::Kind::Down:
      case ScriptEvent::Kind::Up: {
        bool down = e.kind == ScriptEvent::Kind::Down;
        // Mouse buttons have their own feed, which takes the number in the last character: "Mouse
        // 2" gives 2.
        if (e.name.rfind("Mouse ", 0) == 0)
          Input::FeedMouseButton(e.name.back() - '0', down);
        else
          Input::FeedKey(e.name, down);
        break;
      }
      case ScriptEvent::Kind::Axis:
        Input::FeedAxis(e.name, e.value);
        break;
      case ScriptEvent::Kind::Click:
        Click(e.point);
        break;
      case ScriptEvent::Kind::Button: {
        Input::Notify({InputEvent::Kind::Note, "button " + e.name, false, {}, {}, 0.f});
        std::optional<vec2> at = g_locator ? g_locator(e.name) : std::nullopt;
        // The lookup happens once, when the event fires. If the button isn't visible by then, the
        // event is logged and passed over, not retried.
        if (at)
          Click(*at);
        else
          Log::Info("input script line ", e.line, ": no visible button \"", e.name, "\" to click");
        break;
      }
    }
  }
}

}  // namespace engine
