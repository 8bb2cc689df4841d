// The shooting range: a walled yard; each level puts the hero at its own
// stand, hands out its bullets and time, and raises its group of targets.
#include <string>

#include "content/prefabs/PlayerCameraRig.h"
#include "content/hud/HudBuilder.h"
#include "content/scenes/GameplayRig.h"
#include "content/scenes/ModeScenes.h"
#include "content/scenes/ScenePieces.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "game/core/GameController.h"
#include "game/core/GlobalConstant.h"
#include "kits/vehicles/VehicleCamera.h"

namespace content {
namespace {

using engine::vec2;
using engine::vec3;
using engine::vec4;

struct ShootingLevel {
  vec3 stand;
  float heading;
  int targets;
  int bullets;
  float seconds;
  float range;  // how far the targets stand from the hero
};
constexpr ShootingLevel kLevels[kShootingLevels] = {
    {{0, 0, -30}, 0, 3, 15, 60, 15},    {{0, 0, -30}, 0, 4, 16, 60, 20},   {{-20, 0, -20}, 45, 5, 18, 55, 20},
    {{20, 0, -20}, -45, 6, 20, 55, 25}, {{0, 0, 30}, 180, 7, 20, 50, 25},  {{-30, 0, 0}, 90, 8, 22, 50, 30},
    {{30, 0, 0}, -90, 9, 22, 45, 30},   {{0, 0, -30}, 0, 10, 24, 45, 35},
};
constexpr float kYard = 90;
// Where the hero's follow camera starts behind the stand, before the
// controller turns the rig to the level's heading.
constexpr vec3 kBehindStand{0, 3, -7};

}  // namespace

void BuildOpenShootingScene(engine::Scene& s) {
  GameController& gc = BuildGameplayRig(s);
  AddShootingHud(s, gc);
  GameController::ShootingModeHandler& h = gc.shootingModeHandler;

  auto& yard = s.CreateObject("Shooting Range");
  Ground(s, vec2(kYard), vec4(0.62f, 0.56f, 0.44f, 1), &yard.transform());
  const vec4 wall(0.7f, 0.68f, 0.64f, 1);
  SolidBox(s, "Wall", vec3(kYard, 4, 1), wall, vec3(0, 0, kYard / 2), 0, &yard.transform());
  SolidBox(s, "Wall", vec3(kYard, 4, 1), wall, vec3(0, 0, -kYard / 2), 0, &yard.transform());
  SolidBox(s, "Wall", vec3(1, 4, kYard), wall, vec3(kYard / 2, 0, 0), 0, &yard.transform());
  SolidBox(s, "Wall", vec3(1, 4, kYard), wall, vec3(-kYard / 2, 0, 0), 0, &yard.transform());
  yard.SetActive(false);
  h.enviornment = yard;
  h.envPos = Marker(s, "Range Position", vec3(0));

  for (int i = 0; i < kShootingLevels; ++i) {
    const ShootingLevel& l = kLevels[i];
    auto& stand = Marker(s, "Hero Stand", l.stand, l.heading);
    h.playerPos.push_back(stand);
    h.player_y.push_back(l.heading);
    h.totalTagert.push_back(l.targets);
    h.totalBullets.push_back(l.bullets);
    h.totaltime.push_back(l.seconds);
    // The targets in an arc ahead of the stand, on posts.
    auto& group = Marker(s, ("Targets " + std::to_string(i + 1)).c_str(), l.stand, l.heading);
    for (int t = 0; t < l.targets; ++t) {
      float spread = (float(t) - float(l.targets - 1) * 0.5f) * 3.f;
      vec3 local(spread, 0, l.range);
      auto& post = SolidBox(s, "Target Post", vec3(0.3f, 1.2f, 0.3f), vec4(0.4f, 0.3f, 0.2f, 1), vec3(0), 0,
                            &group.transform());
      post.transform().SetLocalPosition(local + vec3(0, 0.6f, 0));
      auto& target = Prop(s, "Target", engine::render::Mesh::Sphere(0.4f, 12), vec4(0.3f, 0.75f, 0.25f, 1), vec3(0), 0,
                          &group.transform());
      target.transform().SetLocalPosition(local + vec3(0, 1.6f, 0));
    }
    group.SetActive(false);
    h.shootObject.push_back(group);
    h.shootObjectPos.push_back(Marker(s, "Targets Position", l.stand + vec3(0, 0, l.range)));
  }

  // On foot the hero's own follow camera has the view, under the gameplay
  // camera rig so the set-up wakes it and its turn to the level's heading
  // swings it round the stand to stay behind the shooter. The car camera
  // has nothing to follow here and stays off.
  const int level = GlobalConstant::currentLevel;
  const vec3 stand = kLevels[level >= 0 && level < kShootingLevels ? level : 0].stand;
  gc.camera->transform().SetPosition(stand);
  gc.camera->transform().SetEulerAngles(vec3(0));
  PlayerCameraRig onFoot = BuildPlayerCameraRig(s, stand + kBehindStand, 0.f);
  onFoot.camera->transform().SetParent(&gc.camera->transform());
  if (auto* carView = gc.camera->GetComponent<engine::render::Camera>()) carView->SetEnabled(false);
  if (kits::VehicleCamera* carFollow = gc.vehicleCamera.get()) carFollow->SetEnabled(false);
}

}  // namespace content
