#include "app/AdsSetup.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "kits/ads/AdsService.h"

namespace app {

kits::AdsService& InstallAds(engine::Engine& engine, const Options& options) {
  kits::AdsSettings settings;
  settings.enabled = options.ads;
  if (!options.ads) engine::Log::Info("ads: none (no reward video or interstitial will be ready)");
  // The master volume belongs to the audio layer: the front end that owns
  // it connects AdsService::onSilence to it.
  return engine.AddService(std::make_unique<kits::AdsService>(settings));
}

}  // namespace app
