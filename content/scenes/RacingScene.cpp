// The race: a closed stadium-shaped track with numbered checkpoints all the
// way round, a starting grid of AI cars and the race's position manager.
#include <cmath>
#include <string>
#include <vector>

#include "content/scenes/Cars.h"
#include "content/scenes/GameplayRig.h"
#include "content/scenes/ModeScenes.h"
#include "content/scenes/ScenePieces.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameController.h"
#include "kits/vehicles/PathNode.h"
#include "kits/vehicles/VehicleAI.h"

namespace content {
namespace {

using engine::vec2;
using engine::vec3;
using engine::vec4;

constexpr float kStraight = 300;  // length of each straight
constexpr float kRadius = 80;     // of the two bends
constexpr float kTrackWidth = 16;
constexpr int kCheckpoints = 120;
constexpr int kAiCars = 5;
constexpr int kAiLooks[kAiCars] = {1, 2, 3, 4, 5};
constexpr float kPi = 3.14159265f;

struct Pose {
  vec3 pos;
  float heading;  // degrees, 0 = +z
};

// A point a given fraction of the way round, anticlockwise seen from above:
// up the right straight, round the far bend, down the left, round the near.
Pose TrackPose(float t) {
  const float bend = kPi * kRadius;
  const float lap = 2 * kStraight + 2 * bend;
  float d = std::fmod(t, 1.f) * lap;
  if (d < kStraight) return {{kRadius, 0, -kStraight / 2 + d}, 0};
  d -= kStraight;
  if (d < bend) {
    float a = d / kRadius;  // 0..pi, from the right side over the far end
    return {{kRadius * std::cos(a), 0, kStraight / 2 + kRadius * std::sin(a)}, -a * 180 / kPi};
  }
  d -= bend;
  if (d < kStraight) return {{-kRadius, 0, kStraight / 2 - d}, 180};
  d -= kStraight;
  float a = d / kRadius;
  return {{-kRadius * std::cos(a), 0, -kStraight / 2 - kRadius * std::sin(a)}, 180 - a * 180 / kPi};
}

}  // namespace

void BuildRacingScene(engine::Scene& s) {
  GameController& gc = BuildGameplayRig(s);
  GameController::RacingModeHandler& h = gc.racingModeHandler;
  for (Prefab& car : gc.playerCar) car = WithRaceTracker(std::move(car), true);

  auto& track = s.CreateObject("Race Track");
  Ground(s, vec2(2 * kRadius + 120, kStraight + 2 * kRadius + 120), vec4(0.42f, 0.58f, 0.35f, 1), &track.transform());
  const float segment = (2 * kStraight + 2 * kPi * kRadius) / kCheckpoints;
  for (int i = 0; i < kCheckpoints; ++i) {
    Pose p = TrackPose((float(i) + 0.5f) / kCheckpoints);
    Prop(s, "Asphalt", engine::render::Mesh::Box(vec3(kTrackWidth, 0.05f, segment + 0.8f)), vec4(0.26f, 0.26f, 0.28f, 1),
         p.pos + vec3(0, 0.03f, 0), p.heading, &track.transform());
  }
  // Checkpoints numbered in driving order from the start line.
  engine::SceneObject* first = nullptr;
  // The checkpoints are the rivals' path too: a closed loop of path nodes.
  std::vector<kits::PathNode*> line;
  for (int i = 0; i < kCheckpoints; ++i) {
    Pose p = TrackPose(float(i + 1) / kCheckpoints);
    auto& node = Marker(s, ("Node " + std::to_string(i + 1)).c_str(), p.pos, p.heading, &track.transform());
    node.SetTag(i + 1 == kCheckpoints ? "finishPoint" : "Node");
    auto& trigger = node.AddComponent<engine::BoxCollider>();
    trigger.SetTrigger(true);
    trigger.size = vec3(kTrackWidth, 4, 1);
    trigger.center = vec3(0, 2, 0);
    auto& pathNode = node.AddComponent<kits::PathNode>();
    pathNode.laneWidth = kTrackWidth;
    if (!line.empty()) kits::PathNode::Link(*line.back(), pathNode);
    line.push_back(&pathNode);
    if (!first) first = &node;
  }
  kits::PathNode::Link(*line.back(), *line.front());
  track.SetActive(false);
  h.enviornment = track;
  h.envPos = Marker(s, "Track Position", vec3(0));
  h.firstCheckPoint = *first;

  // The grid: the player at the back, the AI cars in pairs ahead.
  Pose start = TrackPose(0);
  h.playerPos = Marker(s, "Player Grid Slot", start.pos + vec3(-3, 0, -4), start.heading);
  h.player_y = start.heading;
  std::vector<Prefab> ai = PlayerCars();
  for (int i = 0; i < kAiCars; ++i) {
    vec3 at = start.pos + vec3(i % 2 == 0 ? 3.f : -3.f, 0, 4.f + 7.f * float(i / 2 + (i % 2)));
    Prefab car = WithRaceTracker(ai[size_t(kAiLooks[i])], false);
    engine::SceneObject* made = car.Instantiate(s, at, engine::Mathf::Euler(vec3(0, start.heading, 0)));
    made->SetName("AI Racer " + std::to_string(i + 1));
    // The kit's AI drives the track line from the grid: last node behind,
    // the first checkpoint ahead, at race pace.
    if (auto* racer = made->GetComponent<kits::VehicleAI>()) {
      racer->laneMode = kits::LaneMode::Centre;
      racer->currentNode = line.back();
      racer->nextNode = line.front();
      racer->cruiseSpeedKmh = 80.f + 6.f * float(i);
    }
    made->SetTag("Vehicle");
  }

  // The race's ranking and its HUD; their components come with the race.
  auto& ranking = s.CreateObject("Position Manager");
  ranking.SetActive(false);
  h.postionManager = ranking;
  auto& raceHud = s.CreateObject("Race HUD", &gc.Canvas->transform());
  raceHud.AddComponent<engine::ui::RectTransform>().Stretch();
  raceHud.SetActive(false);
  h.gamePlayUI = raceHud;
}

}  // namespace content
