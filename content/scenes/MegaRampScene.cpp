// The mega ramp: a launch ramp (one of several, drawn at random) in an open
// field; the vehicle is a monster truck, a novelty vehicle or the player's car.
#include "content/scenes/Cars.h"
#include "content/scenes/GameplayRig.h"
#include "content/scenes/ModeScenes.h"
#include "content/scenes/ScenePieces.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/core/GameController.h"
#include "game/core/GlobalConstant.h"

namespace content {
namespace {

using engine::vec2;
using engine::vec3;
using engine::vec4;

struct RampSpec {
  const char* name;
  vec3 size;  // of the launch wedge
  vec4 color;
  float gap;  // jump to the landing deck
};
constexpr RampSpec kRamps[] = {
    {"Mega Ramp Classic", {10, 12, 60}, {0.85f, 0.55f, 0.2f, 1}, 30},
    {"Mega Ramp Steep", {8, 18, 50}, {0.3f, 0.55f, 0.85f, 1}, 40},
    {"Mega Ramp Long", {12, 10, 90}, {0.8f, 0.25f, 0.3f, 1}, 50},
};
constexpr vec3 kRampAt{0, 0, 0};
constexpr vec3 kVehicleAt{0, 0.45f, -120};  // on the run-up
constexpr float kVehicleHeading = 0;

engine::SceneObject& BuildRamp(engine::Scene& s, const RampSpec& r) {
  auto& root = s.CreateObject(r.name);
  // A run-up, the launch wedge and a landing deck past the gap.
  SolidBox(s, "Run-up", vec3(r.size.x, 0.4f, 100), r.color * 0.8f + vec4(0, 0, 0, 0.2f), vec3(0, 0, -r.size.z * 0.5f - 50),
           0, &root.transform());
  SolidRamp(s, "Launch", r.size, r.color, vec3(0), 0, &root.transform());
  SolidBox(s, "Landing", vec3(r.size.x * 2, 1, 60), vec4(0.6f, 0.6f, 0.62f, 1),
           vec3(0, 0, r.size.z * 0.5f + r.gap + 30), 0, &root.transform());
  return root;
}

}  // namespace

void BuildMegaRampScene(engine::Scene& s) {
  GameController& gc = BuildGameplayRig(s);
  gc.modeOfScene = GameMode::MegaRamp;
  GameController::MegaRampHandler& h = gc.megaRampHandler;

  auto& field = s.CreateObject("Ramp Field");
  Ground(s, vec2(400), vec4(0.55f, 0.62f, 0.42f, 1), &field.transform());
  field.SetActive(false);
  h.enviorment = field;

  for (const RampSpec& r : kRamps)
    h.Ramps.emplace_back(r.name, [&r](engine::Scene& sc) -> engine::SceneObject& { return BuildRamp(sc, r); });
  h.envPos = Marker(s, "Ramp Position", kRampAt);
  h.playerCarPos = Marker(s, "Vehicle Start", kVehicleAt, kVehicleHeading);
  h.player_y = kVehicleHeading;
  h.monsterTruck = MonsterTrucks();
  h.funnyVehicle = NoveltyVehicles();
}

}  // namespace content
