#pragma once
// Installs the advert service the command line asks for: the desktop
// stand-in, or (--ads none) a service that is never ready.
#include "app/CommandLine.h"

namespace engine {
class Engine;
}
namespace kits {
class AdsService;
}

namespace app {

kits::AdsService& InstallAds(engine::Engine& engine, const Options& options);

}  // namespace app
