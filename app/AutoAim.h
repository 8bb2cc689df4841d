#pragma once
// --autoaim: the hero's follow camera is turned onto the nearest bottle of
// the shooting range, the way a careful player aims: first up or down to
// the bottle's height, then across to it, so the crosshair never sweeps
// over the man who holds them. The input script does the firing. A test
// and bot hook, like --autodrive. In a scene without bottles it aims at the
// wall of the building nearest the hero, a little above the camera, for
// the rope. Aimed at cars (--autoaim-car) or people (--autoaim-person), it
// looks at the nearest one in plain sight of the camera, and follows the
// one the rope pulls.
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace app {

class AutoAim : public engine::EngineService {
 public:
  enum class Target { Range, Car, Person };
  explicit AutoAim(Target target = Target::Range) : target_(target) {}
  void BeginFrame() override;
  void OnSceneLoaded(engine::Scene& scene) override {
    scene_ = &scene;
    wall_ = false;
    aimed_ = nullptr;
  }

 private:
  // Where on the wall, chosen once per scene, so the aim holds still
  // while the hero flies and climbs.
  bool FindWall(engine::vec3& at) const;
  // What a hit on a part belongs to: the car or the living person.
  engine::SceneObject* Owner(engine::SceneObject& part) const;
  bool InSight(const engine::vec3& from, engine::SceneObject& target) const;
  engine::SceneObject* FindTarget(const engine::vec3& from) const;
  // Sets yaw and pitch to look from the camera at a point; false when
  // there is nothing to look at.
  bool AimAtTarget(const engine::vec3& from, float& yaw, float& pitch);
  Target target_;
  engine::Ref<engine::SceneObject> aimed_;
  engine::Scene* scene_ = nullptr;
  bool wall_ = false;
  engine::vec3 wallPoint_{0};
};

}  // namespace app
