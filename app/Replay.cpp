/*
 * Writes a run's input to a line-based text file, reads such a file back and feeds it to the game.
 * ReplayRecorder::Open writes the start lines; events heard then wait in pending_ until
 * EndFrameInput puts them under a frame line with its time step. ReadReplay rebuilds that
 * structure and stops at the first bad line with an error naming it. FeedReplayFrame passes one
 * frame's events on in recorded order. The words and the order of numbers in ReplayEventLine and
 * ReadReplay must stay in step, or recordings no longer load.
 */
#include "app/Replay.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/TextEscape.h"
#include "engine/input/Input.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiService.h"

namespace app {
namespace {

using engine::InputEvent;
using Kind = InputEvent::Kind;

// Nine significant digits bring a float back bit for bit.
std::string Num(float v) {
  // The longest results, such as -1.17549435e-38, take 15 characters, well within the buffer.
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.9g", double(v));
  return buf;
}

// Takes the whole next word or fails: 1.5x, nan and inf are refused, and out then keeps its old
// value. from_chars reads a point as the decimal mark whatever the locale.
bool Float(std::istringstream& in, float& out) {
  std::string word;
  if (!(in >> word)) return false;
  double v = 0;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v, std::chars_format::general);
  if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(v)) return false;
  out = float(v);
  return true;
}

// The whole word must be the number: 12abc, 1.5 or a value too large for long long fails.
bool Int(std::istringstream& in, long long& out) {
  std::string word;
  if (!(in >> word)) return false;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
  return ec == std::errc() && end == word.data() + word.size();
}

// The rest of the line after one space: names may hold spaces ("Left Shift").
std::string Rest(std::istringstream& in) {
  std::string rest;
  std::getline(in, rest);
  // Only the one separating space goes, so a name that itself begins with a space survives.
  if (!rest.empty() && rest.front() == ' ') rest.erase(0, 1);
  return rest;
}

}  // namespace

// Gives one event as one line, without its newline. The name comes last because ReadReplay takes
// everything after the numbers as the name: pressing Left Shift becomes "key 1 Left Shift".
std::string ReplayEventLine(const InputEvent& e) {
  switch (e.kind) {
    case Kind::Key:
      return std::string("key ") + (e.down ? "1 " : "0 ") + e.name;
    case Kind::MouseMove:
      return "move " + Num(e.position.x) + " " + Num(e.position.y) + " " + Num(e.delta.x) + " " +
             Num(e.delta.y);
    case Kind::MouseButton:
      return "mouse " + std::to_string(int(e.value)) + (e.down ? " 1" : " 0");
    case Kind::Axis:
      return "axis " + Num(e.value) + " " + e.name;
    case Kind::Wheel:
      return "wheel " + Num(e.delta.x) + " " + Num(e.delta.y);
    case Kind::Focus:
      return std::string("focus ") + (e.down ? "1" : "0");
    case Kind::Screen:
      return "size " + std::to_string(int(e.position.x)) + " " + std::to_string(int(e.position.y));
    case Kind::Note:
      return "note " + e.name;
  }
  // Reached only by a kind outside the cases above; playback ignores notes, so the file stays
  // readable.
  return "note ?";
}

