#include "content/scenes/OpenWorldGuide.h"

#include <cstdio>
#include <string>
#include <vector>

#include "content/city/CityBuild.h"
#include "content/city/CityQueries.h"
#include "content/hud/HudPieces.h"
#include "content/scenes/PassengerFare.h"
#include "content/scenes/SceneUi.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerPanel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/FadeInFadeOut.h"
#include "game/core/GameController.h"
#include "game/npc/AIPassenger.h"
#include "game/ui/GameUI.h"
#include "game/ui/GuidController.h"
#include "game/ui/GuideText.h"
#include "game/vehicles/CarComponents.h"
#include "kits/minimap/MiniMapItem.h"
#include "kits/touch/TouchController.h"

namespace content {
namespace {

using engine::quat;
using engine::SceneObject;
using engine::vec3;
using engine::vec4;
using engine::render::Mesh;
namespace ui = engine::ui;

// --- what the guide says --------------------------------------------------
// Controls are named in braces and filled in from the player's own scheme
// when the line shows (GuideKeys).
const std::vector<std::string> kWelcome = {
    "Hey, welcome to the city! I'll show you around.",
    "Walk with {Move} and look around with {Look}. Hold {Run} to sprint - it costs stamina.",
    "Here are 200 coins to start you off. Follow the arrow over your head: first stop, the gym!"};
const std::vector<std::string> kGym = {"This is the gym. Walk up to a machine to train on it.",
                                       "Had enough? {ExerciseExit} gets you off the machine."};
const std::vector<std::string> kBicep = {"Curls! Feel the burn. {ExerciseExit} when you're done."};
const std::vector<std::string> kWeight = {"Bench press! Keep the bar steady. {ExerciseExit} stops."};
const std::vector<std::string> kRunning = {"Treadmill! Run as long as you like. {ExerciseExit} stops.",
                                           "Then head out of the door - the dance club is next."};
const std::vector<std::string> kClub = {"The dance club! Hold {Dance} to dance.",
                                        "Walk back out of the door when you want to move on."};
const std::vector<std::string> kHouse = {"And this is your house. Come on in!"};
const std::vector<std::string> kHouseOut = {"Cosy, isn't it? Next up, the car showroom."};
const std::vector<std::string> kShowroom = {
    "The showroom sells cars. Save up your coins and come back to buy one.",
    "A ride is waiting for you by your house. Stand at its door and press {GetIn}.",
    "Someone down that street needs a lift - drive up to him and let him climb in."};

// Paid at the first point and for the fare.
constexpr int kWelcomeCoins = 200, kFareCoins = 150;
// The minimap's icons float just under the map cameras, above every roof.
constexpr float kMapIconHeight = 88.f;
const vec3 kPointSize(2.6f, 3.f, 2.6f);
const vec3 kStationSize(1.4f, 2.4f, 1.4f);
const vec4 kMarkerColour(1.f, 0.8f, 0.15f, 1);
const vec4 kCarMarkerColour(0.2f, 0.85f, 1.f, 1);

// --- pieces ---------------------------------------------------------------

struct Chain {
  engine::Scene& s;
  GameController& gc;
  engine::Ref<GuidController> box;
  engine::Ref<FadeInFadeOut> fader;
  engine::Ref<kits::TouchController> touch;
  engine::Ref<SceneObject> traffic;
  std::vector<engine::Ref<engine::RigidBody>> cars;
  SceneObject* root = nullptr;
};

void Marker(Chain& c, SceneObject& point, vec4 colour, float radius) {
  auto& m = c.s.CreateObject("Marker", &point.transform());
  engine::render::Material glow;
  glow.color = vec4(vec3(colour), 0.5f);
  glow.unlit = true;
  glow.emission = 1.f;
  auto& ring = c.s.CreateObject("Ring", &m.transform());
  ring.transform().SetLocalPosition({0, 0.05f, 0});
  ring.AddComponent<engine::render::MeshRenderer>(Mesh::Cylinder(radius, 0.08f, 24), glow).castShadows = false;
  // A pale beam over the ring, seen down the street. Meshes, not particles:
  // a marker must not draw on the scene's random numbers, which the traffic
  // and the people share.
  engine::render::Material beamLook = glow;
  beamLook.color = vec4(vec3(colour), 0.25f);
  auto& beam = c.s.CreateObject("Beam", &m.transform());
  beam.transform().SetLocalPosition({0, 2.5f, 0});
  beam.AddComponent<engine::render::MeshRenderer>(Mesh::Cylinder(radius * 0.35f, 5.f, 16), beamLook).castShadows =
      false;
  point.GetComponent<GuideText>()->particle = m;
}

void MapIcon(Chain& c, SceneObject& point, vec4 colour) {
  auto& icon = c.s.CreateObject("Map Icon", &point.transform());
  const vec3 at = point.transform().position();
  icon.transform().SetPosition({at.x, kMapIconHeight, at.z});
  icon.transform().SetRotation(engine::Mathf::Euler(vec3(0, 45, 0)));
  engine::render::Material m;
  m.color = colour;
  m.unlit = true;
  icon.AddComponent<engine::render::MeshRenderer>(Mesh::Box(vec3(4.f, 0.3f, 4.f)), m).castShadows = false;
  auto& item = icon.AddComponent<kits::MiniMapItem>();
  item.colour = colour;
  point.GetComponent<GuideText>()->mapIcon = item;
}

// A guide point: a trigger box standing on `at`, its marker and map icon.
GuideText& Point(Chain& c, SceneObject& o, vec3 size, bool forCar = false) {
  auto& box = o.AddComponent<engine::BoxCollider>();
  box.SetTrigger(true);
  box.size = size;
  box.center = {0, size.y * 0.5f, 0};
  o.SetLayer(2);  // off the layers the game's rays look at
  auto& g = o.AddComponent<GuideText>();
  g.guidController = c.box;
  g.fadeInOut = c.fader;
  g.touchControl = c.touch;
  g.gameController = c.gc;
  g.creatAI = c.traffic;
  g.cars = c.cars;
  const vec4 colour = forCar ? kCarMarkerColour : kMarkerColour;
  Marker(c, o, colour, std::min(size.x, size.z) * 0.5f);
  MapIcon(c, o, colour);
  return g;
}

SceneObject& At(Chain& c, const char* name, vec3 at, quat facing, SceneObject* parent, bool shown) {
  auto& o = c.s.CreateObject(name, parent ? &parent->transform() : &c.root->transform());
  o.transform().SetPositionAndRotation(at, facing);
  o.SetActive(shown);
  return o;
}

SceneObject& Spot(Chain& c, const char* name, vec3 at, quat facing, SceneObject* parent) {
  return At(c, name, at, facing, parent, true);
}

// The ground under a place trigger, which hangs at the door's mid-height.
vec3 Foot(const engine::Ref<SceneObject>& trigger) {
  return trigger->transform().position() - vec3(0, 1.25f, 0);
}

// Just outside a place's door, a step aside from its entrance point.
vec3 Outside(const BuiltPlace& p) {
  const engine::Transform& t = p.entrance->transform();
  return Foot(p.entrance) + t.forward() * 1.5f + vec3(0, 0.05f, 0);
}

// --- the dialogue box and the fader on the HUD ----------------------------

GuidController& BuildDialogue(engine::Scene& s, SceneObject& canvas, GameUI& hud) {
  using namespace content::hud;
  // Between the minimap, which keeps the bottom-left corner, and the car
  // radio's button left of the dial, which stays on screen once a car has
  // been driven. On the play panel: whatever opens in place of play (the
  // pause, a store, the map) hides the box until it closes again.
  SceneObject& play = hud.panels.mainPannel ? *hud.panels.mainPannel : canvas;
  auto& panel = Element(s, "guidPannel", play, {0, 0}, {0, 0}, {250, 20}, {695, 200});
  auto& back = panel.AddComponent<ui::Image>();
  back.color = kCardColour;
  Text(s, "Title", panel, {0, 1}, {0, 1}, {24, -10}, {300, 34}, "GUIDE", 24, ui::TextAnchor::MiddleLeft).color =
      kAccent;
  auto& line =
      Text(s, "sentence", panel, {0, 1}, {0, 1}, {24, -48}, {647, 96}, "", 23, ui::TextAnchor::UpperLeft);

  auto& o = s.CreateObject("Guide Controller");
  auto& box = o.AddComponent<GuidController>();
  engine::Ref<GuidController> ref(box);
  auto button = [&](const char* name, vec2 at, vec2 size, const char* caption, ui::Color colour, void (GuidController::*act)()) {
    auto& b = TextButton(s, hud, name, panel, {1, 0}, at, size, caption, colour);
    b.onClickName = nullptr;
    b.onClick = [ref, act] {
      if (ref) (ref.get()->*act)();
    };
    return &b.object();
  };
  box.btnContinue = *button("btnContinue", {-110, 40}, {190, 56}, "CONTINUE", kButtonColour, &GuidController::ContinueButton);
  box.btnSkip = *button("btnSkip", {-110, 40}, {190, 56}, "SKIP", {0.35f, 0.37f, 0.42f, 1}, &GuidController::skipBtn);
  button("btnExit", {-50, 166}, {80, 40}, "CLOSE", {0.55f, 0.2f, 0.2f, 1}, &GuidController::ExitButton);
  box.sentence = line;
  box.wrapColumns = 52;
  box.guidPannel = panel;
  // The dialogue is clicked through: it frees the pointer while it shows.
  panel.AddComponent<engine::ui::PointerPanel>();
  // The pad's B closes the box as CLOSE does; Escape pauses over it.
  ui_build::WayBack(panel, "btnExit");
  panel.SetActive(false);
  return box;
}

FadeInFadeOut& BuildFader(engine::Scene& s, SceneObject& canvas) {
  auto& o = s.CreateObject("White Fader", &canvas.transform());
  o.AddComponent<ui::RectTransform>().Stretch();
  auto& white = o.AddComponent<ui::Image>();
  white.color = {1, 1, 1, 0};
  white.raycastTarget = false;  // the screen goes white; the buttons stay live
  auto& fader = o.AddComponent<FadeInFadeOut>();
  fader.whiteScreen = white;
  return fader;
}

// --- the gym's machines ----------------------------------------------------

struct Machine {
  const char* furniture;  // the piece of the room it stands at
  int which;              // that piece's nth copy
  const std::vector<std::string>* lines;
  bool bicep, weight, running;
};

SceneObject* Furniture(const BuiltPlace& gym, const char* name, int which) {
  int seen = 0;
  for (engine::Transform* t : gym.interior->transform().children())
    if (t->object().name() == name && seen++ == which) return &t->object();
  return nullptr;
}

std::vector<SceneObject*> GymMachines(Chain& c, const BuiltPlace& gym, int& nextId, SceneObject& exit) {
  const Machine machines[] = {{"Bench Press", 0, &kBicep, true, false, false},
                              {"Bench Press", 1, &kWeight, false, true, false},
                              {"Treadmill", 0, &kRunning, false, false, true}};
  std::vector<SceneObject*> out;
  const quat intoRoom = gym.inside->transform().rotation();
  for (const Machine& m : machines) {
    SceneObject* piece = Furniture(gym, m.furniture, m.which);
    if (!piece) continue;
    // The hero trains standing at the machine, facing into the room; the
    // station is the floor just in front of it.
    const vec3 at = piece->transform().position();
    const vec3 floor(at.x, gym.inside->transform().position().y, at.z);
    const vec3 toDoor = -(intoRoom * vec3(0, 0, 1));
    auto& station = At(c, (std::string("Guide ") + m.furniture).c_str(), floor + toDoor * 1.6f, intoRoom,
                       gym.interior.get(), false);
    GuideText& g = Point(c, station, kStationSize);
    g.isExercisePoint = true;
    g.isBicep = m.bicep, g.isWeight = m.weight, g.isRunning = m.running;
    g.Id = nextId++;
    g.sentenceList = *m.lines;
    g.exercisePoint.push_back(Spot(c, "Training Spot", floor + toDoor * 0.9f, intoRoom, &station));
    g.nextPoint.push_back(exit);
    out.push_back(&station);
  }
  return out;
}

// Every car the set-up places gets a pair of weapon crates on its roof,
// shown at the weapon pick-up.
void GiveWeaponBoxes(engine::Scene& s, GameController& gc) {
  for (auto& v : gc.openWorldHandler.vehicleFirst) {
    if (!v) continue;
    auto* parts = v->GetComponent<CarComponents>();
    if (!parts || parts->weaponBoxes) continue;
    auto& boxes = s.CreateObject("Weapon Boxes", &v->transform());
    boxes.transform().SetLocalPosition({0, 1.55f, -0.4f});
    engine::render::Material m;
    m.color = {0.3f, 0.38f, 0.2f, 1};
    for (float x : {-0.35f, 0.35f}) {
      auto& crate = s.CreateObject("Crate", &boxes.transform());
      crate.transform().SetLocalPosition({x, 0, 0});
      crate.AddComponent<engine::render::MeshRenderer>(Mesh::Box(vec3(0.55f, 0.3f, 0.9f)), m);
    }
    boxes.SetActive(false);
    parts->weaponBoxes = boxes;
  }
}

// Down the start car's street past the drop-off, on open ground.
vec3 WeaponPointAt(const CityLayout& layout, const PassengerFarePlaces& fare) {
  for (float d : {45.f, 40.f, 35.f, 30.f, 25.f}) {
    const vec3 p = fare.dropOff + fare.ahead * d;
    if (!IsInBuilding(layout, p)) return p;
  }
  return fare.dropOff + fare.ahead * 20.f;
}

}  // namespace

void AddOpenWorldGuide(engine::Scene& s, const CityLayout& layout, const BuiltCity& city, GameController& gc,
                       SceneObject* startCar) {
  SceneObject* canvas = gc.Canvas.get();
  GameUI* hud = canvas ? canvas->GetComponent<GameUI>() : nullptr;
  if (!canvas || !hud || !city.firstGuidePoint) return;

  Chain c{s, gc, {}, {}, {}, city.trafficSpawner, {}, nullptr};
  GuidController& box = BuildDialogue(s, *canvas, *hud);
  c.box = box;
  c.fader = BuildFader(s, *canvas);
  if (auto* touch = s.FindObjectOfType<kits::TouchController>(true)) {
    c.touch = *touch;
    box.mainControl = touch->object();
  }
  for (auto& v : gc.openWorldHandler.vehicleFirst)
    if (v)
      if (auto* body = v->GetComponent<engine::RigidBody>()) c.cars.push_back(*body);
  c.root = &s.CreateObject("Guide Points");
  GiveWeaponBoxes(s, gc);

  const BuiltPlace* gym = city.Place(PlaceKind::Gym);
  const BuiltPlace* club = city.Place(PlaceKind::DanceClub);
  const BuiltPlace* house = city.Place(PlaceKind::House);
  const BuiltPlace* showroom = city.Place(PlaceKind::Showroom);
  if (!gym || !club || !house || !showroom) return;
  int id = 0;

  // The first point is the city's own marker; the controller shows it.
  SceneObject& first = *city.firstGuidePoint;
  {
    const vec3 at = first.transform().position();
    char text[96];
    std::snprintf(text, sizeof text, "%.2f,%.2f,%.2f", double(at.x), double(at.y), double(at.z));
    engine::Log::Info("open world: first guide point at ", text);
  }
  GuideText& welcome = Point(c, first, kPointSize);
  welcome.Id = id++;
  welcome.sentenceList = kWelcome;
  welcome.isMoneyRecieve = true;
  welcome.moneyGive = kWelcomeCoins;

  auto entrance = [&](const char* name, const BuiltPlace& p) -> SceneObject& {
    return At(c, name, Foot(p.entrance), p.entrance->transform().rotation(), nullptr, false);
  };
  auto exitOf = [&](const char* name, const BuiltPlace& p) -> SceneObject& {
    return At(c, name, Foot(p.exit), p.exit->transform().rotation(), p.interior.get(), false);
  };
  // Where a place's exit puts the hero: on the street before its door,
  // facing as he went in.
  auto outside = [&](const char* name, const BuiltPlace& p) -> SceneObject& {
    return Spot(c, name, Outside(p), p.entrance->transform().rotation(), nullptr);
  };
  // A silent exit point that hands the controls back on the street and
  // leads on to `next`; the caller names the place it leaves.
  auto leave = [&](SceneObject& exit, const char* street, const BuiltPlace& p, SceneObject& next) -> GuideText& {
    GuideText& g = Point(c, exit, kPointSize);
    g.isDialoguePoint = false;
    g.isMainControl = true;
    g.exercisePoint.push_back(outside(street, p));
    g.nextPoint.push_back(next);
    return g;
  };

  // The gym: in through the door, three machines, out again.
  SceneObject& gymDoor = entrance("Guide Gym Door", *gym);
  SceneObject& gymExit = exitOf("Guide Gym Exit", *gym);
  GuideText& gd = Point(c, gymDoor, kPointSize);
  gd.isGymDoor = true;
  gd.Id = id++;
  gd.sentenceList = kGym;
  gd.exercisePoint.push_back(*gym->inside);
  gd.GymInterior = gym->interior;
  std::vector<SceneObject*> machines = GymMachines(c, *gym, id, gymExit);
  for (SceneObject* m : machines) gd.nextPoint.push_back(*m);
  gd.nextPoint.push_back(gymExit);
  welcome.nextPoint.push_back(gymDoor);

  // The club, the same way in and out.
  SceneObject& clubDoor = entrance("Guide Club Door", *club);
  SceneObject& clubExit = exitOf("Guide Club Exit", *club);
  GuideText& ge = leave(gymExit, "Outside The Gym", *gym, clubDoor);
  ge.isGymDoorExit = true;
  ge.GymInterior = gym->interior;

  GuideText& cd = Point(c, clubDoor, kPointSize);
  cd.isClubePoint = true;
  cd.Id = id++;
  cd.sentenceList = kClub;
  cd.exercisePoint.push_back(*club->inside);
  cd.clubInterior = club->interior;
  cd.nextPoint.push_back(clubExit);

  SceneObject& houseDoor = entrance("Guide House Door", *house);
  SceneObject& houseExit = exitOf("Guide House Exit", *house);
  GuideText& ce = leave(clubExit, "Outside The Club", *club, houseDoor);
  ce.isClubePointExit = true;
  ce.clubInterior = club->interior;

  // The house: a door point each way.
  GuideText& hd = Point(c, houseDoor, kPointSize);
  hd.isDoorPoint = hd.isEnterDoor = true;
  hd.Id = id++;
  hd.sentenceList = kHouse;
  hd.houseInetrior = house->interior;
  hd.playerPosition.push_back(*house->inside);
  hd.nextPoint.push_back(houseExit);

  SceneObject& showroomDoor = entrance("Guide Showroom", *showroom);
  GuideText& hx = Point(c, houseExit, kPointSize);
  hx.isDoorPoint = hx.isExitDoor = true;
  hx.Id = id++;
  hx.sentenceList = kHouseOut;
  hx.houseInetrior = house->interior;
  hx.playerPosition.push_back(outside("Outside The House", *house));
  hx.nextPoint.push_back(showroomDoor);

  GuideText& sr = Point(c, showroomDoor, kPointSize);
  sr.isShowRoomPoint = true;
  sr.Id = id++;
  sr.sentenceList = kShowroom;

  // The taxi fare and the weapon crates, for the car. The pick-up waits
  // from the start: the start car stands right by the hero.
  if (!startCar) return;
  const PassengerFarePlaces fare = PlacePassengerFare(s, *startCar);
  SceneObject& pickUp = At(c, "Passenger Pick-up", fare.pickUp, fare.facing, nullptr, true);
  SceneObject& dropOff = At(c, "Passenger Drop-off", fare.dropOff, fare.facing, nullptr, false);
  SceneObject& weapons = At(c, "Guide Weapon Pick-up", WeaponPointAt(layout, fare), fare.facing, nullptr, false);
  sr.nextPoint.push_back(pickUp);

  GuideText& pu = Point(c, pickUp, fare.stopSize, true);
  pu.isDialoguePoint = false;
  pu.isPassengerPoint = true;
  pu.aiPassenger = *fare.fare;
  pu.nextPoint.push_back(dropOff);

  GuideText& dr = Point(c, dropOff, fare.stopSize, true);
  dr.isDialoguePoint = false;
  dr.isPassengerDrop = true;
  dr.aiPassenger = *fare.fare;
  dr.isMoneyRecieve = true;
  dr.moneyGive = kFareCoins;
  dr.nextPoint.push_back(weapons);

  GuideText& wp = Point(c, weapons, fare.stopSize, true);
  wp.isDialoguePoint = false;
  wp.isWeaoponPickUpPoint = true;
  // The end of the chain: the arrow goes away.
  wp.isArrowHide = true;
}

}  // namespace content
