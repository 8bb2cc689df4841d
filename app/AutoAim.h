#pragma once
// --autoaim: the hero's follow camera is turned onto the nearest bottle of
// the shooting range, the way a careful player aims: first up or down to
// the bottle's height, then across to it, so the crosshair never sweeps
// over the man who holds them. The input script does the firing. A test
// and bot hook, like --autodrive. In a scene without bottles it aims at the
// wall of the building nearest the hero, a little above the camera, for
// the rope.
#include "engine/core/Engine.h"

namespace app {

class AutoAim : public engine::EngineService {
 public:
  void BeginFrame() override;
  void OnSceneLoaded(engine::Scene& scene) override {
    scene_ = &scene;
    wall_ = false;
  }

 private:
  // Where on the wall, chosen once per scene, so the aim holds still
  // while the hero flies and climbs.
  bool FindWall(engine::vec3& at) const;
  engine::Scene* scene_ = nullptr;
  bool wall_ = false;
  engine::vec3 wallPoint_{0};
};

}  // namespace app
