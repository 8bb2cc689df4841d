// The shooting range: a walled yard; each level puts the hero at its own
// stand, hands out its bullets and time, and raises its group of targets.
#include <string>

#include "content/prefabs/PlayerCameraRig.h"
#include "content/hud/HudBuilder.h"
#include "content/scenes/GameplayRig.h"
#include "content/scenes/ModeScenes.h"
#include "content/scenes/ScenePieces.h"
#include "content/scenes/ShootingBackdrop.h"
#include "content/scenes/ShootingSetPiece.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "game/core/GameController.h"
#include "game/ui/GameUI.h"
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
  int targets;  // the bottles on the man's plank
  int bullets;
  float seconds;
  float range;  // how far the man stands from the hero
  float aside;  // and how far off the hero's first line of sight (+ right)
};
// The man never stands on the line the hero first looks along: raising the
// aim from the ground to the bottles must not sweep the crosshair over him.
constexpr ShootingLevel kLevels[kShootingLevels] = {
    {{0, 0, -30}, 0, 3, 15, 60, 15, 4},    {{0, 0, -30}, 0, 4, 16, 60, 20, -5},
    {{-20, 0, -20}, 45, 5, 18, 55, 20, 5}, {{20, 0, -20}, -45, 6, 20, 55, 25, -6},
    {{0, 0, 30}, 180, 7, 20, 50, 25, 6},   {{-30, 0, 0}, 90, 8, 22, 50, 30, -7},
    {{30, 0, 0}, -90, 9, 22, 45, 30, 7},   {{0, 0, -30}, 0, 10, 24, 45, 35, -8},
};
constexpr float kYard = 90;
// Where the hero's follow camera starts behind the stand, before the
// controller turns the rig to the level's heading.
constexpr vec3 kBehindStand{0, 3, -7};

}  // namespace

void BuildOpenShootingScene(engine::Scene& s) {
  GameController& gc = BuildGameplayRig(s);
  gc.modeOfScene = GameMode::Shooting;
  AddShootingHud(s, gc);
  GameController::ShootingModeHandler& h = gc.shootingModeHandler;

  auto& yard = s.CreateObject("Shooting Range");
  // The city stands round the yard, its skyline over the walls; the yard
  // and every level's stand sit in its cleared middle block.
  const vec3 centre = BuildShootingBackdrop(s, yard.transform(), kYard);
  Ground(s, vec2(kYard), vec4(0.62f, 0.56f, 0.44f, 1), &yard.transform()).transform().SetPosition(centre);
  const vec4 wall(0.7f, 0.68f, 0.64f, 1);
  SolidBox(s, "Wall", vec3(kYard, 4, 1), wall, centre + vec3(0, 0, kYard / 2), 0, &yard.transform());
  SolidBox(s, "Wall", vec3(kYard, 4, 1), wall, centre + vec3(0, 0, -kYard / 2), 0, &yard.transform());
  SolidBox(s, "Wall", vec3(1, 4, kYard), wall, centre + vec3(kYard / 2, 0, 0), 0, &yard.transform());
  SolidBox(s, "Wall", vec3(1, 4, kYard), wall, centre + vec3(-kYard / 2, 0, 0), 0, &yard.transform());
  yard.SetActive(false);
  h.enviornment = yard;
  h.envPos = Marker(s, "Range Position", centre);

  // Shown four seconds after the man is shot: the HUD's popup types that the
  // level is lost and restarts it.
  engine::SceneObject* missionFail = nullptr;
  if (auto* hud = gc.Canvas ? gc.Canvas->GetComponent<GameUI>() : nullptr) missionFail = hud->missionFailPopup.get();

  for (int i = 0; i < kShootingLevels; ++i) {
    const ShootingLevel& l = kLevels[i];
    auto& stand = Marker(s, "Hero Stand", centre + l.stand, l.heading);
    h.playerPos.push_back(stand);
    h.player_y.push_back(l.heading);
    h.totalTagert.push_back(l.targets);
    h.totalBullets.push_back(l.bullets);
    h.totaltime.push_back(l.seconds);
    // The man with the level's bottles on his plank, ahead of the stand.
    auto& group = Marker(s, ("Targets " + std::to_string(i + 1)).c_str(), centre + l.stand, l.heading);
    auto& spot = Marker(s, "Set Piece Spot", vec3(0), 0, &group.transform());
    spot.transform().SetLocalPosition(vec3(l.aside, 0, l.range));
    BuildShootingSetPiece(s, spot.transform(), SetPieceLayout{l.targets}, missionFail);
    group.SetActive(false);
    h.shootObject.push_back(group);
    h.shootObjectPos.push_back(Marker(s, "Targets Position", centre + l.stand + vec3(0, 0, l.range)));
  }

  // On foot the hero's own follow camera has the view, under the gameplay
  // camera rig so the set-up wakes it and its turn to the level's heading
  // swings it round the stand to stay behind the shooter. The car camera
  // has nothing to follow here and stays off.
  const int level = GlobalConstant::currentLevel;
  const vec3 stand = centre + kLevels[level >= 0 && level < kShootingLevels ? level : 0].stand;
  gc.camera->transform().SetPosition(stand);
  gc.camera->transform().SetEulerAngles(vec3(0));
  PlayerCameraRig onFoot = BuildPlayerCameraRig(s, stand + kBehindStand, 0.f);
  onFoot.camera->transform().SetParent(&gc.camera->transform());
  if (auto* carView = gc.camera->GetComponent<engine::render::Camera>()) carView->SetEnabled(false);
  if (kits::VehicleCamera* carFollow = gc.vehicleCamera.get()) carFollow->SetEnabled(false);
}

}  // namespace content
