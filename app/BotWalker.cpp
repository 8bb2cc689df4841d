/*
 * Plays the hero on foot by short plans, and passes the wheel to the driver once he sits in a car.
 * Each Play call advances the timers, deals with a car or its door first, and otherwise carries
 * out the current plan through WalkTo and Look. Choose draws a new plan when the time is up, the
 * target is gone or the hero has just left a car. Setting planLeft_ to 0 is how a step ends its
 * plan early: the next Play finds the time exceeded. ShootBottles is a separate routine that
 * stands still and shares only the aiming and the fire cooldown.
 */
#include "app/BotWalker.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Mathf.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/GameController.h"
#include "game/core/GlobalConstant.h"
#include "game/missions/ArrowManager.h"
#include "game/npc/AICharacterControl.h"
#include "game/player/PlayerCamera.h"
#include "game/vehicles/BottleEffectController.h"
#include "game/vehicles/DriveVehicle.h"
#include "kits/vehicles/VehicleAI.h"
#include "kits/vehicles/VehicleDrive.h"

namespace app {
namespace {

using engine::vec3;

// An angle folded into -180..180, the way the stick reads a turn.
float Wrap(float degrees) { return engine::Mathf::DeltaAngle(0.f, degrees); }

float Flat(vec3 a, vec3 b) { return glm::length(vec3(a.x - b.x, 0, a.z - b.z)); }

// A stick value to a hundredth: a bot that nudges by a millionth each frame
// would fill a recording with nothing.
float Stick(float v) { return std::round(std::clamp(v, -1.f, 1.f) * 100.f) / 100.f; }

// Yaw is 0 along +z and 90 along +x; pitch is positive downward, so a point 10 ahead and 10 up
// gives -45.
void YawPitch(vec3 from, vec3 to, float& yaw, float& pitch) {
  const vec3 d = to - from;
  yaw = glm::degrees(std::atan2(d.x, d.z));
  pitch = -glm::degrees(std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)));
}

}  // namespace

// Any missing link in the chain, or a target that is inactive or being destroyed, counts as no
// objective.
engine::SceneObject* BotWalker::ArrowTarget() {
  GameController* gc = GameController::Instance.get();
  ArrowManager* arrow = gc ? gc->arrowManager.get() : nullptr;
  engine::SceneObject* target = arrow ? arrow->target.get() : nullptr;
  return target && target->activeInHierarchy() && !target->isDestroying() ? target : nullptr;
}

// Assigning a fresh object also resets the lanes, the driver and the cooldowns. Keys already down
// belong to the hands and stay down.
void BotWalker::Reset() { *this = BotWalker(); }

// The stick closes the gap to camera.x and camera.y, but the result is judged on the smoothed
// angles, so it turns true only once those have caught up. With xSpeed 50 a full stick is 1
// degree: a gap of 2 degrees gives 0.5, and one of 4 or more gives full stick.
bool BotWalker::Look(BotHands& hands, PlayerCamera& camera, float yaw, float pitch, float tolerance) {
  // Without the clamp, a target beyond the camera's limits could never come within tolerance.
  pitch = std::clamp(pitch, camera.yMinLimit, camera.yMaxLimit);
  // Per frame the camera turns by the stick times speed / 50 degrees; the
  // bot closes a quarter of the gap each frame, a steady hand.
  const float perX = std::max(0.01f, camera.xSpeed * 0.02f), perY = std::max(0.01f, camera.ySpeed * 0.02f);
  hands.Axis("Mouse X", Stick(Wrap(yaw - camera.x) / perX * 0.25f));
  hands.Axis("Mouse Y", Stick(-(pitch - camera.y) / perY * 0.25f));
  return std::fabs(Wrap(yaw - camera.xSmooth)) < tolerance && std::fabs(pitch - camera.ySmooth) < tolerance;
}

