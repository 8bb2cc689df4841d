// The achievement list as the menu and the HUD build it, fed by reports.
#include <gtest/gtest.h>

#include "content/scenes/AchievementListUi.h"
#include "content/scenes/MenuData.h"
#include "content/scenes/SceneUi.h"
#include "content/scenes/VideoStoreUi.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Data.h"
#include "game/core/GlobalConstant.h"
#include "game/economy/AchievementItem.h"
#include "game/economy/AchievementManager.h"
#include "game/economy/AchievementUpdater.h"
#include "game/economy/InAppsData.h"
#include "game/economy/WatchVideoStore.h"
#include "tests/support/UiFixture.h"

namespace {

// The setters below are called through this const reference, so they have to stay callable on a
// const Data.
const Data& D = Data::Instance;
constexpr const char* kGoal = "DIE 10 TIME";  // target 10, reward 200

class AchievementListTest : public testing_support::UiFixture {
 protected:
  // Must run before Row() or any use of manager. Progress a test wants the list to load has to be
  // stored before this call.
  AchievementManager& Build() {
    LoadScene([this](engine::Scene& s) {
      auto& canvas = content::ui_build::Canvas(s, "Canvas");
      auto& button =
          content::ui_build::Button(s, "BtnAchivement", canvas, {0.5f, 0.5f}, {0, 0}, {200, 60}, "A");
      manager = content::BuildAchievementList(s, canvas, &button.object(), "btnBack").manager;
    });
    Step(2);                  // the list is built
    manager->AchivemetBtn();  // rows start when the panel first shows
    Step();
    return *manager;
  }
  // RowOf gives -1 for a name without a row, and the cast turns that into a huge index, so pass
  // only goals the list has accepted.
  AchievementItem& Row(const char* name) { return *manager->achivementList[size_t(manager->RowOf(name))]; }
  AchievementManager* manager = nullptr;
};

TEST_F(AchievementListTest, CrossingTheTargetAnnouncesOnceAndAClaimPaysOnce) {
  Build();
  // Eleven reports of 1 against a target of 10: the count is 0 up to report 9, turns 1 at report
  // 10 and must stay 1 at report 11.
  for (int i = 1; i <= 11; ++i) {
    AchievementUpdater::Add(kGoal, 1);
    EXPECT_EQ(GlobalConstant::notificationCount, i >= 10 ? 1 : 0) << "report " << i;
  }
  // Reports of 0 (a paused frame of "DRIVE TAXI") on a goal at its target.
  for (int i = 0; i < 5; ++i) AchievementUpdater::Add(kGoal, 0);
  EXPECT_EQ(GlobalConstant::notificationCount, 1);
  // The circle and its number are read only after a frame has run, while the global count above is
  // checked right after each report.
  Step();
  EXPECT_TRUE(manager->notificationCircle->activeSelf());
  EXPECT_EQ(manager->notificationCircleText->text, "1");
  AchievementItem& row = Row(kGoal);
  // Progress is 11 of 10 here, so the fill has to stop at 1 rather than show 1.1.
  EXPECT_FLOAT_EQ(row.progressSlider->fillAmount(), 1.f);
  ASSERT_TRUE(row.claimable());
  row.ClaimBtn();
  // The second claim must change nothing: coins end at 200, not 400, and the count at 0, not -1.
  row.ClaimBtn();
  EXPECT_EQ(D.GetCoins(), 200) << "the goal's reward, once";
  EXPECT_EQ(GlobalConstant::money, 200);
  EXPECT_EQ(GlobalConstant::notificationCount, 0);
  Step();
  EXPECT_FALSE(manager->notificationCircle->activeSelf());
}

TEST_F(AchievementListTest, ADraggedListSettlesOnAWholeRowWhenLetGo) {
  Build();
  engine::SceneObject* list = testing_support::FindAnyObject(scene(), "List");
  engine::SceneObject* rows = testing_support::FindAnyObject(scene(), "Rows");
  ASSERT_TRUE(list && rows);
  auto* content = rows->GetComponent<engine::ui::RectTransform>();
  const engine::ui::Rect view = list->GetComponent<engine::ui::RectTransform>()->screenRect();
  // Screen y grows downward, so this point lies 40 above the lower edge of the view, leaving room
  // to drag upward.
  const engine::vec2 from{view.x + view.width / 2, view.y + view.height - 40};
  // A drag up by a row and a half scrolls the list down; held, it follows
  // the finger, and let go, it settles on the row it reached.
  engine::Input::FeedMouseButton(0, false);
  testing_support::MouseTo(engine(), from);
  engine::Input::FeedMouseButton(0, true);
  // Gives the press a frame of its own before the pointer starts to move.
  Step();
  // Six moves of 24 end 144 above the start, which is one and a half rows of 96.
  for (int i = 1; i <= 6; ++i) testing_support::MouseTo(engine(), from - engine::vec2(0, 24.f * float(i)));
  EXPECT_NEAR(content->anchoredPosition.y, 144, 1) << "under the finger";
  engine::Input::FeedMouseButton(0, false);
  Step(2);
  // From 144 the list goes back to 96, the one whole row passed, and not on to 192.
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 96);
}

