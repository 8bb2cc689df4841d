/*
 * Turns input into the hero's motion and weapon state. Update latches a jump press and FixedUpdate
 * consumes it: PhysicsStep reads the axes, runs firing, sprint and control switches, then hands
 * one move to the character motor. Firing can end a step early, so the motor gets no new move
 * during the first-shot delay. Gun, stamina and mode state sits in GlobalConstant rather than in
 * this object.
 */
#include "game/player/ThirdPersonUserControl.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/core/Data.h"
#include "game/core/GlobalConstant.h"
#include "game/economy/Store.h"
#include "game/missions/ArrowManager.h"
#include "game/player/ControlScheme.h"
#include "game/player/HeroHeading.h"
#include "kits/character/ThirdPersonCharacter.h"
#include "kits/touch/TouchController.h"
#include "kits/touch/TouchInput.h"

using engine::Input;
using engine::vec3;
using kits::TouchInput;

namespace {

// Checks index and reference before dereferencing, so a gap in a scene list becomes an exception
// Guarded can catch. Index 3 in a list of three guns reports "gun model 3 is missing".
engine::SceneObject& Need(const std::vector<engine::Ref<engine::SceneObject>>& list, int index, const char* what) {
  if (index < 0 || size_t(index) >= list.size() || !list[size_t(index)])
    throw std::out_of_range(std::string(what) + " " + std::to_string(index) + " is missing");
  return *list[size_t(index)];
}

}  // namespace

// Nothing is rolled back after a throw: whatever f changed before it stays changed, so the order
// of writes inside the guarded methods matters.
template <typename F>
void ThirdPersonUserControl::Guarded(const char* what, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    // A broken reference must not freeze the hero for good: this call ends,
    // the next one runs. Tests that want to see the fault get it thrown.
    if (engine::Scene::rethrowCallbackErrors) throw;
    engine::Log::Error("ThirdPersonUserControl ", what, ": ", e.what());
  }
}

void ThirdPersonUserControl::Start() {
  GlobalConstant::isReloadingTime = false;
  touchControl = scene().FindObjectOfType<kits::TouchController>();
  GlobalConstant::isShootControlOn = GlobalConstant::Mode == GameMode::Shooting;
  GlobalConstant::shootPos = false;

  animator = GetComponent<engine::Animator>();
  if (engine::render::Camera* cam = engine::render::Camera::main()) {
    m_Cam = cam->object();
    TPSCamera = cam;
  }
  m_Character = GetComponent<kits::ThirdPersonCharacter>();
  // Comes last because ShootControl uses animator and touchControl; while those are unset, SetBool
  // and SetZone silently do nothing.
  if (GlobalConstant::Mode == GameMode::Shooting) Guarded("start", [this] { ShootControl(); });
}

void ThirdPersonUserControl::Update() {
  Guarded("frame update", [this] { FrameUpdate(); });
}

void ThirdPersonUserControl::FixedUpdate() {
  Guarded("physics step", [this] { PhysicsStep(); });
}

void ThirdPersonUserControl::FrameUpdate() {
  SetBool("isReloading", GlobalConstant::isReloadingTime);
  // A press shows for one frame only, and a frame may pass without a physics step. The latch keeps
  // it until PhysicsStep uses it, and a set latch is not read again, so a later frame cannot erase
  // it.
  if (!m_Jump)
    m_Jump = ControlScheme::IsTouch() ? TouchInput::GetButtonDown("Jump") : Input::GetButtonDown("Jump");
  // Entry 0 answers for the pair: once it is active, neither dumbbell is switched on again.
  if (GlobalConstant::isBicepEquipment && !Need(gymEquipment, 0, "gym equipment").activeSelf()) {
    Need(gymEquipment, 0, "gym equipment").SetActive(true);
    Need(gymEquipment, 1, "gym equipment").SetActive(true);
  }
  if (GlobalConstant::isWeightEquipment && !Need(gymEquipment, 2, "gym equipment").activeSelf())
    Need(gymEquipment, 2, "gym equipment").SetActive(true);
}

