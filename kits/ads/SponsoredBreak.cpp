/*
 * Holds the countdown of one break and the text names of its results. Start sets the state;
 * Advance, Skip or End clears showing_ but leaves kind_ in place, so AdsService can still tell
 * which callback to run.
 */
#include "kits/ads/SponsoredBreak.h"

#include <cassert>
#include <cmath>

namespace kits {

const char* ToString(ShowResult result) {
  switch (result) {
    case ShowResult::Finished: return "finished";
    case ShowResult::Skipped: return "skipped";
    case ShowResult::Failed: return "failed";
  }
  return "?";
}

void SponsoredBreak::Start(Kind kind, std::string placement, float seconds, float skipAfterSeconds) {
  assert(!showing_ && "one sponsored break at a time");
  assert(seconds >= 0 && skipAfterSeconds >= 0);
  showing_ = true;
  kind_ = kind;
  placement_ = std::move(placement);
  duration_ = left_ = seconds;
  skipAfter_ = skipAfterSeconds;
}

bool SponsoredBreak::Advance(float realSeconds) {
  if (!showing_) return false;
  left_ -= realSeconds;
  if (left_ > 1e-5f) return false;
  left_ = 0;
  showing_ = false;
  return true;
}

bool SponsoredBreak::Skip() {
  if (!canSkip()) return false;
  showing_ = false;
  return true;
}

void SponsoredBreak::End() { showing_ = false; }

// The small margin keeps rounding from showing a second too many: 4.00005 left gives 4, not 5.
int SponsoredBreak::secondsLeftShown() const { return showing_ ? int(std::ceil(left_ - 1e-4f)) : 0; }

}  // namespace kits
