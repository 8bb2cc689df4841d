/*
 * Feeds keys, mouse and axes to the input layer, directly or through timed script text, and checks
 * what gameplay code reads frame by frame. Feeds gather until the next frame begins, which turns
 * them into presses, holds, releases and axis values; so a test feeds, steps, then reads, and an
 * edge has to be read before the following step. A component in the scene logs what Update and
 * FixedUpdate see. The tests at the end need no scene and parse script text, checking names, times
 * and error messages.
 */
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "engine/input/KeyNames.h"
#include "engine/input/ScriptedInputSource.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::Input;
using engine::ScriptedInputSource;

// Records what a component sees of one key and one button every frame, in
// Update and in FixedUpdate, the way gameplay code reads them.
struct Recorder : engine::Component {
  std::string key = "W", button = "Jump";
  std::string frames;  // one letter per frame: h held, p pressed+held, u released, . nothing
  int fixedPresses = 0;
  // Adds 0 or 1 for a physics step, so a press seen by two steps would show as 2.
  void FixedUpdate() override { fixedPresses += Input::GetButtonDown(button); }
  void Update() override {
    // The press is tested first because the key also reads as held on that frame, and a release
    // counts when neither of the two holds.
    char c = '.';
    if (Input::GetKeyDown(key))
      c = 'p';
    else if (Input::GetKey(key))
      c = 'h';
    else if (Input::GetKeyUp(key))
      c = 'u';
    frames += c;
  }
};

class InputTest : public testing_support::SceneFixture {
 protected:
  Recorder* rec = nullptr;
  void SetUp() override {
    SceneFixture::SetUp();
    LoadScene([this](engine::Scene& s) { rec = &s.CreateObject("rec").AddComponent<Recorder>(); });
  }
};

TEST_F(InputTest, ScriptedKeysReadFrameByFrameLikeAPlayer) {
  // 10 frames per second: frame k runs at game time k/10.
  PlayInput("# walk forward briefly\n0.3 down W\n\n0.6 up W   # let go\n");
  // Letter k is the frame at k/10: p is third, at 0.3, and u sixth, at 0.6; the three after that
  // are idle.
  Step(9, 0.1f);
  EXPECT_EQ(rec->frames, "..phhu...");
}

TEST_F(InputTest, TapBetweenFramesIsPressedOnOneFrameAndReleasedOnTheNext) {
  // Both edges arrive before a frame; the press is shown first and the release put off to the
  // next, so a quick tap is not lost.
  Input::FeedKey("W", true);
  Input::FeedKey("W", false);
  Step(3, 0.1f);
  EXPECT_EQ(rec->frames, "pu.");
}

TEST_F(InputTest, APhysicsStepSeesEachPressOnceEvenOnFramesWithoutAStep) {
  // A frame that runs several steps: only the first sees the press.
  PlayInput("0.1 down Space");
  Step(1, 0.1f);  // 5 fixed steps in the first frame
  EXPECT_EQ(rec->fixedPresses, 1);
  Step(3, 0.1f);
  EXPECT_EQ(rec->fixedPresses, 1);
  EXPECT_TRUE(Input::GetButton("Jump"));

  // A press on a frame too short for a step waits for the next step.
  Input::FeedKey("Space", false);
  Step(1, 0.1f);
  Input::FeedKey("Space", true);
  Step(1, 0.005f);  // no physics step in this frame
  EXPECT_EQ(rec->fixedPresses, 1);
  EXPECT_EQ(rec->frames.back(), '.') << "the frame itself still reads its edges";
  Step(1, 0.02f);  // the next step takes it, though that frame's own edges are gone
  EXPECT_EQ(rec->fixedPresses, 2);
}