void ThirdPersonUserControl::PhysicsStep() {
  if (GlobalConstant::Mode == GameMode::Shooting) TurnToCamera();
  // In the gun shop the keys browse and buy: the hero stands at the door
  // until the shop is closed, as still as his motor can be told.
  if (Store::HeroInside()) {
    h = v = 0;
    // Drops a jump pressed in the shop, which would otherwise stay latched and go off on the first
    // step outside.
    m_Jump = false;
    SetBool("isDance", false);
    NotFiring();
    m_Move = vec3(0);
    if (m_Character) m_Character->Move(vec3(0), false, false);
    return;
  }

  const kits::ControlMode scheme = ControlScheme::Current();
  if (scheme == kits::ControlMode::simple) {
    if (Input::GetButton("LeaveExercise")) LeaveExercise();
    SetBool("isDance", Input::GetButton("Dance"));
    if (GlobalConstant::isShootControlOn) ShowCurrentGun();
    // Held still by a tutorial dialogue: no walking on the spot either.
    if (GlobalConstant::isguide) {
      h = v = 0;
    } else {
      h = Input::GetAxis("Horizontal");
      v = Input::GetAxis("Vertical");
    }
    SwimmingSound();
    // Ending the step here skips the reset of m_Jump, so a jump pressed during the first-shot
    // delay waits for the first step that reaches the motor.
    if (!FireStep(false)) return;
    Sprint(Input::GetButton("Sprint"));
    if (Input::GetButton("Guns")) SwitchToShoot();
    if (Input::GetButtonDown("Fists")) SwitchToFight();
  } else if (scheme == kits::ControlMode::touch) {
    if (TouchInput::GetButton("ExerciseExit")) LeaveExercise();
    SetBool("isDance", TouchInput::GetButton("Dance"));
    if (GlobalConstant::isguide) {
      h = v = 0;
    } else {
      h = TouchInput::GetAxis("Horizontal");
      v = TouchInput::GetAxis("Vertical");
    }
    SwimmingSound();
    if (GlobalConstant::isShootControlOn && !FireStep(true)) return;
    // Sprint overwrites v with 1, so without the isguide test a held button would move a hero
    // whose axes were just zeroed.
    Sprint(TouchInput::GetButton("Run") && !GlobalConstant::isguide);
    if (TouchInput::GetButtonDown("SwichControlShoot")) SwitchToShoot();
    if (TouchInput::GetButtonDown("SwichControlFight")) SwitchToFight();
    if (GlobalConstant::isSwitchButtonPress) {
      ShowCurrentGun();
      // Cleared only after the gun is shown: if ShowCurrentGun throws, the request survives and
      // the next step tries again.
      GlobalConstant::isSwitchButtonPress = false;
    }
  }

  const bool crouch = Input::GetButton("Crouch");
  vec3 move;
  if (m_Cam) {
    const engine::Transform& cam = m_Cam->transform();
    vec3 f = cam.forward();
    f.y = 0;
    // Flattening and normalising keep the camera's pitch out of the walking speed: looking down 60
    // degrees leaves a horizontal length of 0.5, scaled back to 1. Looking straight down leaves
    // almost nothing to normalise, so the world's forward axis stands in.
    m_CamForward = glm::length(f) > 1e-6f ? glm::normalize(f) : vec3(0, 0, 1);
    // With a level camera and both axes at 1, the length is about 1.41; it is not clamped here.
    move = v * m_CamForward + h * cam.right();
  } else {
    move = v * vec3(0, 0, 1) + h * vec3(1, 0, 0);
  }
  m_Move = move;
  if (!m_Character) throw std::runtime_error("the hero has no character motor");
  m_Character->Move(move, crouch, m_Jump);
  m_Jump = false;
}

