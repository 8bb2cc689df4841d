#pragma once
// The desktop stand-in for an advert: a "sponsored break" that counts down in
// real time and can be skipped once its skip delay has passed. Pure state;
// the interface layer draws it (title, seconds left, a skip button that
// calls Skip when canSkip()) and AdsService advances it once per frame.
#include <string>

#include "kits/ads/ShowResult.h"

namespace kits {

class SponsoredBreak {
 public:
  enum class Kind { RewardVideo, RewardedInterstitial };

  void Start(Kind kind, std::string placement, float seconds, float skipAfterSeconds);
  // Moves the countdown by realSeconds; true when it has just run out.
  bool Advance(float realSeconds);
  // Ends the break early as skipped; refused (false) before the skip delay.
  bool Skip();
  // Ends the break with a result chosen by the caller (tests, shutdown).
  void End();

  bool showing() const { return showing_; }
  Kind kind() const { return kind_; }
  const std::string& placement() const { return placement_; }
  float secondsLeft() const { return left_; }
  float duration() const { return duration_; }
  bool canSkip() const { return showing_ && duration_ - left_ >= skipAfter_; }
  // Whole seconds for the panel's label: 5, 4, ... 1.
  int secondsLeftShown() const;

 private:
  bool showing_ = false;
  Kind kind_ = Kind::RewardVideo;
  std::string placement_;
  float duration_ = 0, left_ = 0, skipAfter_ = 0;
};

}  // namespace kits
