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

struct ZoneSpec {
  const char* button;
  const char* label;
  kits::TouchRect rect;  // 1280x720 reference pixels
};

// In index order. The shoot and fight buttons share the thumb's corner: the
// two groups are never shown together, so they may overlap.
const ZoneSpec kZones[] = {
    {"Fire1", "Fire", {1040, 540, 200, 140}},
    {"switchGun", "Gun", {1145, 320, 95, 90}},
    {"SwichControlShoot", "Shoot", {1145, 210, 95, 90}},
    {"Jump", "Jump", {1040, 430, 95, 90}},
    {"Run", "Run", {1145, 430, 95, 90}},
    {"punch", "Punch", {1040, 540, 95, 140}},
    {"kick", "Kick", {1145, 540, 95, 140}},
    {"Dance", "Dance", {1040, 320, 95, 90}},
    {"SwichControlFight", "Fight", {1145, 210, 95, 90}},
    {"Nitro", "Nitro", {300, 500, 110, 80}},
    {"ExerciseExit", "Stop exercise", {540, 40, 200, 70}},
    {"Handbrake", "Brake", {300, 600, 110, 80}},
    {"RopeThrow", "Rope", {1040, 210, 95, 90}},
    {"JumpToGround", "Drop", {935, 210, 95, 90}},
    {"MoveUp", "Up", {935, 320, 95, 90}},
    {"AreaMagic", "Area", {830, 210, 95, 90}},
    {"ThrowMagic", "Magic", {830, 320, 95, 90}},
};

kits::TouchRect Scaled(kits::TouchRect r) {
  const float sx = float(engine::ui::Screen::width()) / 1280.f;
  const float sy = float(engine::ui::Screen::height()) / 720.f;
  return {r.x * sx, r.y * sy, r.width * sx, r.height * sy};
}

}  // namespace

kits::TouchController& BuildTouchLayout(engine::Scene& s) {
  auto& o = s.CreateObject("Touch Controls");
  auto& touch = o.AddComponent<kits::TouchController>();
  for (const ZoneSpec& z : kZones) {
    kits::TouchZone zone;
    zone.buttonName = z.button;
    zone.label = z.label;
    zone.rect = Scaled(z.rect);
    touch.zones.push_back(zone);
  }
  // The move stick also steers and throttles a car (the same two axes); the
  // look stick turns the follow camera.
  kits::TouchStick move;
  move.label = "Move";
  move.rect = Scaled({40, 440, 240, 240});
  touch.sticks.push_back(move);
  kits::TouchStick look;
  look.horizontalAxis = "Mouse X";
  look.verticalAxis = "Mouse Y";
  look.label = "Look";
  look.rect = Scaled({780, 440, 240, 240});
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