// Returns true once the hero is within the given flat distance, with the sticks centred. Moving
// slower than 0.6 units a second counts as standing still. Call it once a frame, because that
// speed is measured from the position left by the previous call.
bool BotWalker::WalkTo(BotHands& hands, engine::SceneObject& hero, PlayerCamera& camera, vec3 at,
                       float within, float dt) {
  const vec3 pos = hero.transform().position();
  vec3 d = at - pos;
  d.y = 0;
  const float dist = glm::length(d);
  // Stuck against something: a jump and a step aside, and after a few
  // tries the game's own reset.
  stillFor_ = glm::length(vec3(pos.x - lastPos_.x, 0, pos.z - lastPos_.z)) < 0.6f * dt ? stillFor_ + dt : 0;
  lastPos_ = pos;
  if (dist < within) {
    hands.Axis("Horizontal", 0), hands.Axis("Vertical", 0), hands.Hold("Left Shift", false);
    stillFor_ = 0;
    return true;
  }
  // The sidestep changes sides each time. Progress does not clear stuckCount_, so the fourth stall
  // within one plan taps the reset key and ends the plan.
  if (stillFor_ > 1.5f) {
    stillFor_ = 0;
    hands.Tap("Space");
    strafeFor_ = 0.8f;
    strafe_ = -strafe_;
    if (++stuckCount_ >= 4) hands.Tap("R"), stuckCount_ = 0, planLeft_ = 0;
  }
  // The arrival check above has returned for short distances, so with a positive radius this never
  // divides by zero.
  const vec3 dir = d / dist;
  float yaw = 0, pitch = 0;
  YawPitch(vec3(0), dir, yaw, pitch);
  // The result is ignored: the hero walks while the camera is still turning.
  Look(hands, camera, yaw, 8.f, 180.f);
  // The direction is split along the camera's flattened axes, so the hero heads the right way
  // whatever the camera faces. The fallback axes serve a camera looking straight up or down, whose
  // flattened forward has no length.
  vec3 f = camera.transform().forward(), r = camera.transform().right();
  f.y = r.y = 0;
  f = glm::length(f) > 1e-4f ? glm::normalize(f) : vec3(0, 0, 1);
  r = glm::length(r) > 1e-4f ? glm::normalize(r) : vec3(1, 0, 0);
  float v = glm::dot(dir, f), h = glm::dot(dir, r);
  if (strafeFor_ > 0) strafeFor_ -= dt, h = strafe_, v = 0.3f;
  // The larger component is scaled to full stick: 0.6 and 0.8 become 0.75 and 1.
  const float most = std::max(std::fabs(v), std::fabs(h));
  if (most > 1e-3f) v /= most, h /= most;
  hands.Axis("Vertical", Stick(v));
  hands.Axis("Horizontal", Stick(h));
  hands.Hold("Left Shift", dist > 20.f && GlobalConstant::playerStamina > 40.f);
  return false;
}

// Distances are flat, so height is ignored. Returns null when nobody living is inside the range.
engine::SceneObject* BotWalker::NearestPerson(engine::Scene& scene, vec3 from, float minDistance,
                                              float maxDistance) const {
  engine::SceneObject* best = nullptr;
  float bestD = std::numeric_limits<float>::infinity();
  for (AICharacterControl* p : scene.FindObjectsOfType<AICharacterControl>()) {
    if (p->isDead() || p->object().isDestroying()) continue;
    const float d = Flat(p->transform().position(), from);
    if (d < minDistance || d > maxDistance || d >= bestD) continue;
    bestD = d, best = &p->object();
  }
  return best;
}

