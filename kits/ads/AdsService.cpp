/*
 * Runs one sponsored break at a time for two kinds of request, a reward video and a rewarded
 * interstitial. Show or ShowInterstitial stores its callback, then Begin starts the countdown,
 * silences the sound and, if so set, stops game time. BeginFrame advances the countdown in real
 * time. Running out, Skip and CompletePending all end in Finish, which undoes what Begin changed
 * and then delivers the result.
 */
#include "kits/ads/AdsService.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace kits {

AdsService::AdsService(AdsSettings settings) : settings_(std::move(settings)) {}

AdsService* AdsService::Current() {
  engine::Engine* e = engine::Engine::Current();
  return e ? e->Service<AdsService>() : nullptr;
}

bool AdsService::Serves(std::string_view placement) const {
  return std::find(settings_.placements.begin(), settings_.placements.end(), placement) != settings_.placements.end();
}

bool AdsService::IsReady(std::string_view placement) const {
  return settings_.enabled && !break_.showing() && Serves(placement);
}

bool AdsService::IsInterstitialReady() const { return settings_.enabled && !break_.showing(); }

void AdsService::Show(std::string_view placement, std::function<void(ShowResult)> callback) {
  if (!IsReady(placement)) {
    engine::Log::Info("ads: no video ready for \"", placement, "\"");
    if (callback) deferred_.push_back([cb = std::move(callback)] { cb(ShowResult::Failed); });
    return;
  }
  videoCallback_ = std::move(callback);
  Begin(SponsoredBreak::Kind::RewardVideo, placement);
}

void AdsService::ShowInterstitial(std::function<void()> onCompleted) {
  if (!IsInterstitialReady()) {
    engine::Log::Info("ads: no rewarded interstitial ready");
    return;
  }
  interstitialCompleted_ = std::move(onCompleted);
  Begin(SponsoredBreak::Kind::RewardedInterstitial, "");
}

void AdsService::Begin(SponsoredBreak::Kind kind, std::string_view placement) {
  break_.Start(kind, std::string(placement), settings_.breakSeconds, settings_.skipAfterSeconds);
  if (settings_.pauseGame) {
    // The scale in force is what comes back after the break: a game running at 0.5 goes to 0 and
    // returns to 0.5, not to 1.
    savedTimeScale_ = engine::Time::timeScale();
    engine::Time::SetTimeScale(0.f);
  }
  if (onSilence) onSilence(true);
}

void AdsService::BeginFrame() {
  // Failures queued by Show last frame.
  auto pending = std::exchange(deferred_, {});
  // The queue was emptied before this loop, so a callback that calls Show again and fails is
  // queued for the next frame instead of growing the list being walked.
  for (auto& f : pending) f();
  if (break_.showing() && break_.Advance(engine::Time::unscaledDeltaTime())) Finish(ShowResult::Finished);
}

bool AdsService::Skip() {
  if (!break_.Skip()) return false;
  Finish(ShowResult::Skipped);
  return true;
}

void AdsService::CompletePending(ShowResult result) {
  if (!break_.showing()) return;
  break_.End();
  Finish(result);
}

void AdsService::Finish(ShowResult result) {
  // Resume the game before the result arrives, so a reward handler that
  // sets the time scale itself has the last word.
  if (onSilence) onSilence(false);
  if (settings_.pauseGame) engine::Time::SetTimeScale(savedTimeScale_);
  engine::Log::Info("ads: sponsored break ", ToString(result));
  if (break_.kind() == SponsoredBreak::Kind::RewardVideo) {
    // The callback leaves its member before it runs, so it may start another break and store a new
    // callback there without losing it.
    if (auto cb = std::exchange(videoCallback_, nullptr)) cb(result);
  } else {
    auto done = std::exchange(interstitialCompleted_, nullptr);
    if (result == ShowResult::Finished && done) done();
  }
}

}  // namespace kits
