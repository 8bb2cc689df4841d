/*
 * Builds the goal rows at start, then keeps the balance label and the badge in step with
 * GlobalConstant by polling it every frame. Each row is filled from its goal plus the stored
 * progress and claim, and completed, unclaimed goals are counted in
 * GlobalConstant::notificationCount, which claims and progress reports later lower and raise.
 * Update compares the shared values with the temp copies, so the texts are rewritten only on a
 * change. RowOf lets a progress report find its row by name.
 */
#include "game/economy/AchievementManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Data.h"
#include "game/core/GlobalConstant.h"
#include "game/economy/AchievementItem.h"

void AchievementManager::Start() { BuildList(); }

void AchievementManager::BuildList() {
  if (money) {
    tempMony = Data::Instance.GetCoins();
    money->text = std::to_string(tempMony);
  }
  // The count is rebuilt from stored progress and claims, so it must not add to what an earlier
  // list counted.
  GlobalConstant::notificationCount = 0;
  tempNotificationCount = 0;
  achivementList.clear();
  int placed = 0;
  for (const Achievement& a : Achievements) {
    // Written as a negation so that a NaN target is refused too.
    if (!(a.TargetProgress > 0)) {
      // A zero target would be complete before any report and divide the bar by 0.
      engine::Log::Error("achievement \"", a.Name, "\": target ", a.TargetProgress,
                         " is not above 0; left out");
      // The empty entry keeps list indices equal to goal indices, so readers must check an entry
      // before using it.
      achivementList.emplace_back();
      continue;
    }
    engine::SceneObject* row =
        achivementPrefeb.Instantiate(scene(), engine::vec3(0), engine::quat(1, 0, 0, 0));
    AchievementItem* item = row ? row->GetComponent<AchievementItem>() : nullptr;
    if (!item) {
      engine::Log::Error("achievement list: the row template carries no AchievementItem");
      achivementList.emplace_back();
      continue;
    }
    itemInfo = item;
    achivementList.emplace_back(item);
    item->record = a;
    if (item->name) item->name->text = a.Name;
    if (item->Description) item->Description->text = a.Description;
    const bool complete = Data::Instance.GetAchievementProgressData(a.Name) >= a.TargetProgress;
    item->ShowIcon(complete);
    const bool unclaimed = complete && !Data::Instance.GetAchievemenClaim("is" + a.Name);
    if (unclaimed) {
      ++GlobalConstant::notificationCount;
      Data::Instance.SetCalimAchivement(GlobalConstant::notificationCount);
      GlobalConstant::notificationCount = Data::Instance.GetCalimAchivement();
    }
    if (item->claimBtn) item->claimBtn->SetActive(unclaimed);
    if (item->rewardText) item->rewardText->text = std::to_string(a.RewardPoints);
    item->targetP = a.TargetProgress;
    if (achivementContainer) {
      row->transform().SetParent(&achivementContainer->transform(), false);
      // placed counts only the rows built, so a skipped goal leaves no gap: at spacing 100 the
      // third row built moves down 200.
      if (rowSpacing > 0)
        if (auto* rt = row->GetComponent<engine::ui::RectTransform>())
          rt->anchoredPosition.y -= rowSpacing * float(placed);
    }
    ++placed;
  }
  // The container only grows: three rows at spacing 100 ask for 300, and a sizeDelta.y of 500
  // stays.
  if (achivementContainer && rowSpacing > 0)
    if (auto* rt = achivementContainer->GetComponent<engine::ui::RectTransform>())
      rt->sizeDelta.y = std::max(rt->sizeDelta.y, rowSpacing * float(placed));
  if (notificationCircle) notificationCircle->SetActive(GlobalConstant::notificationCount != 0);
  tempNotificationCount = GlobalConstant::notificationCount;
  if (notificationCircleText) notificationCircleText->text = std::to_string(tempNotificationCount);
}

void AchievementManager::Update() {
  // BuildList fills the label from the profile's coins, but from here on it follows
  // GlobalConstant::money.
  if (GlobalConstant::money != tempMony) {
    tempMony = GlobalConstant::money;
    if (money) money->text = std::to_string(tempMony);
  }
  if (notificationCircle) {
    if (GlobalConstant::notificationCount == 0) {
      notificationCircle->SetActive(false);
    } else if (!notificationCircle->activeSelf()) {
      notificationCircle->SetActive(true);
      engine::Log::Debug("kkjk");
    }
  }
  if (GlobalConstant::notificationCount != tempNotificationCount) {
    tempNotificationCount = GlobalConstant::notificationCount;
    if (notificationCircleText) notificationCircleText->text = std::to_string(tempNotificationCount);
  }
}

void AchievementManager::AchivemetBtn() {
  if (achivementPannel) achivementPannel->SetActive(true);
}

void AchievementManager::Close() {
  if (achivementPannel) achivementPannel->SetActive(false);
}

int AchievementManager::RowOf(std::string_view name) const {
  // Searched from the end, so among goals of the same name the last row wins.
  for (int i = int(achivementList.size()) - 1; i >= 0; --i) {
    AchievementItem* item = achivementList[size_t(i)].get();
    if (item && item->record.Name == name) return i;
  }
  return -1;
}
