/*
 * Checks that a run written by ReplayRecorder is read back by ReadReplay unchanged, that bad files
 * are refused with the line and the fault, and that the pinned clock follows frame time. The
 * recorder is opened with the run's start, hears events as they come, and closes a frame with
 * EndFrameInput, which carries the time step. Events therefore belong to the next frame that is
 * ended.
 */
#include "app/Replay.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Time.h"
#include "kits/daily/Clock.h"
#include "tests/support/SceneFixture.h"

namespace {

namespace fs = std::filesystem;
using engine::InputEvent;
using Kind = InputEvent::Kind;

// The process id in the name keeps test processes running side by side out of each other's files.
fs::path TempFile(const char* name) {
  return fs::temp_directory_path() / (std::string("citybound-replay-") + std::to_string(::getpid()) + "-" + name);
}

// Everything a run can receive comes back from the file as it went in,
// floats bit for bit.
TEST(ReplayTest, EveryKindOfInputAndTheStartComeBackExactly) {
  const fs::path file = TempFile("round-trip");
  app::ReplayStart start;
  // The largest 64-bit value, which would not survive a detour through a signed integer or a
  // double. Level is left unset, and must come back unset rather than as 0.
  start.seed = 18446744073709551615ull;
  start.scene = "OpenWorld";
  start.mode = 6;
  start.touch = true;
  start.ads = false;
  start.screenWidth = 320, start.screenHeight = 180;
  start.clock = 1798000123;
  // Names with spaces must stay whole, and values such as 359.1 and -0.333333343 have no exact
  // binary form, so too few written digits would change them.
  const std::vector<InputEvent> events = {
      {Kind::Key, "Left Shift", true, {}, {}, 0.f},
      {Kind::Key, "W", false, {}, {}, 0.f},
      {Kind::MouseMove, {}, false, {640.25f, 359.1f}, {0.1f, -3.f}, 0.f},
      {Kind::MouseButton, {}, true, {}, {}, 2.f},
      {Kind::Axis, "Mouse X", false, {}, {}, -0.333333343f},
      {Kind::Wheel, {}, false, {}, {0.f, -1.f}, 0.f},
      {Kind::Focus, {}, false, {}, {}, 0.f},
      {Kind::Screen, {}, false, {800.f, 600.f}, {}, 0.f},
      {Kind::Note, "button btnPause", false, {}, {}, 0.f},
  };
  const float steps[] = {1.f / 60.f, 0.0731f, 0.f};
  {
    // The block destroys the recorder before the file is read.
    app::ReplayRecorder recorder;
    std::string why;
    ASSERT_TRUE(recorder.Open(file.string(), start, &why)) << why;
    // All events are heard before the first EndFrameInput, so they land in frame 0 and the next
    // frame is empty.
    for (const InputEvent& e : events) recorder.Hear(e);
    for (float dt : steps) recorder.EndFrameInput(dt);
  }
  const app::ReplayReadResult read = app::ReadReplay(file.string());
  ASSERT_TRUE(read.ok()) << read.error;
  const app::ReplayStart& s = read.replay.start;
  EXPECT_EQ(s.seed, start.seed);
  EXPECT_EQ(s.scene, "OpenWorld");
  EXPECT_EQ(s.mode, 6);
  EXPECT_FALSE(s.level.has_value());
  EXPECT_TRUE(s.touch);
  EXPECT_FALSE(s.ads);
  EXPECT_EQ(s.screenWidth, 320);
  EXPECT_EQ(s.clock, start.clock);
  ASSERT_EQ(read.replay.frames.size(), 3u);
  // Compared for equality, not nearness: a replay that drifts by one bit in its time steps is no
  // longer the same run.
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(read.replay.frames[i].dt, steps[i]);
  const auto& got = read.replay.frames[0].events;
  ASSERT_EQ(got.size(), events.size());
  for (size_t i = 0; i < events.size(); ++i) {
    SCOPED_TRACE(app::ReplayEventLine(events[i]));
    EXPECT_EQ(got[i].kind, events[i].kind);
    EXPECT_EQ(got[i].name, events[i].name);
    EXPECT_EQ(got[i].down, events[i].down);
    EXPECT_EQ(got[i].position, events[i].position);
    EXPECT_EQ(got[i].delta, events[i].delta);
    EXPECT_EQ(got[i].value, events[i].value);
  }
  EXPECT_TRUE(read.replay.frames[1].events.empty());
  fs::remove(file);
}

TEST(ReplayTest, BadFilesSayWhereAndWhat) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"", "the file is empty"},
      {"0.5 down W\n", "line 1: not a citybound replay"},
      {"citybound-replay 1\nscene OpenWorld\nkey 1 W\n", "line 3: \"key\" before the first frame"},
      {"citybound-replay 1\nscene OpenWorld\nframe -1\n", "line 3: frame wants its time step"},
      {"citybound-replay 1\nscene OpenWorld\nframe 0x1p-6\n", "line 3: frame wants its time step"},
      {"citybound-replay 1\nscene OpenWorld\nframe 0.1\nmouse 3 1\n", "line 4: mouse wants a button"},
      {"citybound-replay 1\nscene OpenWorld\nframe 0.1\njump\x1b[2J\n", "line 4: unknown line \"jump\\x1b[2J\""},
      {"citybound-replay 1\nframe 0.1\n", "no scene line"},
  };
  const fs::path file = TempFile("bad");
  for (const auto& c : cases) {
    // The temporary stream closes at the end of this statement, so the text is on disk before it
    // is read. Opening it again cuts off the previous case.
    std::ofstream(file, std::ios::binary) << c.text;
    const app::ReplayReadResult read = app::ReadReplay(file.string());
    EXPECT_FALSE(read.ok()) << c.text;
    EXPECT_NE(read.error.find(c.error), std::string::npos) << read.error;
  }
  fs::remove(file);
}

class PinnedClockTest : public testing_support::SceneFixture {};

// The daily calendar's day in a recorded or replayed run: the recorded start
// plus the frame times the run has played, whatever today is.
TEST_F(PinnedClockTest, CountsTheRunsOwnTimeFromTheRecordedStart) {
  LoadScene([](engine::Scene&) {});
  kits::SystemClock::PinTo(1798000000);
  EXPECT_EQ(kits::SystemClock::Shared().now(), 1798000000);
  // 90 frames of 1/60 s make 1.5 s, and the clock counts whole seconds, so it has moved on by 1.
  Step(90, 1.f / 60.f);
  EXPECT_EQ(kits::SystemClock::Shared().now(), 1798000001);
  // The pin is shared by the whole process and would otherwise reach later tests.
  kits::SystemClock::Unpin();
  // The two readings may fall on either side of a second's change, hence the tolerance of 1.
  EXPECT_NEAR(double(kits::SystemClock::Shared().now()), double(kits::SystemClock::WallNow()), 1.0) << "the wall clock again";
}

}  // namespace
