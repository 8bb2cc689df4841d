#include "game/economy/AchievementUpdater.h"

#include "engine/core/Log.h"
#include "game/core/Data.h"

void AchievementUpdater::Add(std::string_view name, float progress) {
  const float total = Data::Instance.GetAchievementProgressData(name) + progress;
  Data::Instance.SetAchievementProgressData(name, total);
  engine::Log::Info("achievement \"", name, "\" +", progress, " = ", total);
}
