#pragma once
// The main menu's daily reward panel: the row of days with each day's
// coins (and car), the day due next picked out, and either the claim button
// or the time left until the next day can be claimed.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "kits/daily/DailyRewardCalendar.h"

class DailyRewardPanel : public engine::Component {
 public:
  std::vector<kits::DailyRewardDay> days;
  std::vector<std::string> carNames;  // by the menu store's car index, for the day labels
  std::vector<engine::Ref<engine::ui::Text>> dayTexts;
  std::vector<engine::Ref<engine::SceneObject>> dueFrames;  // one per day, shown on the day due
  engine::Ref<engine::SceneObject> claimButton;
  engine::Ref<engine::ui::Text> timerText;
  engine::Ref<engine::ui::Text> resultText;  // what the last claim paid
  // The time source; null means the wall clock.
  const kits::Clock* clock = nullptr;

  // Called each time the panel is shown: the day labels and the status.
  void OnEnable() override;
  // Called every frame: the countdown, and the claim button once it is due.
  void Update() override;
  // The claim button.
  void Claim();

 private:
  kits::DailyRewardCalendar& Calendar();
  void Refresh();
  std::unique_ptr<kits::DailyRewardCalendar> calendar_;
  int64_t shownSeconds_ = -1;
};
