// Coins on the road pay whoever's city car clears them, never the player's
// own car or a walker, and never the end of a scene; the success count-up
// splits its amount into steps and pays once it is done.
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Data.h"
#include "game/core/GlobalConstant.h"
#include "game/economy/CoinBalance.h"
#include "game/economy/CollectCoins.h"
#include "game/economy/MoneyCounterAdd.h"
#include "game/ui/GameUI.h"
#include "kits/daily/Clock.h"
#include "kits/daily/DailyRewardCalendar.h"
#include "tests/support/UiFixture.h"

namespace {

using engine::Scene;
using engine::SceneObject;
using engine::vec3;

// Runs coin pick-ups, balance changes, the daily claim and the count-up against the profile in
// Data::Instance, comparing it with the working copy in GlobalConstant::money and with the label
// on screen. BuildRoad loads a fresh scene but leaves the balance alone, so a test sets the coins
// itself and they carry over from one road to the next. After a build without a HUD, moneyLabel
// may still point at the label of an earlier scene and must not be read.
class CoinsTest : public testing_support::SceneFixture {
 protected:
  CollectCoins* coin = nullptr;
  engine::ui::Text* moneyLabel = nullptr;

  // A coin trigger at the origin, a HUD with a coin label, and a body of
  // the given tag that moves into the coin on the next physics steps.
  void BuildRoad(const char* tag, bool withHud = true) {
    LoadScene([&](Scene& s) {
      if (withHud) {
        auto& canvas = s.CreateObject("Canvas");
        canvas.AddComponent<engine::ui::Canvas>();
        auto& hud = canvas.AddComponent<GameUI>();
        auto& label = s.CreateObject("money", &canvas.transform());
        label.AddComponent<engine::ui::RectTransform>();
        moneyLabel = &label.AddComponent<engine::ui::Text>();
        hud.panels.money = *moneyLabel;
      }
      auto& c = s.CreateObject("Coin");
      auto& trigger = c.AddComponent<engine::BoxCollider>();
      trigger.SetTrigger(true);
      trigger.size = vec3(2);
      coin = &c.AddComponent<CollectCoins>();
      // A tag with no characters leaves the mover out, so nothing enters the coin.
      if (*tag) {
        auto& mover = s.CreateObject("Mover");
        mover.SetTag(tag);
        mover.transform().SetPosition(vec3(0, 0, -6));
        mover.AddComponent<engine::BoxCollider>().size = vec3(1);
        auto& body = mover.AddComponent<engine::RigidBody>();
        body.useGravity = false;
        // From z = -6 at 12 m/s the body's centre reaches the coin after 0.5 s; the 1.5 s that the
        // tests step take it 12 m beyond.
        body.SetVelocity(vec3(0, 0, 12));
      }
    });
  }
};

TEST_F(CoinsTest, OnlyACityCarCollectsAndItsTenCoinsGoToThePlayer) {
  struct Row {
    const char* tag;
    int coins;
  };
  for (const Row r : {Row{"Vehicle", 10}, Row{"P_Vehicle", 0}, Row{"Player", 0}, Row{"Human", 0}}) {
    SCOPED_TRACE(r.tag);
    Data::Instance.SetCoins(0);
    BuildRoad(r.tag);
    StepSeconds(1.5f);
    EXPECT_EQ(Data::Instance.GetCoins(), r.coins);
    // Both sides are booleans: the coin must be gone in the row that paid and still be there in
    // the others.
    EXPECT_EQ(testing_support::FindAnyObject(scene(), "Coin") == nullptr, r.coins > 0);
    if (r.coins) {
      EXPECT_EQ(moneyLabel->text, "10");
    }
    EXPECT_EQ(GlobalConstant::money, 0) << "a pick-up changes only the profile";
  }
}

TEST_F(CoinsTest, AnyRemovalInPlayPaysButTheEndOfTheSceneAndAMissingHudDoNot) {
  Data::Instance.SetCoins(5);
  BuildRoad("");
  Step();
  scene().Destroy(coin->object());  // cleared by something else in play
  Step();
  EXPECT_EQ(Data::Instance.GetCoins(), 15);

  BuildRoad("");
  Step();
  BuildRoad("");  // the scene is replaced: its coin goes unpaid
  Step();
  // A payment for the replaced coin would show here as 25.
  EXPECT_EQ(Data::Instance.GetCoins(), 15);

  BuildRoad("Vehicle", false);
  StepSeconds(1.5f);
  EXPECT_EQ(testing_support::FindAnyObject(scene(), "Coin"), nullptr);
  EXPECT_EQ(Data::Instance.GetCoins(), 15) << "no HUD, no pay";
}

TEST_F(CoinsTest, TheBalanceHelperStoresAtOnceAndKeepsTheWorkingCopyWhenAsked) {
  Data::Instance.SetCoins(100);
  EXPECT_EQ(CoinBalance::Change(-30), 70);
  EXPECT_EQ(Data::Instance.GetCoins(), 70);
  EXPECT_EQ(GlobalConstant::money, 0);
  // 70 + 5 gives 75, and here the working copy follows; the first call left it at 0 because it did
  // not ask for that.
  EXPECT_EQ(CoinBalance::Change(5, CoinBalance::WorkingCopy::Set), 75);
  EXPECT_EQ(GlobalConstant::money, 75);
}

TEST_F(CoinsTest, TheDailyClaimKeepsTheWorkingCopyAndTheHudInStep) {
  // Time stands still, so the second claim falls on the same day as the first and must be refused
  // instead of paying the next entry's 200.
  struct FixedClock : kits::Clock {
    int64_t now() const override { return 1'000'000; }
  } clock;
  BuildRoad("");
  Data::Instance.SetCoins(25);
  kits::DailyRewardCalendar calendar({{100, 0}, {200, 0}}, clock);
  auto claim = CoinBalance::ClaimDailyReward(calendar);
  ASSERT_TRUE(claim);
  EXPECT_EQ(Data::Instance.GetCoins(), 125);
  EXPECT_EQ(GlobalConstant::money, 125);
  EXPECT_EQ(moneyLabel->text, "125");
  EXPECT_FALSE(CoinBalance::ClaimDailyReward(calendar)) << "one claim a day";
  EXPECT_EQ(Data::Instance.GetCoins(), 125);
}

TEST_F(CoinsTest, TheCountUpSplitsItsAmountAndPaysWhenDoneEvenWithTheGameFrozen) {
  struct Row {
    int amount, steps, perStep, last;
  };
  // 500 in 3 steps is 166 a step with 2 left over. With 0 steps there is nothing to divide by, so
  // the whole amount is the remainder.
  for (const Row r : {Row{500, 10, 50, 0}, Row{500, 3, 166, 2}, Row{500, 0, 0, 500}, Row{7, 2, 3, 1}}) {
    const auto split = MoneyCounterAdd::SplitAmount(r.amount, r.steps);
    EXPECT_EQ(split.conut, r.perStep) << r.amount << "/" << r.steps;
    EXPECT_EQ(split.reminder, r.last) << r.amount << "/" << r.steps;
  }
  struct Run {
    int steps;
    float timeScale;
  };
  // The runs cover a normal count, one with no steps and one with time stopped. The last has to
  // pass the same checks at the same frames, so the waits cannot depend on scaled time.
  for (const Run run : {Run{3, 1.f}, Run{0, 1.f}, Run{3, 0.f}}) {
    SCOPED_TRACE(testing::Message() << run.steps << " steps at time scale " << run.timeScale);
    Data::Instance.SetCoins(40);
    MoneyCounterAdd* counter = nullptr;
    engine::ui::Text* label = nullptr;
    SceneObject* button = nullptr;
    LoadScene([&](Scene& s) {
      auto& panel = s.CreateObject("gameSuccess");
      counter = &panel.AddComponent<MoneyCounterAdd>();
      counter->numOfiteration = run.steps;
      counter->rate = 0.5f;
      label = &panel.AddComponent<engine::ui::Text>();
      counter->rewradMoneyText = *label;
      button = &s.CreateObject("btnNext", &panel.transform());
      button->SetActive(false);
      counter->button.push_back(*button);
    });
    engine::Time::SetTimeScale(run.timeScale);
    counter->StartCoroutine(counter->AddCoins(500));
    EXPECT_EQ(label->text, run.steps ? "166" : "500") << "the first step shows at once";
    EXPECT_EQ(button->activeSelf(), run.steps == 0);
    // One frame more than half a second gets past the second step, 166 + 166 = 332, but not to the
    // third.
    Step(31);  // half a second
    if (run.steps) {
      EXPECT_EQ(label->text, "332");
    }
    // By about 1.5 s the third step has made 498 and the remainder of 2 completes the 500.
    Step(60);
    EXPECT_EQ(label->text, "500");
    EXPECT_TRUE(button->activeSelf());
    EXPECT_EQ(Data::Instance.GetCoins(), 540);
    EXPECT_EQ(GlobalConstant::money, 540);
    // The time scale is global, so it goes back to 1 before the next run loads its scene.
    engine::Time::SetTimeScale(1.f);
  }
}

}  // namespace
