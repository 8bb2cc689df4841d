#include "game/economy/AchievementUpdater.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/core/Data.h"
#include "game/core/GlobalConstant.h"
#include "game/economy/AchievementItem.h"
#include "game/economy/AchievementManager.h"

AchievementUpdater& AchievementUpdater::Instance() {
  static AchievementUpdater instance;
  return instance;
}

void AchievementUpdater::Add(std::string_view name, float progress) { Instance().Report(name, progress); }

void AchievementUpdater::Report(std::string_view name, float progress) {
  engine::Engine* engine = engine::Engine::Current();
  achievementManager = engine ? engine->scene().FindObjectOfType<AchievementManager>(true) : nullptr;
  const float before = Data::Instance.GetAchievementProgressData(name);
  const float total = before + progress;
  Data::Instance.SetAchievementProgressData(name, total);
  // Some goals report every frame: keep the line out of the normal log.
  engine::Log::Debug("achievement \"", name, "\" +", progress, " = ", total);
  AchievementManager* manager = achievementManager.get();
  if (!manager) return;
  const int row = manager->RowOf(name);
  // A name the list does not hold only stores its progress: it must not
  // move some other goal's row.
  if (row < 0) return;
  UpdatedItemIndex = row;
  AchievementItem* item = manager->achivementList[size_t(row)].get();
  item->BarProgress();
  // Announced once, at the report that crosses the target, so a goal that
  // sits on its target is not announced again by a report of 0, and one
  // that jumps past it is not missed.
  const float target = item->targetP;
  if (before < target && total >= target && !Data::Instance.GetAchievemenClaim("is" + std::string(name))) {
    item->ShowIcon(true);
    ++GlobalConstant::notificationCount;
    if (item->claimBtn) item->claimBtn->SetActive(true);
  }
}