TEST_F(InputTest, VirtualButtonsFollowTheirKeys) {
  const std::pair<const char*, const char*> cases[] = {
      {"Jump", "Space"},
      {"Fire1", "V"},  // the touch controls' name for "Fire"
      {"Fire", "V"},
      {"Submit", "Return"},
      {"Cancel", "Escape"},
      {"Run", "Left Shift"},
      {"Dance", "K"},
      {"ExerciseExit", "L"},
      {"SwichControlShoot", "B"},
      {"SwichControlFight", "T"},
      {"switchGun", "Q"},
      {"punch", "X"},
      {"kick", "Z"},
  };
  // Three frames for a pair: pressed, held, released. The key is up again at the end, which
  // matters because Fire1 and Fire share V.
  for (auto [button, key] : cases) {
    Input::FeedKey(key, true);
    Step();
    EXPECT_TRUE(Input::GetButtonDown(button)) << button;
    EXPECT_TRUE(Input::GetButton(button)) << button;
    Step();
    EXPECT_FALSE(Input::GetButtonDown(button)) << button;
    EXPECT_TRUE(Input::GetButton(button)) << button;
    Input::FeedKey(key, false);
    Step();
    EXPECT_TRUE(Input::GetButtonUp(button)) << button;
    EXPECT_FALSE(Input::GetButton(button)) << button;
  }
}

TEST_F(InputTest, ButtonWithTwoBindingsPressesOnceWhileEitherIsHeld) {
  Input::FeedKey("V", true);
  Step();
  EXPECT_TRUE(Input::GetButtonDown("Fire1"));
  Input::FeedMouseButton(0, true);
  Step();
  EXPECT_FALSE(Input::GetButtonDown("Fire1")) << "a second binding is not a second press";
  // Letting go of one binding is not a release while the other is down; the up edge comes with the
  // last.
  Input::FeedKey("V", false);
  Step();
  EXPECT_TRUE(Input::GetButton("Fire1")) << "the mouse still holds it";
  Input::FeedMouseButton(0, false);
  Step();
  EXPECT_TRUE(Input::GetButtonUp("Fire1"));
  // The button's own name pressed directly (touch, gamepad, script).
  Input::FeedKey("Fire1", true);
  Step();
  EXPECT_TRUE(Input::GetButtonDown("Fire1"));
}

TEST_F(InputTest, ReleaseAllLetsGoOfEverythingButKeepsBindings) {
  Input::BindButton("Jump", {"J"});
  Input::FeedKey("J", true);
  Input::FeedMouseButton(1, true);
  Input::FeedAxis("Vertical", 0.7f);
  Step();
  ASSERT_TRUE(Input::GetButton("Jump"));
  Input::ReleaseAll();
  // The release goes through a frame like an ordinary one, so code waiting for an up edge still
  // gets it.
  Step();
  EXPECT_TRUE(Input::GetKeyUp("J"));
  EXPECT_TRUE(Input::GetButtonUp("Jump"));
  EXPECT_TRUE(Input::GetMouseButtonUp(1));
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.f);
  EXPECT_EQ(Input::ButtonKeys("Jump"), std::vector<std::string>{"J"});
}

TEST_F(InputTest, RebindingAButton) {
  // Replaces the key list instead of adding to it, so Space stops working.
  Input::BindButton("Jump", {"J"});
  Input::FeedKey("Space", true);
  Step();
  EXPECT_FALSE(Input::GetButton("Jump"));
  Input::FeedKey("J", true);
  Step();
  EXPECT_TRUE(Input::GetButtonDown("Jump"));
  Input::Reset();
  EXPECT_EQ(Input::ButtonKeys("Jump"), std::vector<std::string>{"Space"});
}

TEST_F(InputTest, HorizontalGlidesToOneAndBackWithTheDefaultSpeeds) {
  const float dt = 0.05f;  // sensitivity 3/s: 0.15 per frame
  Input::FeedKey("D", true);
  Step(1, dt);
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.15f, 1e-4f);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1.f);
  // Seven frames at 0.15 come to 1.05, which is held at 1.
  Step(6, dt);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.f);
  Step(5, dt);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.f) << "never overshoots";
  Input::FeedKey("D", false);
  Step(1, dt);
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.85f, 1e-4f);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0.f);
  Step(7, dt);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.f);
}

