#pragma once
// Replays: a run's start (seed, scene, mode, level, control scheme, adverts,
// screen size), then every frame's time step with every input that frame
// received. --record writes one while any run plays, in a window or
// headless; --replay plays it back headless with the recorded frame times,
// so the game goes through the same states and prints the same t= lines.
//
// The file is text, one line each (docs/replay.md):
//   citybound-replay 1
//   seed 7 | scene OpenWorld | mode 6 | level 0 | touch 0 | ads 1 | screen 1280 720 | clock 1798000000
//   frame 0.016666668
//   key 1 Left Shift | mouse 0 1 | move X Y DX DY | axis -0.5 Horizontal
//   wheel DX DY | focus 0 | size W H | note button btnPause
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {
class Engine;
}

namespace app {

struct ReplayStart {
  std::optional<uint64_t> seed;  // unset: the run used the default seeds
  std::string scene;
  std::optional<int> mode, level;
  bool touch = false;
  bool ads = true;
  int screenWidth = 1280, screenHeight = 720;
  int64_t clock = 0;  // the wall clock's seconds when the run began (the daily calendar)
  // The controls file the run played with, line by line ("controls LINE"),
  // so a replay presses the same actions with the same keys.
  std::vector<std::string> controls;
};

struct ReplayFrame {
  float dt = 0.f;
  std::vector<engine::InputEvent> events;
};

struct Replay {
  ReplayStart start;
  std::vector<ReplayFrame> frames;
};

struct ReplayReadResult {
  Replay replay;
  std::string error;  // empty when the file was good
  bool ok() const { return error.empty(); }
};

ReplayReadResult ReadReplay(const std::string& path);
std::string ReplayEventLine(const engine::InputEvent& e);

// Feeds a recorded frame's input the way the window and the sources fed it.
void FeedReplayFrame(const ReplayFrame& frame, engine::Engine& engine);

// Writes as the run goes, one frame at a time, so a run that is killed
// leaves every frame up to the last one behind.
class ReplayRecorder {
 public:
  // False (and *why) when the file cannot be made.
  bool Open(const std::string& path, const ReplayStart& start, std::string* why);
  ~ReplayRecorder();
  void Hear(const engine::InputEvent& e) { pending_.push_back(e); }
  // The frame about to run has all its input: write them down.
  void EndFrameInput(float dt);

 private:
  std::FILE* file_ = nullptr;
  std::vector<engine::InputEvent> pending_;
};

}  // namespace app
