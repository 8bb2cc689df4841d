// The action table: what a player finds bound out of the box, and how the
// pad's buttons change meaning with the situation.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/input/DefaultActions.h"
#include "engine/input/Input.h"
#include "engine/input/KeyNames.h"

namespace {

using engine::Input;
namespace sit = engine::situation;

class ActionTableTest : public ::testing::Test {
 protected:
  void SetUp() override { Input::Reset(); }
  void TearDown() override { Input::Reset(); }
  void Step() { Input::BeginFrame(1.f / 60.f); }
  bool HeldWith(const std::string& control) {
    Input::FeedKey(control, true);
    Step();
    bool any = false;
    for (const auto& a : Input::ActionNames()) any |= Input::GetButton(a);
    Input::FeedKey(control, false);
    Step();
    return any;
  }
};

TEST_F(ActionTableTest, EveryActionHasAKeyboardDefaultThatIsARealKey) {
  for (const auto& a : engine::DefaultActions()) {
    ASSERT_FALSE(a.keys.empty()) << a.name;
    for (const auto& k : a.keys)
      EXPECT_TRUE(k.rfind("Mouse ", 0) == 0 || engine::CanonicalKeyName(k) == k) << a.name << ": " << k;
  }
}

// Every action a player uses on foot, with guns or in a car has a pad
// control in that situation, and every pad binding names a real control.
TEST_F(ActionTableTest, EveryPlayActionHasAPadBindingInItsSituation) {
  const std::set<std::string> play = {sit::kOnFoot, sit::kShooting, sit::kDriving, sit::kOnWall};
  for (const auto& a : engine::DefaultActions()) {
    for (const auto& p : a.pad) EXPECT_TRUE(engine::IsPadControl(p.control)) << a.name << ": " << p.control;
    for (const auto& s : a.situations) {
      if (!play.count(s)) continue;
      bool bound = false;
      for (const auto& p : a.pad) bound |= p.situation.empty() || p.situation == s;
      EXPECT_TRUE(bound) << a.name << " has no pad control in " << s;
    }
  }
  // The shell's own keys need none.
  EXPECT_TRUE(engine::FindDefaultAction("Screenshot")->pad.empty());
  EXPECT_TRUE(engine::FindDefaultAction("Overlay")->pad.empty());
}

TEST_F(ActionTableTest, APadButtonMeansWhatItsSituationSays) {
  struct Case {
    const char* situation;
    const char* control;
    const char* action;
    bool pressed;
  };
  const Case cases[] = {
      {sit::kOnFoot, "Pad A", "Jump", true},       {sit::kDriving, "Pad A", "Jump", false},
      {sit::kDriving, "Pad A", "PowerShift", true}, {sit::kOnFoot, "Pad X", "Punch", true},
      {sit::kOnFoot, "Pad Y", "Kick", true},       {sit::kOnFoot, "Pad B", "GetIn", true},
      {sit::kDriving, "Pad B", "GetIn", true},     {sit::kShooting, "Pad RT", "Fire", true},
      {sit::kOnFoot, "Pad RT", "Fire", false},     {sit::kDriving, "Pad RT", "Accelerate", true},
      {sit::kDriving, "Pad LT", "Brake", true},    {sit::kOnWall, "Pad B", "JumpToGround", true},
      {sit::kOnWall, "Pad A", "MoveUp", true},     {sit::kMenu, "Pad A", "Jump", false},
      {sit::kMenu, "Pad A", "Submit", true},       {sit::kOnFoot, "Pad Start", "Pause", true},
      {sit::kDriving, "Pad Start", "Pause", true}, {sit::kMenu, "Pad Down", "UiDown", true},
  };
  for (const Case& c : cases) {
    Input::SetSituation(c.situation);
    Input::FeedKey(c.control, true);
    Step();
    EXPECT_EQ(Input::GetButtonDown(c.action), c.pressed) << c.control << " in " << c.situation << " -> " << c.action;
    Input::FeedKey(c.control, false);
    Step();
  }
}

TEST_F(ActionTableTest, OneKeyServesSeveralActionsAndTheMouseFires) {
  Input::FeedKey("Q", true);
  Step();
  EXPECT_TRUE(Input::GetButtonDown("Rope"));
  EXPECT_TRUE(Input::GetButtonDown("NextGun"));
  Input::FeedKey("Q", false);
  Input::FeedMouseButton(0, true);
  Step();
  EXPECT_TRUE(Input::GetButton("Fire"));
  EXPECT_TRUE(Input::GetButton("Fire1")) << "the touch controls' name follows the action";
}

// The touch controls' names read as the actions, bindings included, so a
// rebinding reaches the touch scheme's keyboard fallback too.
TEST_F(ActionTableTest, AliasesFollowTheirActionsRebinding) {
  Input::BindButton("Punch", {"G"});
  EXPECT_EQ(Input::ButtonKeys("punch"), std::vector<std::string>{"G"});
  Input::FeedKey("G", true);
  Step();
  EXPECT_TRUE(Input::GetButtonDown("punch"));
  EXPECT_TRUE(Input::GetButtonDown("Punch"));
  Input::FeedKey("G", false);
  Step();
  EXPECT_FALSE(HeldWith("X")) << "the old key is free";
  Input::ResetBindings();
  EXPECT_EQ(Input::ButtonKeys("punch"), std::vector<std::string>{"X"});
}

// Driving reads its own axes; a stick, a script or a bot that pushes the
// walking axes drives too, while the keys follow the driving actions.
TEST_F(ActionTableTest, DrivingAxesFollowTheirKeysAndFallBackOnTheWalkingAxes) {
  Input::FeedAxis("Vertical", 0.4f);
  Step();
  EXPECT_FLOAT_EQ(Input::GetAxis("Throttle"), 0.4f);
  Input::FeedAxis("Throttle", -0.7f);
  Step();
  EXPECT_FLOAT_EQ(Input::GetAxis("Throttle"), -0.7f);
  Input::BindButton("Accelerate", {"I"});
  Input::FeedKey("I", true);
  Step();
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Throttle"), 1.f);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 0.4f) << "walking keeps W";
}

TEST_F(ActionTableTest, LookSensitivityAndInvertYScaleTheMouse) {
  const struct {
    float sensitivity;
    bool invert;
    engine::PointerMode mode;
    float x, y;
  } cases[] = {
      {1.f, false, engine::PointerMode::Captured, 10.f, 4.f},
      {0.5f, false, engine::PointerMode::Captured, 5.f, 2.f},
      {2.f, true, engine::PointerMode::Captured, 20.f, -8.f},
      {1.f, false, engine::PointerMode::Free, 0.f, 0.f},  // a free pointer turns nothing
  };
  for (const auto& c : cases) {
    Input::SetLookSettings(c.sensitivity, c.invert);
    Input::SetPointerMode(c.mode);
    Input::FeedMouseMove({100, 100}, {10, -4});
    Step();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse X"), c.x);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse Y"), c.y);
  }
}

}  // namespace