// Fractional reports can step over a target, so completion has to mean reaching or passing it. The
// first report stops 0.01 short and must announce nothing.
TEST_F(AchievementListTest, AJumpPastTheTargetIsAnnouncedToo) {
  Build();
  AchievementUpdater::Add("DRIVE TAXI", 59.99f);
  EXPECT_EQ(GlobalConstant::notificationCount, 0);
  AchievementUpdater::Add("DRIVE TAXI", 0.05f);  // 60.04: past 60, never equal
  EXPECT_EQ(GlobalConstant::notificationCount, 1);
  EXPECT_TRUE(Row("DRIVE TAXI").claimable());
}

TEST_F(AchievementListTest, TheRebuiltListCountsUnclaimedGoalsAndNotClaimedOnes) {
  D.SetAchievementProgressData("GO TO FITNESS", 1);  // complete, unclaimed
  D.SetAchievementProgressData("GO FOR DANCE", 3);   // complete, claimed
  // The claim flag is stored under the goal's name with "is" in front.
  D.SetAchievemenClaim("isGO FOR DANCE", true);
  D.SetAchievementProgressData(kGoal, 4);  // on the way
  Build();
  EXPECT_EQ(GlobalConstant::notificationCount, 1);
  EXPECT_EQ(D.GetCalimAchivement(), 1);
  EXPECT_TRUE(Row("GO TO FITNESS").claimable());
  EXPECT_FALSE(Row("GO FOR DANCE").claimable());
  EXPECT_FALSE(Row(kGoal).claimable());
  // 4 of 10 stored before the list existed gives a fill of 0.4.
  EXPECT_NEAR(Row(kGoal).progressSlider->fillAmount(), 0.4f, 1e-5f);
  EXPECT_EQ(Row(kGoal).rewardText->text, "200");
}

TEST_F(AchievementListTest, UnknownNamesAndScenesWithoutAListOnlyStoreProgress) {
  AchievementUpdater::Add(kGoal, 3);  // no list in this scene yet
  EXPECT_FLOAT_EQ(D.GetAchievementProgressData(kGoal), 3);
  Build();
  EXPECT_NEAR(Row(kGoal).progressSlider->fillAmount(), 0.3f, 1e-5f) << "shown by the next list";
  AchievementUpdater::Add(kGoal, 1);
  // Taken right after a report of 1, at 4 of 10, so this row is the last one updated when the
  // unknown name comes in.
  const float before = Row(kGoal).progressSlider->fillAmount();
  AchievementUpdater::Add("NOT A GOAL", 50);
  EXPECT_FLOAT_EQ(D.GetAchievementProgressData("NOT A GOAL"), 50);
  EXPECT_FLOAT_EQ(Row(kGoal).progressSlider->fillAmount(), before)
      << "the previous report's row is left alone";
  EXPECT_EQ(GlobalConstant::notificationCount, 0);
}

