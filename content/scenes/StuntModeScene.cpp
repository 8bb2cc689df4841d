// The stunt park: an island walled by barriers in the sea. Each level has
// its own course, shown alone: a painted lane from the start through
// kickers, table-tops, humps and jumps over water pits onto landing decks,
// in the course's own colours. A pit is water the car may not touch, like
// the sea round the island.
#include <cmath>
#include <string>

#include "content/scenes/GameplayRig.h"
#include "content/scenes/MapBounds.h"
#include "content/scenes/ModeScenes.h"
#include "content/scenes/ScenePieces.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameController.h"
#include "game/core/GlobalConstant.h"
#include "game/vehicles/Pool.h"

namespace content {
namespace {

using engine::vec2;
using engine::vec3;
using engine::vec4;
using engine::render::Mesh;

constexpr float kIsland = 280;  // half the island's side
constexpr float kLaneWidth = 14;

enum class Kind {
  Kicker,     // a wedge to jump from
  Table,      // up, a flat top, down
  Hump,       // up and straight down again
  WaterJump,  // a kicker, a water pit, a raised landing deck and a slope off it
  Deck,       // a raised deck reached by a slope, left by a drop
};
struct Piece {
  Kind kind;
  float at;      // start along the course, metres from its start
  float length;  // along the course
  float height;
  float width;
};
struct StuntCourse {
  vec3 origin;
  float heading;  // of the start and the whole course
  vec4 color, accent;
  float length;  // of the painted lane
  Piece pieces[5];
};
// Each course starts on the island's inner ring and heads across it; only
// the level's own course is shown, so they may cross.
constexpr StuntCourse kCourses[kStuntLevels] = {
    {{0, 0, -170},
     0,
     {0.95f, 0.5f, 0.15f, 1},
     {0.2f, 0.3f, 0.8f, 1},
     260,
     {{Kind::Kicker, 40, 12, 2.5f, 10},
      {Kind::Table, 80, 36, 3, 10},
      {Kind::Hump, 140, 20, 2, 12},
      {Kind::WaterJump, 180, 46, 3, 10},
      {Kind::Kicker, 240, 10, 2, 10}}},
    {{-170, 0, 0},
     90,
     {0.2f, 0.6f, 0.95f, 1},
     {0.95f, 0.85f, 0.2f, 1},
     270,
     {{Kind::Hump, 35, 18, 1.5f, 12},
      {Kind::WaterJump, 70, 50, 3.5f, 10},
      {Kind::Deck, 140, 40, 3, 10},
      {Kind::Kicker, 200, 14, 3.5f, 8},
      {Kind::Table, 230, 30, 2.5f, 12}}},
    {{170, 0, 0},
     -90,
     {0.85f, 0.2f, 0.3f, 1},
     {0.95f, 0.95f, 0.95f, 1},
     260,
     {{Kind::Table, 40, 30, 2, 14},
      {Kind::Kicker, 90, 14, 3, 10},
      {Kind::WaterJump, 130, 48, 3, 12},
      {Kind::Hump, 200, 16, 1.5f, 12},
      {Kind::Deck, 225, 30, 2.5f, 10}}},
    {{0, 0, 170},
     180,
     {0.3f, 0.8f, 0.4f, 1},
     {0.5f, 0.25f, 0.7f, 1},
     280,
     {{Kind::Kicker, 35, 10, 2, 10},
      {Kind::Kicker, 65, 12, 3, 10},
      {Kind::WaterJump, 100, 52, 4, 10},
      {Kind::Table, 175, 40, 3.5f, 10},
      {Kind::WaterJump, 225, 46, 3, 10}}},
    {{-120, 0, -120},
     45,
     {0.7f, 0.3f, 0.8f, 1},
     {0.2f, 0.85f, 0.8f, 1},
     270,
     {{Kind::Deck, 35, 40, 2, 12},
      {Kind::Hump, 95, 20, 2.5f, 12},
      {Kind::WaterJump, 130, 50, 3.5f, 10},
      {Kind::Kicker, 200, 12, 3, 8},
      {Kind::Table, 230, 30, 3, 12}}},
    {{120, 0, -120},
     -45,
     {0.95f, 0.85f, 0.2f, 1},
     {0.15f, 0.15f, 0.2f, 1},
     280,
     {{Kind::Kicker, 40, 16, 4, 12},
      {Kind::Table, 90, 44, 4, 12},
      {Kind::WaterJump, 155, 54, 4, 10},
      {Kind::Hump, 225, 18, 2, 14},
      {Kind::Kicker, 255, 12, 2.5f, 10}}},
    {{-120, 0, 120},
     135,
     {0.45f, 0.45f, 0.5f, 1},
     {0.95f, 0.4f, 0.1f, 1},
     260,
     {{Kind::Hump, 30, 14, 1.5f, 10},
      {Kind::Hump, 55, 14, 2, 10},
      {Kind::WaterJump, 85, 48, 3, 10},
      {Kind::Deck, 150, 50, 3, 10},
      {Kind::WaterJump, 210, 46, 3.5f, 10}}},
    {{120, 0, 120},
     -135,
     {0.1f, 0.7f, 0.7f, 1},
     {0.95f, 0.3f, 0.45f, 1},
     290,
     {{Kind::Table, 35, 40, 4, 12},
      {Kind::WaterJump, 95, 56, 4.5f, 10},
      {Kind::Kicker, 170, 16, 4, 10},
      {Kind::WaterJump, 205, 52, 4, 10},
      {Kind::Hump, 270, 14, 2, 12}}},
};

vec4 Shade(vec4 c, float f) { return vec4(vec3(c) * f, c.a); }

// Pieces are laid in the course's own frame: +z along the course, on the
// lane's centre line, the ground at y = 0. The builders place in world
// space; this puts an object back into the course's frame.
engine::SceneObject& Local(engine::SceneObject& o, vec3 at, float yaw = 0.f) {
  o.transform().SetLocalPosition(at);
  o.transform().SetLocalEulerAngles(vec3(0, yaw, 0));
  return o;
}

void Ramp(engine::Scene& s, engine::Transform* course, const char* name, float from, float length,
          float height, float width, vec4 colour, bool down = false) {
  Local(SolidRamp(s, name, vec3(width, height, length), colour, vec3(0), 0, course),
        vec3(0, 0, from + length * 0.5f), down ? 180.f : 0.f);
}

void Block(engine::Scene& s, engine::Transform* course, const char* name, float from, float length,
           float height, float width, vec4 colour) {
  Local(SolidBox(s, name, vec3(width, height, length), colour, vec3(0), 0, course),
        vec3(0, height * 0.5f, from + length * 0.5f));
}

// Water in a pit between a kicker and a landing deck: the car that drops
// short ends its run in it.
void WaterPit(engine::Scene& s, engine::Transform* course, float from, float length, float width) {
  auto& pit = s.CreateObject("Water Pit", course);
  Local(pit, vec3(0, 0.03f, from + length * 0.5f));
  auto& r = pit.AddComponent<engine::render::MeshRenderer>();
  r.mesh = Mesh::Box(vec3(width + 2, 0.05f, length));
  r.material.color = vec4(0.15f, 0.45f, 0.75f, 1);
  r.material.emission = 0.15f;
  r.castShadows = false;
  pit.SetTag("water");
  auto& trigger = pit.AddComponent<engine::BoxCollider>();
  trigger.SetTrigger(true);
  trigger.size = vec3(width + 2, 1.2f, length);
  trigger.center = vec3(0, 0.6f, 0);
  pit.AddComponent<Pool>();
}

void BuildPiece(engine::Scene& s, engine::Transform* course, const StuntCourse& c, const Piece& p) {
  const float third = p.length / 3.f;
  switch (p.kind) {
    case Kind::Kicker:
      Ramp(s, course, "Kicker", p.at, p.length, p.height, p.width, c.color);
      break;
    case Kind::Table:
      Ramp(s, course, "Table Up", p.at, third, p.height, p.width, c.color);
      Block(s, course, "Table Top", p.at + third, third, p.height, p.width, Shade(c.color, 0.85f));
      Ramp(s, course, "Table Down", p.at + 2 * third, third, p.height, p.width, c.color, true);
      break;
    case Kind::Hump:
      Ramp(s, course, "Hump Up", p.at, p.length * 0.5f, p.height, p.width, c.accent);
      Ramp(s, course, "Hump Down", p.at + p.length * 0.5f, p.length * 0.5f, p.height, p.width, c.accent,
           true);
      break;
    case Kind::WaterJump: {
      // Kicker 1/4, water 1/4, deck the rest but the slope off it.
      const float kicker = p.length * 0.25f, water = p.length * 0.25f, slope = p.height * 3.f;
      const float deck = p.length - kicker - water - slope;
      Ramp(s, course, "Jump Kicker", p.at, kicker, p.height, p.width, c.color);
      WaterPit(s, course, p.at + kicker, water, p.width);
      Block(s, course, "Landing Deck", p.at + kicker + water, deck, p.height * 0.8f, p.width + 2,
            Shade(c.accent, 0.9f));
      Ramp(s, course, "Deck Slope", p.at + kicker + water + deck, slope, p.height * 0.8f, p.width + 2,
           c.accent, true);
      break;
    }
    case Kind::Deck: {
      const float slope = p.height * 3.f;
      Ramp(s, course, "Deck Ramp", p.at, slope, p.height, p.width, c.color);
      Block(s, course, "Deck", p.at + slope, p.length - slope, p.height, p.width, Shade(c.accent, 0.9f));
      break;
    }
  }
}

engine::SceneObject& BuildCourse(engine::Scene& s, const StuntCourse& c, int index) {
  auto& course = Marker(s, ("Stunt Course " + std::to_string(index + 1)).c_str(), c.origin, c.heading);
  engine::Transform* t = &course.transform();
  // The painted lane: the route reads from the start to the last piece.
  auto& lane = Prop(s, "Lane", Mesh::Box(vec3(kLaneWidth, 0.04f, c.length)), vec4(0.25f, 0.25f, 0.28f, 1),
                    vec3(0), 0, t);
  Local(lane, vec3(0, 0.02f, c.length * 0.5f - 10));
  for (float side : {-1.f, 1.f}) {
    auto& edge = Prop(s, "Lane Edge", Mesh::Box(vec3(0.5f, 0.05f, c.length)), c.accent, vec3(0), 0, t);
    Local(edge, vec3(side * (kLaneWidth * 0.5f - 0.4f), 0.03f, c.length * 0.5f - 10));
  }
  // Chevrons every 20 m point the way.
  for (float z = 0; z < c.length - 20; z += 20) {
    for (float side : {-1.f, 1.f}) {
      auto& arm = Prop(s, "Chevron", Mesh::Box(vec3(0.6f, 0.05f, 3)), c.color, vec3(0), 0, t);
      Local(arm, vec3(side * 0.9f, 0.045f, z + 6), -side * 40.f);
    }
  }
  for (const Piece& p : c.pieces) BuildPiece(s, t, c, p);
  // A chequered end line: the way out of the course.
  for (int i = 0; i < 7; ++i) {
    auto& sq = Prop(s, "End Line", Mesh::Box(vec3(kLaneWidth / 7.f, 0.05f, 2)),
                    i % 2 ? vec4(0.1f, 0.1f, 0.1f, 1) : vec4(0.95f, 0.95f, 0.95f, 1), vec3(0), 0, t);
    Local(sq, vec3(-kLaneWidth * 0.5f + kLaneWidth * (float(i) + 0.5f) / 7.f, 0.045f, c.length - 12));
  }
  // Crossing the end line wins the level: the car's damage component sees
  // this trigger's tag.
  auto& win = s.CreateObject("Win Line", t);
  win.SetTag("win");
  Local(win, vec3(0, 2.f, c.length - 12));
  auto& line = win.AddComponent<engine::BoxCollider>();
  line.SetTrigger(true);
  line.size = vec3(kLaneWidth, 4.f, 2.f);
  course.SetActive(false);
  return course;
}

}  // namespace

void BuildStuntModeScene(engine::Scene& s) {
  GameController& gc = BuildGameplayRig(s);
  gc.modeOfScene = GameMode::Stunt;
  GameController::StuntModeHandler& h = gc.stuntModeHandler;

  auto& map = s.CreateObject("Stunt Park");
  TiledGround(s, &map.transform(), vec2(-kIsland), vec2(kIsland), vec4(0.5f, 0.62f, 0.42f, 1));
  BoundMap(s, &map.transform(), vec2(-kIsland), vec2(kIsland));
  // A ring of trees inside the barriers and flags at the corners give the
  // flat island a skyline to steer by.
  for (float a = 0; a < 360; a += 9) {
    const float r = kIsland - 18 - 6 * std::sin(a * 0.7f);
    const vec3 at(r * std::sin(a * engine::Mathf::Deg2Rad), 0, r * std::cos(a * engine::Mathf::Deg2Rad));
    Prop(s, "Tree", Mesh::Tree(), vec4(1), at, a * 3, &map.transform());
  }
  const vec4 flags[] = {
      {0.9f, 0.2f, 0.2f, 1}, {0.2f, 0.5f, 0.95f, 1}, {0.95f, 0.8f, 0.2f, 1}, {0.3f, 0.8f, 0.4f, 1}};
  for (int i = 0; i < 4; ++i) {
    const vec3 at(i % 2 ? kIsland - 30 : -kIsland + 30, 0, i / 2 ? kIsland - 30 : -kIsland + 30);
    Prop(s, "Flag Pole", Mesh::Cylinder(0.25f, 14, 8), vec4(0.9f, 0.9f, 0.9f, 1), at + vec3(0, 7, 0), 0,
         &map.transform());
    Prop(s, "Flag", Mesh::Box(vec3(0.1f, 2.5f, 4)), flags[i], at + vec3(0, 12.5f, 2), 0, &map.transform());
  }
  map.SetActive(false);
  h.enviorment = map;
  h.envPos = Marker(s, "Park Position", vec3(0));

  for (int i = 0; i < kStuntLevels; ++i) {
    const StuntCourse& c = kCourses[i];
    h.levelStunts.push_back(BuildCourse(s, c, i));
    h.playerPos.push_back(Marker(s, "Stunt Start", c.origin + vec3(0, 0.6f, 0), c.heading));
  }
}

}  // namespace content
