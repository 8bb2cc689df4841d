#pragma once
// One goal of the achievement list, as the scene fills it in.
#include <memory>
#include <string>

namespace engine::render {
class Texture;
}

struct Achievement {
  std::string Name;  // also its profile key and the name gameplay reports
  std::string Description;
  std::shared_ptr<engine::render::Texture> IconIncomplete, IconComplete;
  int RewardPoints = 0;                 // coins paid on claim
  float TargetProgress = 1;             // progress at which the goal is complete; above 0
  bool Secret = false, Earned = false;  // content flags, not read by the code
};
