#include "game/ui/DailyRewardPanel.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "game/audio/SoundManger.h"
#include "game/core/Data.h"
#include "game/economy/CoinBalance.h"

kits::DailyRewardCalendar& DailyRewardPanel::Calendar() {
  if (!calendar_) {
    calendar_ =
        std::make_unique<kits::DailyRewardCalendar>(days, clock ? *clock : kits::SystemClock::Shared());
    // The days name their cars from the menu's vehicle store (carNames), so
    // a car won lands where that store reads what the player owns, beside
    // the car 0 every profile starts with; in the showroom's list it would
    // be a car the player was promised and could never pick.
    calendar_->ownedCars = {Data::kPurchasedVehicleKey, 1};
  }
  return *calendar_;
}

void DailyRewardPanel::OnEnable() {
  if (days.empty()) return;
  for (size_t i = 0; i < days.size() && i < dayTexts.size(); ++i) {
    if (!dayTexts[i]) continue;
    std::string text = "DAY " + std::to_string(i + 1) + "\n" + std::to_string(days[i].coins) + " COINS";
    const int car = days[i].itemIndex;
    if (car > 0)
      text += "\n+ " + (car < int(carNames.size()) ? carNames[size_t(car)] : "CAR " + std::to_string(car));
    dayTexts[i]->text = text;
  }
  shownSeconds_ = -1;
  Refresh();
}

void DailyRewardPanel::Update() {
  if (!days.empty()) Refresh();
}

void DailyRewardPanel::Refresh() {
  const kits::DailyRewardStatus status = Calendar().Status();
  for (size_t i = 0; i < dueFrames.size(); ++i)
    if (dueFrames[i]) dueFrames[i]->SetActive(int(i) == status.dueDay);
  if (claimButton) claimButton->SetActive(status.claimable);
  if (!timerText || status.secondsUntilDue == shownSeconds_) return;
  shownSeconds_ = status.secondsUntilDue;
  if (status.claimable) {
    timerText->text = "YOUR REWARD IS READY";
    return;
  }
  const long long s = status.secondsUntilDue;
  char text[64];
  std::snprintf(text, sizeof text, "NEXT REWARD IN %02lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
  timerText->text = text;
}

void DailyRewardPanel::Claim() {
  if (days.empty()) return;
  if (SoundManger* sound = SoundManger::Instance.get()) sound->BtnClickSound();
  // The calendar pays into the profile; the working copy and the labels follow.
  const auto paid = CoinBalance::ClaimDailyReward(Calendar());
  if (!paid) return;
  std::string text = "+" + std::to_string(paid->coins) + " COINS";
  if (paid->carAdded) text += " AND A CAR";
  if (resultText) resultText->text = text;
  engine::Log::Info("daily reward: day ", paid->day + 1, " paid ", paid->coins,
                    paid->carAdded ? " and a car" : "");
  Refresh();
}