// Returns true when the rest of the step, down to the motor call, should still run; Aim's answer
// is passed straight through.
bool ThirdPersonUserControl::FireStep(bool touch) {
  const bool ended = GlobalConstant::isGameOver || GlobalConstant::isGameSuccess;
  const char* pose = GlobalConstant::isPistol ? "isPistol" : "isShooting";
  if (!touch) {
    if (Input::GetButton("Fire")) return Aim(pose);
    NotFiring();
    return true;
  }
  if (!TouchInput::GetButton("Fire1")) {
    NotFiring();
    return true;
  }
  if (ended) {
    // A finished level keeps no firing pose, with either kind of gun.
    SetBool(pose, false);
    GlobalConstant::shootPos = false;
    SetMuzzle(false);
    if (GlobalConstant::isPistol) {
      GlobalConstant::isReloadingTime = false;
      return false;
    }
    return true;
  }
  if (GlobalConstant::ammoCount > 0) return Aim(pose);
  return true;
}

// Each call takes one physics step off firtFireTime and returns false until it drops below zero.
// From 0.05 with steps of 0.02 it goes 0.03, 0.01, -0.01, so the third call is the first to reach
// the muzzle code.
bool ThirdPersonUserControl::Aim(const char* parameter) {
  SetBool(parameter, true);
  GlobalConstant::shootPos = true;
  TurnToCamera();
  GlobalConstant::firtFireTime -= engine::Time::fixedDeltaTime();
  if (GlobalConstant::firtFireTime >= 0) return false;
  const int gun = GlobalConstant::CurrrentGun;
  if (gun < 0 || size_t(gun) >= firMuzzules.size())
    throw std::out_of_range("fire muzzle " + std::to_string(gun) + " is missing");
  const float now = engine::Time::time();
  // nextFireTime holds the moment of the last flash. With a fireRate of 0.1 and a flash at 5.0,
  // the next comes on the first step past 5.1; the steps between switch the muzzle off, so a flash
  // lasts about one step. The huge negative start value lets the first one through.
  if (now > nextFireTime + firMuzzules[size_t(gun)].fireRate) {
    nextFireTime = now;
    SetMuzzle(!GlobalConstant::isReloadingTime);
  } else {
    SetMuzzle(false);
  }
  return true;
}

void ThirdPersonUserControl::NotFiring() {
  SetBool(GlobalConstant::isPistol ? "isPistol" : "isShooting", false);
  GlobalConstant::shootPos = false;
  SetMuzzle(false);
}

void ThirdPersonUserControl::SetMuzzle(bool on) {
  const int gun = GlobalConstant::CurrrentGun;
  if (gun < 0 || size_t(gun) >= firMuzzules.size()) {
    // NotFiring asks for "off" on every idle step, so an invalid gun index is an error only when a
    // flash has to be shown.
    if (on) throw std::out_of_range("fire muzzle " + std::to_string(gun) + " is missing");
    return;  // nothing to hide
  }
  if (engine::SceneObject* m = firMuzzules[size_t(gun)].firMuzzul.get()) m->SetActive(on);
}

void ThirdPersonUserControl::Sprint(bool held) {
  if (held && GlobalConstant::playerStamina > 0) {
    SetBool("isRunFast", true);
    // Must run after the axes are read and before the move is built. Only v is forced; h is kept,
    // so he can still veer while sprinting.
    v = 1;
    if (m_Character) m_Character->m_MoveSpeedMultiplier = fastSpeed;
    isRun = true;
    GlobalConstant::isFastRunnig = true;
  } else {
    SetBool("isRunFast", false);
    // Written on every step without a sprint, so releasing the button or running out of stamina
    // restores the normal speed.
    if (m_Character) m_Character->m_MoveSpeedMultiplier = normalSpeed;
    isRun = false;
    GlobalConstant::isFastRunnig = false;
  }
}

void ThirdPersonUserControl::SwimmingSound() {
  if (!swimingSoundSource) return;
  const bool on = GlobalConstant::isSwmming && (h > 0 || v > 0);
  if (swimingSoundSource->activeSelf() != on) swimingSoundSource->SetActive(on);
}