// Draws a plan and then downgrades it until it can be carried out. A roll of 50 means Shoot;
// without ammo it becomes Fight, and with nobody within 40 units it becomes Walk. The order
// matters: the ammo check comes before the search for a person, and the walk goal is set last,
// when the plan is final.
void BotWalker::Choose(engine::Scene& scene, std::mt19937& rng) {
  GameController* gc = GameController::Instance.get();
  const vec3 at = gc && gc->MainPlayer ? gc->MainPlayer->transform().position() : vec3(0);
  planFor_ = 0;
  stuckCount_ = 0;
  target_ = nullptr;
  std::uniform_int_distribution<int> roll(0, 99);
  const int r = roll(rng);
  // The odds are 20 percent Walk, 25 Fight, 20 Shoot and 35 TakeCar, before any fallback.
  plan_ = r < 20 ? Plan::Walk : r < 45 ? Plan::Fight : r < 65 ? Plan::Shoot : Plan::TakeCar;
  std::uniform_real_distribution<float> span(12.f, 30.f);
  planLeft_ = span(rng);
  // No bullets: fists instead.
  if (plan_ == Plan::Shoot && GlobalConstant::ammoCount <= 0) plan_ = Plan::Fight;
  if (plan_ == Plan::Fight || plan_ == Plan::Shoot) {
    target_ = NearestPerson(scene, at, 0.f, plan_ == Plan::Fight ? 40.f : 30.f);
    if (!target_) plan_ = Plan::Walk;
  }
  if (plan_ == Plan::TakeCar) {
    // The nearest car door handle of a car standing still or nearly.
    float best = 60.f;
    for (engine::SceneObject* handle : scene.FindGameObjectsWithTag("HandleTrigger")) {
      const float d = Flat(handle->transform().position(), at);
      if (d >= best) continue;
      // A handle with no VehicleAI above it, or whose car has no drive, is still accepted.
      kits::VehicleAI* car = handle->GetComponentInParent<kits::VehicleAI>();
      if (car && car->drive() && std::fabs(car->drive()->speed()) > 8.f) continue;
      best = d, target_ = handle;
    }
    if (!target_) plan_ = Plan::Walk;
  }
  // The guidance arrow's objective (the tutorial's next point), when it
  // shows one, about a third of the time.
  if (engine::SceneObject* objective = ArrowTarget(); objective && plan_ != Plan::TakeCar && roll(rng) < 35) {
    plan_ = Plan::Guide;
    target_ = objective;
  }
  if (plan_ == Plan::Walk) {
    // Along the sidewalks: toward someone walking there, a block or so off.
    if (engine::SceneObject* p = NearestPerson(scene, at, 15.f, 70.f))
      walkGoal_ = p->transform().position();
    else {
      std::uniform_real_distribution<float> pick(0.f, 1.f);
      walkGoal_ = lanes_.empty() ? at + vec3(pick(rng) * 40.f - 20.f, 0, pick(rng) * 40.f - 20.f)
                                 : lanes_.PointAt(pick(rng));
    }
  }
}

