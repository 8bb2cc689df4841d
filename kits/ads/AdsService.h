#pragma once
// The reward-video service and the ad layer's rewarded interstitial, as the
// game sees them. On the desktop there is no ad network: both show the same
// sponsored break (SponsoredBreak), which counts down in real time while the
// game waits at time scale 0 and the master volume is silenced.
//
// Results arrive on the main thread at the start of a frame, never inside
// Show, so a caller may open a panel after Show without racing its own
// callback. A callback that touches a component should hold a Ref to it: a
// scene load during the break may have destroyed it by then.
//
// Seams: the interface layer draws sponsoredBreak() and calls Skip() from
// its button; the front end connects onSilence to the master volume.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "kits/ads/ShowResult.h"
#include "kits/ads/SponsoredBreak.h"

namespace kits {

struct AdsSettings {
  bool enabled = true;          // false: nothing is ever ready (--ads none)
  float breakSeconds = 5.f;     // real seconds a break lasts
  float skipAfterSeconds = 0.f; // real seconds before the skip button works
  bool pauseGame = true;        // time scale 0 while a break shows
  std::vector<std::string> placements{kRewardedVideoPlacement};
};

class AdsService : public engine::EngineService {
 public:
  explicit AdsService(AdsSettings settings = {});
  // The service installed on the running engine, or null.
  static AdsService* Current();

  int order() const override { return -50; }  // before input and interface
  void BeginFrame() override;

  bool enabled() const { return settings_.enabled; }
  void SetEnabled(bool enabled) { settings_.enabled = enabled; }
  const AdsSettings& settings() const { return settings_; }

  // Reward video for a placement.
  bool IsReady(std::string_view placement) const;
  // Not ready: the callback gets Failed at the start of the next frame.
  void Show(std::string_view placement, std::function<void(ShowResult)> callback);

  // Rewarded interstitial: onCompleted runs once, and only when the break is
  // watched to the end; a skip or failure never calls it.
  bool IsInterstitialReady() const;
  void ShowInterstitial(std::function<void()> onCompleted);

  // What the panel needs.
  const SponsoredBreak& sponsoredBreak() const { return break_; }
  bool showing() const { return break_.showing(); }
  bool Skip();

  // Ends the break now with the given result, as a real network's result
  // would (tests; a Failed from a lost window). Nothing when none shows.
  void CompletePending(ShowResult result);

  // Called with true when a break starts and false when it ends; the front
  // end sets the master volume from it.
  std::function<void(bool silenced)> onSilence;

 private:
  bool Serves(std::string_view placement) const;
  void Begin(SponsoredBreak::Kind kind, std::string_view placement);
  void Finish(ShowResult result);

  AdsSettings settings_;
  SponsoredBreak break_;
  std::function<void(ShowResult)> videoCallback_;
  std::function<void()> interstitialCompleted_;
  float savedTimeScale_ = 1.f;
  std::vector<std::function<void()>> deferred_;
};

}  // namespace kits
