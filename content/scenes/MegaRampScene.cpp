// The mega ramp: a tower over the sea. The vehicle starts on the top deck,
// rolls in down a long slope, races along the run and leaves the kicker
// over open water for a landing deck; touching the deck starts the finish
// count (MegaRampFinishedPoint), falling short drops it into the sea, which
// ends the level. Several ramps differ in height, gap and colour; one is
// drawn at random. The vehicle is a monster truck, a novelty vehicle or the
// player's car.
#include <string>

#include "content/scenes/Cars.h"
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
#include "game/missions/BelowGroundWatch.h"
#include "game/missions/MegaRampFinishedPoint.h"

namespace content {
namespace {

using engine::vec2;
using engine::vec3;
using engine::vec4;
using engine::render::Mesh;

// Every ramp shares its top deck, where the vehicle is put.
constexpr float kTopHeight = 30;
constexpr float kTopFrom = -260, kTopTo = -230;  // z of the top deck
constexpr float kSeaLevel = -1.5f;
constexpr float kDeckWidening = 2.6f;  // the landing deck's width over the run's

struct RampSpec {
  const char* name;
  vec4 color;  // the driving surfaces
  vec4 trim;   // supports and stripes
  float width;
  float rollIn;     // length of the slope down from the top deck
  float runHeight;  // height of the run between the slope and the kicker
  float run;        // length of that run
  float kickerHeight, kickerLength;
  float gap;  // open water between the kicker's lip and the deck
  float deckHeight, deckLength;
};
// Sized for the garage's cars at full throttle: they clear the gap with
// room to spare and touch down in the first half of the deck. The last ramp
// is never drawn by the controller; it stays as the spare.
constexpr RampSpec kRamps[] = {
    {"Mega Ramp Classic",
     {0.95f, 0.55f, 0.15f, 1},
     {0.35f, 0.25f, 0.2f, 1},
     12,
     90,
     4,
     60,
     4,
     16,
     34,
     5,
     110},
    {"Mega Ramp Steep", {0.25f, 0.6f, 0.95f, 1}, {0.2f, 0.25f, 0.35f, 1}, 11, 80, 6, 70, 5, 14, 42, 6, 120},
    {"Mega Ramp Long", {0.9f, 0.25f, 0.35f, 1}, {0.3f, 0.2f, 0.25f, 1}, 13, 110, 5, 80, 4, 18, 50, 5, 130},
};
constexpr vec3 kVehicleAt{0, kTopHeight + 0.6f, (kTopFrom + kTopTo) / 2};
constexpr float kVehicleHeading = 0;

// A box from the sea floor up to `top`, `length` long from z0: the mass
// under a deck, with pillars' colour.
void Support(engine::Scene& s, engine::Transform* parent, const RampSpec& r, float z0, float length,
             float top, float width) {
  const float bottom = kSeaLevel - 3;
  SolidBox(s, "Support", vec3(width * 0.6f, top - bottom - 0.5f, length * 0.8f), r.trim,
           vec3(0, bottom, z0 + length * 0.5f), 0, parent);
}

void Deck(engine::Scene& s, engine::Transform* parent, const RampSpec& r, const char* name, float z0,
          float length, float top, vec4 colour, float width) {
  SolidBox(s, name, vec3(width, 0.5f, length), colour, vec3(0, top - 0.5f, z0 + length * 0.5f), 0, parent);
  Support(s, parent, r, z0, length, top - 0.5f, width);
}

void Sides(engine::Scene& s, engine::Transform* parent, float width, vec3 a, vec3 b) {
  MapBoundsStyle st;
  st.barrierHeight = 1.0f;
  for (float side : {-1.f, 1.f}) {
    const vec3 off(side * (width * 0.5f - st.barrierThickness * 0.5f), 0, 0);
    BarrierLine(s, parent, a + off, b + off, st);
  }
}

engine::SceneObject& BuildRamp(engine::Scene& s, const RampSpec& r) {
  auto& root = s.CreateObject(r.name);
  engine::Transform* p = &root.transform();
  const vec4 stripe(0.97f, 0.97f, 0.95f, 1);

  // The top deck, walled at the back and the sides.
  Deck(s, p, r, "Top Deck", kTopFrom, kTopTo - kTopFrom, kTopHeight, r.color * 0.8f + vec4(0, 0, 0, 0.2f),
       r.width);
  Sides(s, p, r.width, vec3(0, kTopHeight, kTopFrom), vec3(0, kTopHeight, kTopTo));
  BarrierLine(s, p, vec3(-r.width * 0.5f, kTopHeight, kTopFrom + 0.4f),
              vec3(r.width * 0.5f, kTopHeight, kTopFrom + 0.4f));

  // The roll-in: a wedge turned round so it falls toward the run.
  const float drop = kTopHeight - r.runHeight;
  const float rollFrom = kTopTo, rollTo = kTopTo + r.rollIn;
  SolidRamp(s, "Roll-in", vec3(r.width, drop, r.rollIn), r.color,
            vec3(0, r.runHeight, (rollFrom + rollTo) * 0.5f), 180, p);
  Support(s, p, r, rollFrom, r.rollIn, r.runHeight, r.width);
  // Stripes across the slope mark the speed building up.
  for (int i = 1; i < 6; ++i) {
    const float f = float(i) / 6.f;
    Prop(s, "Stripe", Mesh::Box(vec3(r.width * 0.9f, 0.05f, 1.2f)), stripe,
         vec3(0, kTopHeight - drop * f + 0.05f, rollFrom + r.rollIn * f), 0, p)
        .transform()
        .SetEulerAngles(vec3(std::atan2(drop, r.rollIn) * engine::Mathf::Rad2Deg, 0, 0));
  }

  // The run and the kicker.
  const float runFrom = rollTo, runTo = rollTo + r.run;
  Deck(s, p, r, "Run", runFrom, r.run, r.runHeight, r.color * 0.85f + vec4(0, 0, 0, 0.15f), r.width);
  Sides(s, p, r.width, vec3(0, r.runHeight, runFrom), vec3(0, r.runHeight, runTo - 4));
  SolidRamp(s, "Kicker", vec3(r.width, r.kickerHeight, r.kickerLength), r.color,
            vec3(0, r.runHeight, runTo + r.kickerLength * 0.5f), 0, p);
  Support(s, p, r, runTo, r.kickerLength, r.runHeight, r.width);
  Prop(s, "Lip", Mesh::Box(vec3(r.width, 0.3f, 0.6f)), stripe,
       vec3(0, r.runHeight + r.kickerHeight - 0.1f, runTo + r.kickerLength - 0.3f), 0, p);

  // Open water, then the landing deck: wider than the run (a jump seldom
  // leaves dead straight), walled on three sides, its near edge open to the
  // jump. Touching it starts the finish.
  const float deckFrom = runTo + r.kickerLength + r.gap, deckTo = deckFrom + r.deckLength;
  const float deckWidth = r.width * kDeckWidening;
  Deck(s, p, r, "Landing Deck", deckFrom, r.deckLength, r.deckHeight, vec4(0.62f, 0.63f, 0.66f, 1),
       deckWidth);
  Prop(s, "Landing Mark", Mesh::Box(vec3(deckWidth * 0.95f, 0.04f, 2)), vec4(0.2f, 0.85f, 0.3f, 1),
       vec3(0, r.deckHeight + 0.02f, deckFrom + 1.5f), 0, p);
  Sides(s, p, deckWidth, vec3(0, r.deckHeight, deckFrom + 6), vec3(0, r.deckHeight, deckTo));
  MapBoundsStyle end;
  end.barrierHeight = 1.6f;
  BarrierLine(s, p, vec3(-deckWidth * 0.5f, r.deckHeight, deckTo - 0.5f),
              vec3(deckWidth * 0.5f, r.deckHeight, deckTo - 0.5f), end);
  auto& finish = s.CreateObject("Mega Ramp Finish", p);
  finish.transform().SetPosition(vec3(0, r.deckHeight + 2, deckFrom + r.deckLength * 0.5f));
  auto& trigger = finish.AddComponent<engine::BoxCollider>();
  trigger.SetTrigger(true);
  trigger.size = vec3(deckWidth, 4, r.deckLength);
  finish.AddComponent<MegaRampFinishedPoint>();
  return root;
}

// Islands off the ramp for the eye: sand, grass and a few trees.
void Island(engine::Scene& s, engine::Transform* parent, vec3 at, vec2 size) {
  Prop(s, "Beach", Mesh::Box(vec3(size.x, 1.4f, size.y)), vec4(0.86f, 0.8f, 0.6f, 1),
       at + vec3(0, kSeaLevel, 0), 0, parent);
  Prop(s, "Grass", Mesh::Box(vec3(size.x * 0.8f, 1.6f, size.y * 0.8f)), vec4(0.42f, 0.6f, 0.33f, 1),
       at + vec3(0, kSeaLevel + 0.2f, 0), 0, parent);
  for (int i = 0; i < 5; ++i) {
    const float fx = (float((i * 37) % 10) / 10.f - 0.45f) * size.x * 0.6f;
    const float fz = (float((i * 53) % 10) / 10.f - 0.45f) * size.y * 0.6f;
    Prop(s, "Tree", Mesh::Tree(), vec4(1), at + vec3(fx, kSeaLevel + 1, fz), float(i * 70), parent);
  }
}

}  // namespace

void BuildMegaRampScene(engine::Scene& s) {
  GameController& gc = BuildGameplayRig(s);
  gc.modeOfScene = GameMode::MegaRamp;
  GameController::MegaRampHandler& h = gc.megaRampHandler;

  auto& field = s.CreateObject("Ramp Field");
  engine::Transform* f = &field.transform();
  Sea(s, f, vec2(-900, -1000), vec2(900, 900), kSeaLevel);
  Island(s, f, vec3(-70, 0, -150), vec2(60, 90));
  Island(s, f, vec3(80, 0, 20), vec2(50, 70));
  Island(s, f, vec3(-60, 0, 160), vec2(70, 50));
  field.AddComponent<BelowGroundWatch>().floorY = kSeaLevel - 15;
  field.SetActive(false);
  h.enviorment = field;

  for (const RampSpec& r : kRamps)
    h.Ramps.emplace_back(r.name,
                         [&r](engine::Scene& sc) -> engine::SceneObject& { return BuildRamp(sc, r); });
  h.envPos = Marker(s, "Ramp Position", vec3(0));
  h.playerCarPos = Marker(s, "Vehicle Start", kVehicleAt, kVehicleHeading);
  h.player_y = kVehicleHeading;
  h.monsterTruck = MonsterTrucks();
  h.funnyVehicle = NoveltyVehicles();
}

}  // namespace content
