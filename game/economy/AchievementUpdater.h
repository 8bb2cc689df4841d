#pragma once
// The one door through which gameplay reports achievement progress, by the
// goal's name and an amount. The progress is stored at once; when the scene
// has an achievement list, the goal's row and the badge follow.
#include <string_view>

#include "engine/core/Ref.h"

class AchievementManager;

class AchievementUpdater {
 public:
  // The process-wide updater, made on first use.
  static AchievementUpdater& Instance();

  // Adds progress to the goal's stored progress, even when no list is shown.
  static void Add(std::string_view name, float progress);

  int UpdatedItemIndex = 0;
  engine::Ref<AchievementManager> achievementManager;

 private:
  void Report(std::string_view name, float progress);
};
