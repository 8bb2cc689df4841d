#pragma once
// --autoaim: the hero's follow camera is turned onto the nearest bottle of
// the shooting range, the way a careful player aims: first up or down to
// the bottle's height, then across to it, so the crosshair never sweeps
// over the man who holds them. The input script does the firing. A test
// and bot hook, like --autodrive.
#include "engine/core/Engine.h"

namespace app {

class AutoAim : public engine::EngineService {
 public:
  void BeginFrame() override;
  void OnSceneLoaded(engine::Scene& scene) override { scene_ = &scene; }

 private:
  engine::Scene* scene_ = nullptr;
};

}  // namespace app