void BotWalker::Play(BotHands& hands, engine::Scene& scene, std::mt19937& rng, float dt) {
  GameController* gc = GameController::Instance.get();
  if (!gc || !gc->MainPlayer) {
    doing_ = "wait";
    return;
  }
  engine::SceneObject& hero = *gc->MainPlayer;
  lanes_.Build(scene);
  planFor_ += dt;
  fireCooldown_ -= dt, blowCooldown_ -= dt;
  auto* drive = hero.GetComponent<DriveVehicle>();

  // Being seated overrides whatever plan was running, so this comes before all the on-foot logic.
  if (drive && drive->isSeated() && drive->currentVehicle()) {
    kits::VehicleAI& car = *drive->currentVehicle();
    // First frame at the wheel: the old route is dropped, and the trigger is let go in case a
    // Shoot plan was holding it.
    if (plan_ != Plan::Drive) {
      plan_ = Plan::Drive, planFor_ = 0, driveGoalSet_ = false;
      std::uniform_real_distribution<float> span(25.f, 50.f);
      planLeft_ = span(rng);
      driver_.Reset();
      hands.Hold("V", false);
    }
    if (!driveGoalSet_ || driver_.arrived()) {
      std::uniform_real_distribution<float> pick(0.f, 1.f);
      // Half the drives go where the arrow points (a fare's drop-off).
      engine::SceneObject* objective = ArrowTarget();
      if (objective && pick(rng) < 0.5f)
        driveGoal_ = objective->transform().position();
      else
        driveGoal_ =
            lanes_.empty() ? hero.transform().position() + vec3(80, 0, 0) : lanes_.PointAt(pick(rng));
      driveGoalSet_ = true;
    }
    const float speed = car.drive() ? std::fabs(car.drive()->speed()) : 0.f;
    // This branch repeats every frame until the hero is no longer seated, braking first and
    // tapping the door key only at 2 or less.
    if (planFor_ > planLeft_) {
      // Time to get out: stop, then the door.
      hands.Axis("Vertical", 0), hands.Axis("Horizontal", 0);
      hands.Hold("Space", speed > 2.f);
      if (speed <= 2.f) hands.Tap("F");
      doing_ = "get-out";
      return;
    }
    driver_.DriveTo(hands, car, lanes_, driveGoal_, dt);
    doing_ = "drive-" + driver_.doing();
    return;
  }
  // Space was the handbrake while getting out; left down, it would carry over to walking, where it
  // is the jump key.
  hands.Hold("Space", false);
  if (drive && drive->currentVehicle()) {
    // The door steps run on their own.
    hands.Axis("Vertical", 0), hands.Axis("Horizontal", 0);
    doing_ = "door";
    return;
  }
  auto* camera = scene.FindObjectOfType<PlayerCamera>();
  if (!camera) {
    doing_ = "wait";
    return;
  }
  // Plan::Drive here means the hero has just left a car. Walk is the one plan that runs without a
  // target.
  if (plan_ == Plan::Drive || planFor_ > planLeft_ || (target_.get() == nullptr && plan_ != Plan::Walk)) {
    hands.Hold("V", false);
    Choose(scene, rng);
    if (GlobalConstant::isShootControlOn && plan_ != Plan::Shoot) hands.Tap("T");
  }
  const vec3 at = hero.transform().position();
  switch (plan_) {
    case Plan::Walk:
      doing_ = "walk";
      if (WalkTo(hands, hero, *camera, walkGoal_, 3.f, dt)) planLeft_ = 0;
      break;
    case Plan::Fight: {
      auto* person = target_ ? target_->GetComponent<AICharacterControl>() : nullptr;
      if (!person || person->isDead()) {
        planLeft_ = 0;
        break;
      }
      const vec3 p = target_->transform().position();
      doing_ = "fight";
      // WalkTo's radius of 1.2 lies inside this 1.4, so its own stop is not reached here and the
      // sticks are centred below instead.
      if (Flat(p, at) > 1.4f) {
        WalkTo(hands, hero, *camera, p, 1.2f, dt);
        break;
      }
      hands.Axis("Vertical", 0), hands.Axis("Horizontal", 0);
      float yaw = 0, pitch = 0;
      YawPitch(at, p, yaw, pitch);
      // A blow goes the camera's way.
      if (Look(hands, *camera, yaw, 8.f, 20.f) && blowCooldown_ <= 0) {
        hands.Tap(kick_ ? "Z" : "X");
        kick_ = !kick_;
        blowCooldown_ = 0.7f;
      }
      break;
    }
    case Plan::Shoot: {
      auto* person = target_ ? target_->GetComponent<AICharacterControl>() : nullptr;
      if (!person || person->isDead()) {
        hands.Hold("V", false);
        planLeft_ = 0;
        break;
      }
      doing_ = "shoot";
      if (GlobalConstant::ammoCount <= 0) {
        hands.Hold("V", false);
        planLeft_ = 0;
        break;
      }
      // Stand still and tap B until the game reports shoot control as on; the aiming below waits
      // for that.
      if (!GlobalConstant::isShootControlOn) {
        hands.Axis("Vertical", 0), hands.Axis("Horizontal", 0);
        hands.Tap("B");
        break;
      }
      const vec3 p = target_->transform().position() + vec3(0, 1.1f, 0);
      if (Flat(p, at) > 22.f) {
        hands.Hold("V", false);
        WalkTo(hands, hero, *camera, p, 18.f, dt);
        break;
      }
      // WalkTo may sprint beyond 20 units and this range starts at 22, so Left Shift can still be
      // down.
      hands.Axis("Vertical", 0), hands.Axis("Horizontal", 0), hands.Hold("Left Shift", false);
      float yaw = 0, pitch = 0;
      // Measured from the camera, not the hero, because it is the camera's angles that Look
      // steers.
      YawPitch(camera->transform().position(), p, yaw, pitch);
      // A gun fires only after the trigger has been held a moment: hold it
      // through small aim corrections, let go when the aim is far off.
      const bool onTarget = Look(hands, *camera, yaw, pitch, 2.5f);
      // The trigger goes down within 6 degrees and stays down up to 12. At 8 degrees off, a held
      // trigger stays held but a released one is not pulled.
      const bool near = Look(hands, *camera, yaw, pitch, hands.held("V") ? 12.f : 6.f);
      hands.Hold("V", onTarget || near);
      break;
    }
    case Plan::TakeCar: {
      if (!target_) {
        planLeft_ = 0;
        break;
      }
      doing_ = "to-car";
      // The blow cooldown doubles as the wait between tries at the door, one second each. Once the
      // hero has a current vehicle, the branches above take over.
      if (WalkTo(hands, hero, *camera, target_->transform().position(), 0.9f, dt) && blowCooldown_ <= 0) {
        hands.Tap("F");
        blowCooldown_ = 1.0f;
        doing_ = "get-in";
      }
      break;
    }
    case Plan::Guide:
      doing_ = "guide";
      if (!target_ || WalkTo(hands, hero, *camera, target_->transform().position(), 2.f, dt)) planLeft_ = 0;
      break;
    // Not reached: the check before the switch has replaced Drive, and Choose never picks it.
    case Plan::Drive:
      break;
  }
}

