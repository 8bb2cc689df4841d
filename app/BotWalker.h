#pragma once
// The bot on foot: walks (along the sidewalks, where the city's people
// walk), fights the people it meets, draws a gun and shoots them, walks up
// to a car, takes it and drives the lanes, and gets out again. It looks
// with the mouse and walks with the stick relative to its camera, as a
// player does. The shooting range's bottles are aimed at the same way.
#include <random>
#include <string>

#include "app/BotDriver.h"
#include "app/BotHands.h"
#include "app/LaneRoutes.h"
#include "engine/core/Mathf.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Scene;
}
class PlayerCamera;

namespace app {

class BotWalker {
 public:
  void Reset();
  // The open world and any scene with a hero on foot.
  void Play(BotHands& hands, engine::Scene& scene, std::mt19937& rng, float dt);
  // The shooting range: the nearest bottle under the crosshair, then fire.
  void ShootBottles(BotHands& hands, engine::Scene& scene, float dt);
  const std::string& doing() const { return doing_; }

 private:
  enum class Plan { Walk, Fight, Shoot, TakeCar, Drive, Guide };
  void Choose(engine::Scene& scene, std::mt19937& rng);
  // What the guidance arrow points at, if it shows anything.
  static engine::SceneObject* ArrowTarget();
  // Mouse motion that turns the camera toward yaw and pitch (degrees);
  // true once the camera looks there.
  bool Look(BotHands& hands, PlayerCamera& camera, float yaw, float pitch, float tolerance);
  // Stick motion toward a point, relative to the camera; true on arrival.
  bool WalkTo(BotHands& hands, engine::SceneObject& hero, PlayerCamera& camera, engine::vec3 at, float within,
              float dt);
  engine::SceneObject* NearestPerson(engine::Scene& scene, engine::vec3 from, float minDistance,
                                     float maxDistance) const;

  Plan plan_ = Plan::Walk;
  float planFor_ = 0, planLeft_ = 0;
  engine::Ref<engine::SceneObject> target_;
  engine::vec3 walkGoal_{0};
  engine::vec3 lastPos_{0};
  float stillFor_ = 0;
  int stuckCount_ = 0;
  float strafeFor_ = 0, strafe_ = 1.f;
  float fireCooldown_ = 0, blowCooldown_ = 0;
  bool kick_ = false;
  engine::vec3 driveGoal_{0};
  bool driveGoalSet_ = false;
  LaneRoutes lanes_;
  BotDriver driver_;
  std::string doing_ = "walk";
};

}  // namespace app