TEST_F(InputTest, ReversingSnapsThroughZero) {
  Input::FeedKey("Up", true);
  Step(10, 0.05f);
  ASSERT_FLOAT_EQ(Input::GetAxis("Vertical"), 1.f);
  Input::FeedKey("Up", false);
  Input::FeedKey("S", true);
  Step(1, 0.05f);
  // The opposite key first drops the value to 0, then one frame moves it by 0.15; without that it
  // would read 0.85.
  EXPECT_NEAR(Input::GetAxis("Vertical"), -0.15f, 1e-4f);
  // The last field switches snapping off; the two 3s keep the speeds used so far.
  Input::SetAxisSettings("Vertical", {3.f, 3.f, false});
  Input::FeedKey("S", false);
  Input::FeedKey("W", true);
  Step(1, 0.05f);
  EXPECT_NEAR(Input::GetAxis("Vertical"), 0.f, 1e-4f) << "without snap it glides from -0.15";
}

TEST_F(InputTest, SmoothingRunsOnRealTimeSoItWorksWhilePaused) {
  engine::Time::SetTimeScale(0);
  Input::FeedKey("A", true);
  // Twenty frames of 0.05 s are a full second of real time, well over the third of a second needed
  // to reach -1.
  Step(20, 0.05f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -1.f);
  engine::Time::SetTimeScale(1);
}

TEST_F(InputTest, FedAxesAreAnalogAndKeysWinOverThem) {
  PlayInput("0.1 axis Horizontal -0.5\n0.3 down Right\n0.4 up Right\n");
  Step(1, 0.1f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.5f) << "a stick is not smoothed";
  // The second of these frames is at 0.3, where Right goes down; the smoothed value is on its way
  // up, the raw one already 1.
  Step(2, 0.1f);
  EXPECT_GT(Input::GetAxis("Horizontal"), 0.f);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1.f);
  // Right goes up at 0.4; the remaining frames give the key's share time to fall to 0 before the
  // stick shows again.
  Step(10, 0.1f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.5f) << "the stick again once the keys settle";
}

TEST_F(InputTest, MouseMotionIsTheMouseAxesForOneFrame) {
  Input::FeedMouseMove({100, 50}, {4, -2});
  Input::FeedMouseMove({103, 49}, {3, -1});
  // Moves before a frame add up: 4 + 3 across, and -2 - 1 turned to +3 because window y grows
  // downward; the position is the latest one.
  Step();
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 7.f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 3.f) << "moving up is positive";
  EXPECT_EQ(Input::mousePosition(), engine::vec2(103, 49));
  Step();
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.f);
}

TEST_F(InputTest, ClickPressesTheLeftButtonAtAPointForOneFrame) {
  PlayInput("0.2 click 640 360");
  Step(1, 0.1f);
  EXPECT_FALSE(Input::GetMouseButton(0));
  Step(1, 0.1f);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), engine::vec2(640, 360));
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.f) << "a click is not a look";
  // The script has no up line: the click releases itself a frame later.
  Step(1, 0.1f);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, EventsFireOnTheFirstFrameReachingTheirTimeEvenOutOfOrder) {
  PlayInput("0.25 down W\n0.05 down Left Shift\n");
  Step(1, 0.1f);
  EXPECT_TRUE(Input::GetKeyDown("Left Shift"));
  EXPECT_FALSE(Input::GetKey("W"));
  Step(1, 0.1f);
  EXPECT_FALSE(Input::GetKey("W"));
  Step(1, 0.1f);
  EXPECT_TRUE(Input::GetKeyDown("W")) << "0.25 is reached by the frame at 0.3";
}