void ThirdPersonUserControl::LeaveExercise() {
  // The flags go down before the equipment is hidden; left up, they would make FrameUpdate show it
  // again on the next frame.
  GlobalConstant::isWeightEquipment = false;
  GlobalConstant::isBicepEquipment = false;
  for (auto& g : gymEquipment)
    if (g) g->SetActive(false);
  SetBool("exbicep", false);
  SetBool("exweight", false);
  SetBool("exrunning", false);
  SetZone(kExerciseExitZone, false);
  if (touchControl) touchControl->SetStickOn(kMoveStick, true);
}

void ThirdPersonUserControl::SwitchToShoot() {
  GlobalConstant::isChangeControllToFire = true;
  const std::vector<int> owned = Data::Instance.GetPurchaseGunsList();
  // Tested before front(), which is undefined on an empty vector, and before the gun index or
  // isShootControlOn changes.
  if (owned.empty()) throw std::runtime_error("no gun is owned");
  GlobalConstant::CurrrentGun = owned.front();
  GlobalConstant::isShootControlOn = true;
  ShowCurrentGun();
  SetGroup(kShootGroup, true);
  SetGroup(kFightGroup, false);
}

void ThirdPersonUserControl::SwitchToFight() {
  GlobalConstant::isShootControlOn = false;
  HideAllGuns();
  SetGroup(kShootGroup, false);
  SetGroup(kFightGroup, true);
}

// Unlike SwitchToShoot, this opens only the first zone of kShootGroup, leaves the fight zones
// alone and sets the animator flag for the kind of gun.
void ThirdPersonUserControl::ShootControl() {
  GlobalConstant::isChangeControllToFire = true;
  const std::vector<int> owned = Data::Instance.GetPurchaseGunsList();
  if (owned.empty()) throw std::runtime_error("no gun is owned");
  GlobalConstant::CurrrentGun = owned.front();
  GlobalConstant::isShootControlOn = true;
  ShowCurrentGun();
  SetZone(kShootGroup[0], true);
  SetBool(GlobalConstant::isPistol ? "isSMpistol" : "isSMGun", true);
}

// Leaves isShootControlOn and CurrrentGun as they are, so GunShow can later bring back the same
// gun.
void ThirdPersonUserControl::GunHide() {
  if (auto* arrows = GetComponent<ArrowManager>()) arrows->BagOf();
  if (GlobalConstant::isShootControlOn) HideAllGuns();
}

void ThirdPersonUserControl::GunShow() {
  if (GlobalConstant::isShootControlOn) ShowCurrentGun();
}

void ThirdPersonUserControl::HideAllGuns() {
  for (auto& g : GunsObjects)
    if (g && g->activeSelf()) g->SetActive(false);
}

void ThirdPersonUserControl::ShowCurrentGun() {
  // Resolved first, so a bad index throws before any other model is hidden. The loop compares
  // objects, not indices, so a model listed twice is not hidden through its other entry.
  engine::SceneObject& current = Need(GunsObjects, GlobalConstant::CurrrentGun, "gun model");
  for (auto& g : GunsObjects)
    if (g && g.get() != &current && g->activeSelf()) g->SetActive(false);
  if (!current.activeSelf()) current.SetActive(true);
}

void ThirdPersonUserControl::TurnToCamera() {
  if (TPSCamera) TurnTowardCameraHeading(transform(), TPSCamera->transform(), engine::Time::fixedDeltaTime());
}

// The array reference keeps the length in the type, which the loop needs; a group of another size
// will not compile.
void ThirdPersonUserControl::SetGroup(const int (&zones)[3], bool on) {
  for (int z : zones) SetZone(z, on);
}

void ThirdPersonUserControl::SetZone(int zone, bool on) {
  // Without a touch controller the change is dropped, so the same switching code serves keyboard
  // play.
  if (touchControl) touchControl->SetZoneOn(zone, on);
}

void ThirdPersonUserControl::SetBool(const char* name, bool value) {
  if (animator) animator->SetBool(name, value);
}
