// The shooting level's clock and the typed failure text.
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalConstant.h"
#include "game/missions/GameOvertTextType.h"
#include "game/missions/TimerCountDown.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::Scene;

// Checks the time label's rounding, the moment the clock ends the level and the typing of the
// failure text. The two scene tests depend on timing, so their steps land shortly before and after
// a change.
class LevelClockTest : public testing_support::SceneFixture {};

TEST_F(LevelClockTest, LabelsShowWholeMinutesAndTheRestRoundedHalfToEven) {
  // Rounding comes before the split into minutes, so 59.6 s carries over to 01:00. Ties go to the
  // even second: 88.5 gives 88, 89.5 gives 90.
  const std::pair<float, const char*> rows[] = {
      {125.6f, "02:06"}, {88.5f, "01:28"}, {89.5f, "01:30"}, {59.6f, "01:00"},
      {0.4f, "00:00"},   {-3.f, "00:00"},  {600.f, "10:00"}, {61.f, "01:01"},
  };
  for (const auto& [seconds, text] : rows) EXPECT_EQ(TimerCountDown::Format(seconds), text) << seconds;
}

TEST_F(LevelClockTest, TheClockEndsTheLevelOnceWhenItRunsOut) {
  GlobalConstant::totalTime = 1.5f;
  engine::ui::Text* label = nullptr;
  LoadScene([&](Scene& s) {
    auto& o = s.CreateObject("Level Timer");
    label = &o.AddComponent<engine::ui::Text>();
    o.AddComponent<TimerCountDown>().timerText = *label;
  });
  Step();
  EXPECT_EQ(label->text, "00:01");  // 1.48 s left
  StepSeconds(1.2f);
  EXPECT_EQ(label->text, "00:00");  // 0.3 s left
  // The label rounds, so it reaches zero while 0.3 s still remain; the level must not end on that.
  EXPECT_FALSE(GlobalConstant::isGameOver);
  StepSeconds(0.4f);
  EXPECT_TRUE(GlobalConstant::isGameOver);
  EXPECT_EQ(label->text, "00:00") << "never a negative time";
  EXPECT_TRUE(TimerCountDown::Current()->timedOut());
}

TEST_F(LevelClockTest, TheFailureTextTypesALetterEveryFifthOfASecondThenRestarts) {
  int builds = 0;
  engine::ui::Text* label = nullptr;
  engine().scenes().Register("Typed", -1, [&](Scene& s) {
    // The restart loads the scene again through its registered builder, so counting builds counts
    // loads.
    ++builds;
    auto& o = s.CreateObject("Popup");
    label = &o.AddComponent<engine::ui::Text>();
    label->text = "FAIL";
    o.AddComponent<GameOvertTextType>();
  });
  engine().scenes().LoadNow("Typed");
  EXPECT_EQ(label->text, "F");
  StepSeconds(0.45f);
  EXPECT_EQ(label->text, "FAI");
  // 4 letters: the reload comes 0.8 + 2 s after the start.
  StepSeconds(2.2f);
  // 0.45 + 2.2 = 2.65 s is short of 2.8 s, and the next 0.3 s passes it.
  EXPECT_EQ(builds, 1);
  StepSeconds(0.3f);
  EXPECT_EQ(builds, 2);
}

}  // namespace
