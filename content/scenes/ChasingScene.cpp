// The chase: a wide map of roads and blocks; each level starts the car at
// its own place and heading and arms its own finish point.
#include "content/scenes/ModeScenes.h"
#include "content/scenes/GameplayRig.h"
#include "content/scenes/CityPeople.h"
#include "game/core/GlobalConstant.h"
#include "game/npc/PoliceDispatch.h"
#include "content/scenes/ScenePieces.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "game/core/GameController.h"

namespace content {
namespace {

using engine::vec2;
using engine::vec3;
using engine::vec4;

struct ChaseLevel {
  vec3 start;
  float heading;
  vec3 finish;
  int police;  // police cars the level is meant for
};
constexpr ChaseLevel kLevels[kChaseLevels] = {
    {{0, 0, -80}, 0, {0, 0, 80}, 1},      {{-80, 0, 0}, 90, {80, 0, 0}, 1},    {{80, 0, 80}, 225, {-80, 0, -80}, 2},
    {{-80, 0, -80}, 45, {80, 0, 80}, 2},  {{0, 0, 80}, 180, {0, 0, -80}, 3},   {{80, 0, 0}, 270, {-80, 0, 40}, 3},
    {{-80, 0, 80}, 135, {80, 0, -40}, 4}, {{40, 0, -80}, 0, {-40, 0, 80}, 4},
};
constexpr float kRoadEvery = 40;  // a road every 40 m both ways

}  // namespace

void BuildChasingScene(engine::Scene& s) {
  GameController& gc = BuildGameplayRig(s);
  GameController::ChaseModeHandler& h = gc.chaseModeHandler;

  auto& map = s.CreateObject("Chase Map");
  Ground(s, vec2(240), vec4(0.5f, 0.58f, 0.4f, 1), &map.transform());
  for (float r = -80; r <= 80; r += kRoadEvery) {
    Prop(s, "Road", engine::render::Mesh::Box(vec3(10, 0.04f, 240)), vec4(0.28f, 0.28f, 0.3f, 1), vec3(r, 0.02f, 0), 0,
         &map.transform());
    Prop(s, "Road", engine::render::Mesh::Box(vec3(240, 0.04f, 10)), vec4(0.28f, 0.28f, 0.3f, 1), vec3(0, 0.02f, r), 0,
         &map.transform());
  }
  for (float x = -60; x <= 60; x += kRoadEvery)
    for (float z = -60; z <= 60; z += kRoadEvery) {
      float height = 8 + float(int(x * 3 + z * 7 + 1000) % 5) * 5;
      SolidBox(s, "Block", vec3(22, height, 22), vec4(0.7f, 0.66f, 0.6f, 1), vec3(x, 0, z), 0, &map.transform())
          .SetTag("building");
    }
  map.SetActive(false);
  h.enviornment = map;
  h.envPos = Marker(s, "Map Position", vec3(0));

  for (int i = 0; i < kChaseLevels; ++i) {
    const ChaseLevel& l = kLevels[i];
    h.playerCarPos.push_back(Marker(s, "Car Start", l.start, l.heading));
    h.player_y.push_back(l.heading);
    h.numberOfPOliceCar.push_back(l.police);
    auto& finish = Prop(s, "Finish Point", engine::render::Mesh::Cylinder(3, 0.2f, 24), vec4(0.2f, 0.9f, 0.3f, 1), l.finish);
    finish.SetTag("finishPoint");
    auto& trigger = finish.AddComponent<engine::BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = vec3(6, 4, 6);
    trigger.center = vec3(0, 2, 0);
    finish.SetActive(false);
    h.finisedPoint.push_back(finish);
  }

  // The level's police cars take up the chase from behind the player's car.
  auto& police = s.CreateObject("Police").AddComponent<PoliceDispatch>();
  const int level = GlobalConstant::currentLevel;
  police.standingCars = level >= 0 && level < kChaseLevels ? kLevels[level].police : 0;
  police.alarmCars = 0;
  police.spawnCar = [](engine::Scene& scene, const vec3& at, const engine::quat& facing) {
    return &MakePoliceCar(scene, at, facing);
  };
}

}  // namespace content
