#include "content/prefabs/TouchLayout.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Screen.h"
#include "game/core/Data.h"
#include "game/core/GlobalConstant.h"
#include "kits/touch/TouchController.h"
#include "kits/vehicles/ControlManager.h"

namespace content {
namespace {

using namespace touch_layout;

// Which screen edge a control keeps its distance to. The HUD's canvas keeps
// the 1280-unit width at every window shape, so a squarer window only adds
// height between its top and bottom rows; the controls follow the same
// rule, each staying beside the HUD pieces it was laid out around.
enum class Edge { top, bottom };

struct ZoneSpec {
  const char* button;
  const char* label;
  kits::TouchRect rect;  // 1280x720 reference pixels
  Edge edge;
};

// In index order. The right thumb's buttons fill the column between the
// rope's buttons and the HUD's icon column, above the dial: the shoot and
// fight groups are never shown together, so each shoot button shares a slot
// with a fight one (Fire with Punch, Gun with Kick, Fight with Shoot) and a
// second tap on the switch's spot switches back. The car's nitro and brake
// sit above the minimap, beside the move stick that steers.
const ZoneSpec kZones[] = {
    {"Fire1", "Fire", {1120, 385, 75, 90}, Edge::top},
    {"switchGun", "Gun", {1120, 290, 75, 90}, Edge::top},
    {"SwichControlShoot", "Shoot", {1120, 100, 75, 90}, Edge::top},
    {"Jump", "Jump", {1040, 385, 75, 90}, Edge::top},
    {"Run", "Run", {1120, 195, 75, 90}, Edge::top},
    {"punch", "Punch", {1120, 385, 75, 90}, Edge::top},
    {"kick", "Kick", {1120, 290, 75, 90}, Edge::top},
    {"Dance", "Dance", {1040, 290, 75, 90}, Edge::top},
    {"SwichControlFight", "Fight", {1120, 100, 75, 90}, Edge::top},
    {"Nitro", "Nitro", {20, 385, 105, 90}, Edge::bottom},
    {"ExerciseExit", "Stop exercise", {540, 40, 200, 70}, Edge::top},
    {"Handbrake", "Brake", {130, 385, 105, 90}, Edge::bottom},
    // Never shown: the HUD's rope buttons stand in, so these keep their spots.
    {"RopeThrow", "Rope", {940, 105, 90, 90}, Edge::top},
    {"JumpToGround", "Drop", {940, 315, 90, 90}, Edge::top},
    {"MoveUp", "Up", {940, 210, 90, 90}, Edge::top},
    {"AreaMagic", "Area", {1040, 100, 75, 90}, Edge::top},
    {"ThrowMagic", "Magic", {1040, 195, 75, 90}, Edge::top},
};

// The move stick between the minimap and the shops' buttons below the
// centre; the look stick left of the rope's column, above the seat button
// and the dialogue's, where the right thumb rests beside its buttons.
constexpr kits::TouchRect kMoveStickRect{245, 470, 220, 220};
constexpr kits::TouchRect kLookStickRect{745, 200, 190, 190};

kits::TouchRect Scaled(kits::TouchRect r, Edge edge) {
  const float w = float(engine::ui::Screen::width());
  const float h = float(engine::ui::Screen::height());
  const float k = w / 1280.f;
  const float y = edge == Edge::top ? r.y * k : h - (720.f - r.y) * k;
  return {r.x * k, y, r.width * k, r.height * k};
}

}  // namespace

kits::TouchController& BuildTouchLayout(engine::Scene& s) {
  auto& o = s.CreateObject("Touch Controls");
  auto& touch = o.AddComponent<kits::TouchController>();
  for (const ZoneSpec& z : kZones) {
    kits::TouchZone zone;
    zone.buttonName = z.button;
    zone.label = z.label;
    zone.rect = Scaled(z.rect, z.edge);
    touch.zones.push_back(zone);
  }
  // The move stick also steers and throttles a car (the same two axes); the
  // look stick turns the follow camera.
  kits::TouchStick move;
  move.label = "Move";
  move.rect = Scaled(kMoveStickRect, Edge::bottom);
  touch.sticks.push_back(move);
  kits::TouchStick look;
  look.horizontalAxis = "Mouse X";
  look.verticalAxis = "Mouse Y";
  look.label = "Look";
  look.rect = Scaled(kLookStickRect, Edge::top);
  touch.sticks.push_back(look);

  if (kits::ControlManager::startMode != kits::ControlMode::touch) {
    // The keyboard scheme: nothing shows, nothing reports, and a switched-off
    // controller stays out of the drawing even if the game shows a zone.
    for (auto& z : touch.zones) z.SetOn(false);
    for (auto& st : touch.sticks) st.SetOn(false);
    touch.SetEnabled(false);
    return touch;
  }
  // The start state; the player control switches the groups from here on.
  const bool shooting = GlobalConstant::Mode == GameMode::Shooting;
  for (int z : {kFire, kSwitchGun, kToFight}) touch.SetZoneOn(z, shooting);
  for (int z : {kPunch, kKick}) touch.SetZoneOn(z, !shooting);
  // The way into the shoot controls needs a gun to switch to.
  touch.SetZoneOn(kToShoot, !shooting && !Data::Instance.GetPurchaseGunsList().empty());
  touch.SetZoneOn(kExerciseExit, false);  // shown by the gym's guide points
  // The HUD's own rope buttons stand in for these, shown only when they apply.
  for (int z : {kRope, kJumpToGround, kMoveUp}) touch.SetZoneOn(z, false);
  return touch;
}

}  // namespace content