ReplayReadResult ReadReplay(const std::string& path) {
  ReplayReadResult r;
  std::ifstream file(path, std::ios::binary);
  std::error_code ec;
  // On Linux a directory can open as a stream without an error, so it is checked for separately;
  // the error_code overload keeps that check from throwing.
  if (!file || std::filesystem::is_directory(path, ec)) {
    r.error = "cannot read replay \"" + engine::EscapeControl(path) + "\"";
    return r;
  }
  std::string line;
  int lineNo = 0;
  // Clears what was read so far, so an error never comes with half a replay.
  auto fail = [&](const std::string& why) {
    r.error = "replay \"" + engine::EscapeControl(path) + "\", line " + std::to_string(lineNo) + ": " + why;
    r.replay = {};
    return r;
  };
  ReplayStart& s = r.replay.start;
  while (std::getline(file, line)) {
    ++lineNo;
    // getline leaves the carriage return of a file with Windows line ends, which would spoil the
    // header match and the names.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The header must be the very first line; even a comment or blank line above it is refused.
    if (lineNo == 1) {
      if (line != "citybound-replay 1")
        return fail("not a citybound replay (it starts \"citybound-replay 1\")");
      continue;
    }
    if (line.empty() || line[0] == '#') continue;
    std::istringstream in(line);
    std::string word;
    in >> word;
    long long n = 0, m = 0;
    InputEvent e;
    // Taken before this line is handled: input lines are refused until a frame line has opened a
    // frame to hold them.
    const bool framed = !r.replay.frames.empty();
    if (word == "seed") {
      std::string v;
      in >> v;
      // A dash leaves the optional unset, which is not the same as seed 0.
      if (v != "-") {
        uint64_t seed = 0;
        auto [end, err] = std::from_chars(v.data(), v.data() + v.size(), seed);
        if (err != std::errc() || end != v.data() + v.size()) return fail("seed wants a whole number or -");
        s.seed = seed;
      }
    } else if (word == "scene") {
      s.scene = Rest(in);
      if (s.scene.empty()) return fail("scene needs a name");
    } else if (word == "mode" || word == "level") {
      std::string v;
      in >> v;
      if (v != "-") {
        std::istringstream num(v);
        if (!Int(num, n) || n < 0 || n > 1000000) return fail(word + " wants a number or -");
        (word == "mode" ? s.mode : s.level) = int(n);
      }
    } else if (word == "touch" || word == "ads") {
      if (!Int(in, n) || (n != 0 && n != 1)) return fail(word + " wants 0 or 1");
      (word == "touch" ? s.touch : s.ads) = n == 1;
    } else if (word == "screen") {
      if (!Int(in, n) || !Int(in, m) || n < 1 || m < 1 || n > 65536 || m > 65536)
        return fail("screen wants W H");
      s.screenWidth = int(n), s.screenHeight = int(m);
    } else if (word == "clock") {
      if (!Int(in, n)) return fail("clock wants seconds since 1970");
      s.clock = n;
    } else if (word == "frame") {
      ReplayFrame f;
      if (!Float(in, f.dt) || f.dt < 0) return fail("frame wants its time step in seconds");
      r.replay.frames.push_back(std::move(f));
    } else if (!framed) {
      return fail("\"" + engine::EscapeControl(word) + "\" before the first frame");
    } else if (word == "key") {
      if (!Int(in, n) || (n != 0 && n != 1)) return fail("key wants 0 or 1 and a name");
      e.kind = Kind::Key, e.down = n == 1, e.name = Rest(in);
      if (e.name.empty()) return fail("key wants a name");
    } else if (word == "move") {
      e.kind = Kind::MouseMove;
      if (!Float(in, e.position.x) || !Float(in, e.position.y) || !Float(in, e.delta.x) ||
          !Float(in, e.delta.y))
        return fail("move wants X Y DX DY");
    } else if (word == "mouse") {
      // The button travels in value as a float; 0 to 2 are accepted, and FeedReplayFrame turns it
      // back into an int.
      if (!Int(in, n) || !Int(in, m) || n < 0 || n > 2 || (m != 0 && m != 1))
        return fail("mouse wants a button and 0 or 1");
      e.kind = Kind::MouseButton, e.value = float(n), e.down = m == 1;
    } else if (word == "axis") {
      e.kind = Kind::Axis;
      if (!Float(in, e.value)) return fail("axis wants a value and a name");
      e.name = Rest(in);
      if (e.name.empty()) return fail("axis wants a name");
    } else if (word == "wheel") {
      e.kind = Kind::Wheel;
      if (!Float(in, e.delta.x) || !Float(in, e.delta.y)) return fail("wheel wants DX DY");
    } else if (word == "focus") {
      if (!Int(in, n) || (n != 0 && n != 1)) return fail("focus wants 0 or 1");
      e.kind = Kind::Focus, e.down = n == 1;
    } else if (word == "size") {
      if (!Int(in, n) || !Int(in, m) || n < 1 || m < 1) return fail("size wants W H");
      e.kind = Kind::Screen, e.position = engine::vec2(float(n), float(m));
    } else if (word == "note") {
      e.kind = Kind::Note, e.name = Rest(in);
    } else {
      return fail("unknown line \"" + engine::EscapeControl(word) + "\"");
    }
    // A frame line has already added its own entry. Input lines join the latest frame in file
    // order, which is the order they are fed in.
    if (framed && word != "frame") r.replay.frames.back().events.push_back(std::move(e));
  }
  if (lineNo == 0) return fail("the file is empty");
  if (s.scene.empty()) return fail("no scene line");
  return r;
}

