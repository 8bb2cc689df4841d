// The race: a closed stadium-shaped track with numbered checkpoints all the
// way round, a starting grid of AI cars and the race's position manager.
#include <cmath>
#include <string>
#include <vector>

#include "content/prefabs/Grass.h"
#include "content/scenes/Cars.h"
#include "content/scenes/GameplayRig.h"
#include "content/scenes/MapBounds.h"
#include "content/scenes/ModeScenes.h"
#include "content/scenes/ScenePieces.h"
#include "content/scenes/SceneUi.h"
#include "content/sound/SharedClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldAnchor.h"
#include "game/core/GameController.h"
#include "game/core/GlobalConstant.h"
#include "game/missions/InfoItem.h"
#include "game/missions/NodeAssigneHandler.h"
#include "game/missions/NodeCounter.h"
#include "game/missions/PositionManager.h"
#include "game/missions/RaceEndPoint.h"
#include "game/missions/RaceStartCounter.h"
#include "game/missions/Waypoint.h"
#include "game/vehicles/MoveBetweenPoints.h"
#include "game/vehicles/RotateObject.h"
#include "kits/vehicles/PathNode.h"
#include "kits/vehicles/VehicleAI.h"
#include "kits/vehicles/VehicleDrive.h"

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
// The barriers: low walls a little off each edge of the asphalt, in the
// red and white of a kerb so the line of a bend reads from afar.
constexpr float kBarrierGap = 2.f;
constexpr vec3 kBarrier{0.6f, 1.1f, 0.f};  // thickness, height (length per piece)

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

// A point beside the track line: side > 0 to the right of the driving
// direction, < 0 to the left.
vec3 Beside(const Pose& p, float side) {
  const float h = glm::radians(p.heading);
  const vec3 right(std::cos(h), 0, -std::sin(h));
  return p.pos + right * side;
}

// One side's barrier as straight pieces from checkpoint to checkpoint, so
// the bends close without gaps at any radius.
void Barrier(engine::Scene& s, float side, engine::Transform* parent) {
  for (int i = 0; i < kCheckpoints; ++i) {
    const vec3 a = Beside(TrackPose(float(i) / kCheckpoints), side);
    const vec3 b = Beside(TrackPose(float(i + 1) / kCheckpoints), side);
    const vec3 d = b - a;
    const float yaw = glm::degrees(std::atan2(d.x, d.z));
    const vec4 colour = i % 2 ? vec4(0.85f, 0.12f, 0.1f, 1) : vec4(0.95f, 0.95f, 0.95f, 1);
    SolidBox(s, "Barrier", vec3(kBarrier.x, kBarrier.y, glm::length(d) + 0.3f), colour, (a + b) * 0.5f, yaw,
             parent);
  }
}

}  // namespace

