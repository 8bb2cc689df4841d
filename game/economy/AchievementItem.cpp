#include "game/economy/AchievementItem.h"

#include "engine/core/Log.h"
#include "game/audio/SoundManger.h"
#include "game/core/Data.h"
#include "game/core/GlobalConstant.h"
#include "game/economy/CoinBalance.h"

void AchievementItem::Start() { BarProgress(); }

void AchievementItem::BarProgress() {
  if (!progressSlider || targetP <= 0) return;
  progressSlider->SetFillAmount(Data::Instance.GetAchievementProgressData(record.Name) / targetP);
}

void AchievementItem::ShowIcon(bool complete) {
  if (!image) return;
  image->sprite = complete ? record.IconComplete : record.IconIncomplete;
}

void AchievementItem::ClaimBtn() {
  const std::string claimKey = "is" + record.Name;
  // A second press, or a press on a goal not reached, pays nothing.
  if (!claimable() || Data::Instance.GetAchievemenClaim(claimKey) ||
      Data::Instance.GetAchievementProgressData(record.Name) < targetP)
    return;
  // The reward is the goal's own figure, not the label's text read back.
  {
    Data::Transaction claim;  // paid once: the reward and its claim land together
    CoinBalance::Change(record.RewardPoints, CoinBalance::WorkingCopy::Set);
    Data::Instance.SetAchievemenClaim(claimKey, true);
  }
  claimBtn->SetActive(false);
  if (GlobalConstant::notificationCount > 0) --GlobalConstant::notificationCount;
  engine::Log::Info("achievement \"", record.Name, "\" claimed: +", record.RewardPoints);
  if (SoundManger* sound = SoundManger::Instance.get()) sound->BtnClickSound();
}