void FeedReplayFrame(const ReplayFrame& frame, engine::Engine& engine) {
  using engine::Input;
  for (const InputEvent& e : frame.events) {
    switch (e.kind) {
      case Kind::Key:
        Input::FeedKey(e.name, e.down);
        break;
      case Kind::MouseMove:
        Input::FeedMouseMove(e.position, e.delta);
        break;
      case Kind::MouseButton:
        Input::FeedMouseButton(int(e.value), e.down);
        break;
      case Kind::Axis:
        Input::FeedAxis(e.name, e.value);
        break;
      case Kind::Wheel:
        engine::ui::UiService::FeedScrollWheel(e.delta);
        break;
      case Kind::Focus:
        // As the window does: keys held while the focus left never see
        // their release.
        if (!e.down) Input::ReleaseAll();
        Input::SetFocused(e.down);
        engine.SetFocus(e.down);
        break;
      case Kind::Screen:
        engine::ui::Screen::SetSize(int(e.position.x), int(e.position.y));
        break;
      case Kind::Note:
        break;
    }
  }
}

bool ReplayRecorder::Open(const std::string& path, const ReplayStart& s, std::string* why) {
  file_ = std::fopen(path.c_str(), "w");
  if (!file_) {
    if (why) *why = "cannot write the replay \"" + engine::EscapeControl(path) + "\"";
    return false;
  }
  std::fprintf(file_, "citybound-replay 1\n");
  std::fprintf(file_, "seed %s\n", s.seed ? std::to_string(*s.seed).c_str() : "-");
  std::fprintf(file_, "scene %s\n", s.scene.c_str());
  std::fprintf(file_, "mode %s\n", s.mode ? std::to_string(*s.mode).c_str() : "-");
  std::fprintf(file_, "level %s\n", s.level ? std::to_string(*s.level).c_str() : "-");
  std::fprintf(file_, "touch %d\nads %d\nscreen %d %d\nclock %lld\n", s.touch ? 1 : 0, s.ads ? 1 : 0,
               s.screenWidth, s.screenHeight, static_cast<long long>(s.clock));
  std::fflush(file_);
  return true;
}

// Input heard after the last EndFrameInput is not written, since it has no frame line to stand
// under.
ReplayRecorder::~ReplayRecorder() {
  if (file_) std::fclose(file_);
}

void ReplayRecorder::EndFrameInput(float dt) {
  if (!file_) return;
  // The frame line goes first because ReadReplay gives each input line to the frame above it.
  std::fprintf(file_, "frame %s\n", Num(dt).c_str());
  for (const InputEvent& e : pending_) std::fprintf(file_, "%s\n", ReplayEventLine(e).c_str());
  pending_.clear();
  // Text still in stdio's buffer would be lost if the process were killed, hence a flush every
  // frame.
  std::fflush(file_);
}

}  // namespace app