void BuildRacingScene(engine::Scene& s) {
  GameController& gc = BuildGameplayRig(s);
  gc.modeOfScene = GameMode::Racing;
  GameController::RacingModeHandler& h = gc.racingModeHandler;
  for (Prefab& car : gc.playerCar) car = WithRaceTracker(std::move(car), true);

  auto& track = s.CreateObject("Race Track");
  Ground(s, vec2(2 * kRadius + 120, kStraight + 2 * kRadius + 120), vec4(0.42f, 0.58f, 0.35f, 1),
         &track.transform());
  const float segment = (2 * kStraight + 2 * kPi * kRadius) / kCheckpoints;
  for (int i = 0; i < kCheckpoints; ++i) {
    Pose p = TrackPose((float(i) + 0.5f) / kCheckpoints);
    Prop(s, "Asphalt", engine::render::Mesh::Box(vec3(kTrackWidth, 0.05f, segment + 0.8f)),
         vec4(0.26f, 0.26f, 0.28f, 1), p.pos + vec3(0, 0.03f, 0), p.heading, &track.transform());
  }
  Barrier(s, kTrackWidth / 2 + kBarrierGap, &track.transform());
  Barrier(s, -(kTrackWidth / 2 + kBarrierGap), &track.transform());

  // Checkpoints numbered in driving order from the start line; the last
  // one, on the start line itself, is the finish. The checkpoints are the
  // rivals' path too: a closed loop of path nodes, handed to the counters
  // by the track's node handler.
  engine::SceneObject* first = nullptr;
  std::vector<kits::PathNode*> line;
  auto& handler = track.AddComponent<NodeAssigneHandler>();
  for (int i = 0; i < kCheckpoints; ++i) {
    Pose p = TrackPose(float(i + 1) / kCheckpoints);
    const bool finish = i + 1 == kCheckpoints;
    auto& node = Marker(s, ("Node " + std::to_string(i + 1)).c_str(), p.pos, p.heading, &track.transform());
    node.SetTag(finish ? "finishPoint" : "Node");
    auto& trigger = node.AddComponent<engine::BoxCollider>();
    trigger.SetTrigger(true);
    trigger.size = vec3(kTrackWidth + 2 * kBarrierGap, 4, 1);
    trigger.center = vec3(0, 2, 0);
    auto& pathNode = node.AddComponent<kits::PathNode>();
    // Two lanes of half the track each: rivals keep to the left or the
    // right one (the kit's lane modes), the middle stays open to pass,
    // even past the line where finished cars roll to a stop.
    pathNode.laneWidth = kTrackWidth / 2;
    auto& counter = node.AddComponent<NodeCounter>();
    counter.CheckPointNum = i + 1;
    handler.nodes.push_back(pathNode);
    handler.nodeCounters.push_back(counter);
    if (finish) node.AddComponent<RaceEndPoint>();
    // The layout post of each checkpoint, hidden in play.
    Prop(s, "Waypoint", engine::render::Mesh::Cylinder(0.3f, 3.f), vec4(1, 0.8f, 0.1f, 1),
         p.pos + vec3(0, 1.5f, 0), 0, &node.transform())
        .AddComponent<Waypoint>();
    if (!line.empty()) kits::PathNode::Link(*line.back(), pathNode);
    line.push_back(&pathNode);
    if (!first) first = &node;
  }
  kits::PathNode::Link(*line.back(), *line.front());

  // The start and finish: a chequered strip across the asphalt under a gantry.
  const Pose start = TrackPose(0);
  for (int k = 0; k < 8; ++k)
    for (int row = 0; row < 2; ++row) {
      const float x = -kTrackWidth / 2 + kTrackWidth / 8 * (float(k) + 0.5f);
      const vec4 c = (k + row) % 2 ? vec4(0.05f, 0.05f, 0.05f, 1) : vec4(0.97f, 0.97f, 0.97f, 1);
      Prop(s, "Finish Line", engine::render::Mesh::Box(vec3(kTrackWidth / 8, 0.02f, 0.8f)), c,
           start.pos + vec3(x, 0.07f, -0.4f + 0.8f * float(row)), 0, &track.transform());
    }
  const vec4 gantry(0.15f, 0.2f, 0.55f, 1);
  const float postX = kTrackWidth / 2 + kBarrierGap + 1.f;
  SolidBox(s, "Gantry Post", vec3(0.6f, 7, 0.6f), gantry, start.pos + vec3(postX, 0, 0), 0,
           &track.transform());
  SolidBox(s, "Gantry Post", vec3(0.6f, 7, 0.6f), gantry, start.pos + vec3(-postX, 0, 0), 0,
           &track.transform());
  Prop(s, "Gantry Banner", engine::render::Mesh::Box(vec3(2 * postX + 0.6f, 1.4f, 0.4f)),
       vec4(0.9f, 0.9f, 0.92f, 1), start.pos + vec3(0, 6.3f, 0), 0, &track.transform());

  // The infield and the verges outside the barriers in tall grass; a
  // spinning sign on the gantry and a blimp drifting over the back straight.
  const float inner = kRadius - kTrackWidth / 2 - kBarrierGap - 2.f;
  ScatterGrass(s, &track.transform(), {-inner, -kStraight / 2}, {inner, kStraight / 2}, 0.f, 160, 7);
  const vec2 outer(kRadius + 60, kStraight / 2 + kRadius + 60);
  // The edge of the grass: barriers, and the sea beyond them.
  BoundMap(s, &track.transform(), -outer, outer);
  const float clear = kRadius + kTrackWidth / 2 + kBarrierGap + 2.f;
  ScatterGrass(s, &track.transform(), -outer, outer, 0.f, 260, 11, {-clear, -kStraight / 2 - clear},
               {clear, kStraight / 2 + clear});
  auto& sign = Prop(s, "Gantry Sign", engine::render::Mesh::Box(vec3(3.f, 1.6f, 0.3f)),
                    vec4(1, 0.8f, 0.1f, 1), start.pos + vec3(0, 7.9f, 0), 0, &track.transform());
  sign.AddComponent<RotateObject>().speed = 60;
  auto& blimp = Prop(s, "Blimp", engine::render::Mesh::Capsule(4.f, 22.f, 16), vec4(0.9f, 0.92f, 0.95f, 1),
                     vec3(12, 55, kStraight / 2), 0, &track.transform());
  blimp.transform().SetEulerAngles(vec3(0, 0, 90));  // lying along its course
  blimp.AddComponent<MoveBetweenPoints>();

  track.SetActive(false);
  h.enviornment = track;
  h.envPos = Marker(s, "Track Position", vec3(0));
  h.firstCheckPoint = *first;

  // The race's HUD group: the countdown in the middle of the screen and
  // the rivals' position labels; the controller shows it a second in.
  auto& raceHud = s.CreateObject("Race HUD", &gc.Canvas->transform());
  raceHud.AddComponent<engine::ui::RectTransform>().Stretch();
  engine::ui::Text& count = ui_build::Label(s, "Counter Text", raceHud, vec2(0.5f, 0.78f), vec2(0),
                                            vec2(400, 200), "3", 170, engine::ui::Color{1, 0.85f, 0.1f, 1});
  auto& starter = raceHud.AddComponent<RaceStartCounter>();
  starter.CounterText = count;
  auto& goSound = raceHud.AddComponent<engine::AudioSource>();
  goSound.clip = SharedClip("RaceGo");
  goSound.playOnAwake = false;
  starter.goSound = goSound;

  auto& ranking = s.CreateObject("Position Manager");
  auto& positions = ranking.AddComponent<PositionManager>();

  // The grid: the player at the back, behind the line; the rivals in pairs
  // ahead of it, held by their switched-off drives until "GO".
  h.playerPos = Marker(s, "Player Grid Slot", start.pos + vec3(-3, 0, -4), start.heading);
  h.player_y = start.heading;
  std::vector<Prefab> ai = PlayerCars();
  for (int i = 0; i < kAiCars; ++i) {
    vec3 at = start.pos + vec3(i % 2 == 0 ? 3.f : -3.f, 0, 4.f + 7.f * float(i / 2 + (i % 2)));
    Prefab car = WithRaceTracker(ai[size_t(kAiLooks[i])], false);
    engine::SceneObject* made = car.Instantiate(s, at, engine::Mathf::Euler(vec3(0, start.heading, 0)));
    made->SetName("AI Racer " + std::to_string(i + 1));
    // The kit's AI drives its lane from the grid: last node behind, the
    // first checkpoint ahead, at race pace.
    if (auto* racer = made->GetComponent<kits::VehicleAI>()) {
      racer->laneMode = i % 2 == 0 ? kits::LaneMode::Right : kits::LaneMode::Left;
      racer->currentNode = line.back();
      racer->nextNode = line.front();
      racer->cruiseSpeedKmh = 80.f + 6.f * float(i);
    }
    if (auto* drive = made->GetComponent<kits::VehicleDrive>()) {
      drive->SetEnabled(false);
      starter.aiCars.push_back(drive);
    }
    made->SetTag("Vehicle");
    auto* tracker = made->GetComponent<InfoItem>();
    if (!tracker) continue;
    tracker->target = *first;
    engine::ui::Text& label = ui_build::Label(s, ("Rank " + std::to_string(i + 1)).c_str(), raceHud, vec2(0),
                                              vec2(0), vec2(90, 40), "", 30, engine::ui::Color{1, 1, 1, 1});
    auto& follow = label.object().AddComponent<engine::ui::WorldAnchor>();
    follow.target = *made;
    follow.offset = vec3(0, 2.8f, 0);
    tracker->ShowInfoText = label;
    positions.allBalls.push_back(tracker);
  }
  ranking.SetActive(false);
  h.postionManager = ranking;
  raceHud.SetActive(false);
  h.gamePlayUI = raceHud;
}

}  // namespace content