// Aims at the bottle that needs the smallest turn, yaw plus pitch, rather than the nearest one. It
// counts down fireCooldown_ itself, as Play does on its own path.
void BotWalker::ShootBottles(BotHands& hands, engine::Scene& scene, float dt) {
  fireCooldown_ -= dt;
  auto* camera = scene.FindObjectOfType<PlayerCamera>();
  if (!camera) {
    doing_ = "wait";
    return;
  }
  const vec3 from = camera->transform().position();
  float bestTurn = std::numeric_limits<float>::infinity(), yaw = 0, pitch = 0;
  for (BottleEffectController* bottle : scene.FindObjectsOfType<BottleEffectController>()) {
    engine::SceneObject& o = bottle->object();
    if (o.isDestroying() || !o.activeInHierarchy()) continue;
    vec3 at = o.transform().position();
    if (auto* box = o.GetComponent<engine::BoxCollider>()) at = o.transform().TransformPoint(box->center);
    float y = 0, p = 0;
    YawPitch(from, at, y, p);
    const float turn = std::fabs(Wrap(y - camera->xSmooth)) + std::fabs(p - camera->ySmooth);
    if (turn < bestTurn) bestTurn = turn, yaw = y, pitch = p;
  }
  // Still infinite means no bottle was found. The axes hold their last value until changed, so
  // they are centred to stop the camera turning.
  if (!std::isfinite(bestTurn)) {
    hands.Axis("Mouse X", 0), hands.Axis("Mouse Y", 0);
    doing_ = "wait-bottles";
    return;
  }
  doing_ = "aim";
  // Up or down to the bottle first, then across: the crosshair never
  // sweeps over the man who holds them.
  if (std::fabs(pitch - camera->ySmooth) > 1.f) yaw = camera->x;
  // The 0.6 tolerance is tighter than the 1 degree above, so for a bottle within the camera's
  // pitch limits no shot goes off while the yaw is still held back.
  if (Look(hands, *camera, yaw, pitch, 0.6f) && fireCooldown_ <= 0) {
    hands.Tap("V", 3);
    fireCooldown_ = 0.7f;
    doing_ = "fire";
  }
}

}  // namespace app