TEST_F(AchievementListTest, AZeroTargetIsRefusedWhenTheListIsBuilt) {
  LoadScene([this](engine::Scene& s) {
    auto& canvas = content::ui_build::Canvas(s, "Canvas");
    manager = content::BuildAchievementList(s, canvas, nullptr, "btnBack").manager;
    // Set before the first step, because the rows are built during the steps that follow. Build()
    // would be too late, as it steps before returning.
    manager->Achievements[0].TargetProgress = 0;
  });
  Step(2);
  // The refused goal leaves an empty entry at its index, so code walking achivementList has to
  // check for null.
  EXPECT_FALSE(manager->achivementList[0]);
  EXPECT_EQ(manager->RowOf(manager->Achievements[0].Name), -1);
  bool logged = false;
  for (const auto& line : engine::Log::Lines()) logged |= line.find("is not above 0") != std::string::npos;
  EXPECT_TRUE(logged);
}

TEST_F(AchievementListTest, VideoStoreOffersPayOnReachingTheirCount) {
  WatchVideoStore* store = nullptr;
  LoadScene([&](engine::Scene& s) {
    auto& canvas = content::ui_build::Canvas(s, "Canvas");
    store = &content::BuildVideoStorePanel(s, canvas, nullptr, nullptr);
    // Entry i of both lists belongs to offer i + 1: offer 2 needs 3 videos and pays 200, offer 3
    // needs 0 and lists 500.
    store->numberOfvideo = {1, 3, 0, 10};
    store->reward = {60, 200, 500, 1000};
  });
  Step(2);
  // Picks the offer that RewardedAdWatched credits when it is called without a number.
  GlobalConstant::watchVideo = 2;
  for (int i = 1; i <= 3; ++i) {
    InAppsData::RewardedAdWatched();
    EXPECT_EQ(D.GetCoins(), i == 3 ? 200 : 0) << "video " << i;
    // The shown count runs 1, 2, 0, since reaching the third video pays and starts the count over.
    EXPECT_EQ(store->watchvideoCount[1]->text, std::to_string(i % 3));
  }
  for (int i = 0; i < 4; ++i) InAppsData::RewardedAdWatched(3);
  EXPECT_EQ(D.GetWatchVideo3(), 4) << "an offer needing 0 videos never pays";
  EXPECT_EQ(D.GetCoins(), 200);
  EXPECT_EQ(store->rewardText[1]->text, "$200");
}

TEST_F(AchievementListTest, VideoStoreCodesWithoutAStoreAndOfflineOffersPayNothing) {
  LoadScene([](engine::Scene&) {});
  Step();
  // Without a store in the scene the video is not even counted, so it cannot add to a later offer.
  InAppsData::RewardedAdWatched(2);  // the menu has no video store
  EXPECT_EQ(D.GetWatchVideo2(), 0);
  EXPECT_EQ(D.GetCoins(), 0);
  WatchVideoStore* store = nullptr;
  LoadScene([&](engine::Scene& s) {
    store = &content::BuildVideoStorePanel(s, content::ui_build::Canvas(s, "Canvas"), nullptr, nullptr);
  });
  Step(2);
  engine::Application::SetInternetReachable(false);
  // A marker value: if the offline click wrote its own offer number here, the last check would
  // catch it.
  GlobalConstant::watchVideo = 5;
  store->BtnClick("watc3");
  // Reachability is set through a static call and outlives the scene, so it is restored before the
  // checks.
  engine::Application::SetInternetReachable(true);
  EXPECT_TRUE(store->erroPanel->activeSelf());
  EXPECT_EQ(GlobalConstant::watchVideo, 5) << "no request was made";
}

}  // namespace