TEST(InputScriptTest, KeyNamesTakeSdlSpelling) {
  // All events are at time 0, so the indexes below also need ties to keep script order.
  auto r =
      ScriptedInputSource::Parse("0 down w\n0 down left shift\n0 down space\n0 up Jump\n0 down Mouse 1\n");
  ASSERT_TRUE(r.ok()) << r.error;
  ASSERT_EQ(r.events.size(), 5u);
  EXPECT_EQ(r.events[0].name, "W");
  EXPECT_EQ(r.events[1].name, "Left Shift");
  EXPECT_EQ(r.events[2].name, "Space");
  EXPECT_EQ(r.events[3].name, "Jump");
  EXPECT_EQ(r.events[4].name, "Mouse 1");
  EXPECT_EQ(engine::CanonicalKeyName("return"), "Return");
  EXPECT_FALSE(engine::CanonicalKeyName("Hyperdrive"));
}

TEST(InputScriptTest, AxisNamesMayHaveSpaces) {
  // The last word is the value, and the words between axis and it are the name.
  auto r = ScriptedInputSource::Parse("1.5 axis Mouse X -0.25");
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r.events[0].name, "Mouse X");
  EXPECT_FLOAT_EQ(r.events[0].value, -0.25f);
  EXPECT_FLOAT_EQ(r.events[0].time, 1.5f);
}

TEST(InputScriptTest, BadLinesAreReportedWithTheirNumber) {
  const std::pair<const char*, const char*> cases[] = {
      {"0 down W\nsoon down W\n", "line 2: \"soon\" is not a time"},
      {"# header\n\n1 press W\n", "line 3: unknown event \"press\""},
      {"1 down Hyperdrive\n", "line 1: unknown key or button \"Hyperdrive\""},
      {"1 down\n", "line 1: down needs a key"},
      {"0 up W\n1\n", "line 2: missing an event"},
      {"1 axis Horizontal\n", "line 1: axis needs a name and a value"},
      {"1 axis Horizontal 2\n", "line 1: axis value \"2\""},
      {"1 click 10\n", "line 1: click needs two pixel coordinates"},
      {"1 click 10 20 30\n", "line 1: click needs two pixel coordinates"},
      {"-1 down W\n", "line 1: \"-1\" is not a time"},
      {"0x1p3 down W\n", "line 1: \"0x1p3\" is not a time"},
      {"inf down W\n", "line 1: \"inf\" is not a time"},
      // Rejected tokens come back with control bytes shown, not obeyed.
      {"1 \x1b[2Jjump W\n", "line 1: unknown event \"\\x1b[2Jjump\""},
      {"1 down W\x07\x7f\n", "line 1: unknown key or button \"W\\x07\\x7f\""},
  };
  for (auto [text, message] : cases) {
    // One bad line refuses the whole script: in the first case the valid line before it yields no
    // event either.
    auto r = ScriptedInputSource::Parse(text);
    EXPECT_FALSE(r.ok()) << text;
    EXPECT_TRUE(r.events.empty());
    EXPECT_NE(r.error.find(message), std::string::npos) << r.error;
  }
  auto missing = ScriptedInputSource::ParseFile("/nonexistent/script.txt");
  EXPECT_NE(missing.error.find("cannot read input script \"/nonexistent/script.txt\""), std::string::npos);
  auto folder = ScriptedInputSource::ParseFile("/tmp");
  EXPECT_FALSE(folder.ok()) << "a folder is not an empty script";
  EXPECT_NE(folder.error.find("is a folder"), std::string::npos) << folder.error;
}

TEST(ScriptedInputTest, ByteOrderMarkIsNotPartOfTheFirstLine) {
  // The mark is a literal of its own because a hex escape takes every hex digit that follows, and
  // would swallow the 0 of 0.5. Left in the text, the three bytes would stick to the time and make
  // it unreadable.
  auto r = ScriptedInputSource::Parse(
      "\xEF\xBB\xBF"
      "0.5 down W\n1 up W\n");
  ASSERT_TRUE(r.ok()) << r.error;
  ASSERT_EQ(r.events.size(), 2u);
  EXPECT_FLOAT_EQ(r.events[0].time, 0.5f);
}

}  // namespace
