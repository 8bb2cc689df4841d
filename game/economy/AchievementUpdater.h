#pragma once
// The one door through which gameplay reports achievement progress, by the
// goal's name and an amount. For now it only adds the amount to the stored
// progress and logs it; the achievement list (rows, bars, claim buttons and
// the badge count) will hang off this same call when it is built.
#include <string_view>

class AchievementUpdater {
 public:
  // Adds progress to the goal's stored progress, even when no list is shown.
  static void Add(std::string_view name, float progress);
};
