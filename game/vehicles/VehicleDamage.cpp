#include "game/vehicles/VehicleDamage.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameController.h"
#include "game/core/GlobalConstant.h"
#include "game/core/StatusInGame.h"
#include "game/economy/CollectCoins.h"
#include "game/player/FightController.h"
#include "game/player/PlayerCamera.h"
#include "game/ui/GameUI.h"
#include "game/vehicles/CarComponents.h"
#include "game/vehicles/DriveVehicle.h"
#include "kits/vehicles/ControlManager.h"
#include "kits/vehicles/VehicleAI.h"
#include "kits/vehicles/VehicleCamera.h"
#include "kits/vehicles/VehicleDrive.h"

using kits::VehicleStatus;

namespace {

void Show(const engine::Ref<engine::SceneObject>& o, bool on) {
  if (o && o->activeSelf() != on) o->SetActive(on);
}

// The hero: the controller's player, or the one on foot when the player's
// root is a car.
engine::SceneObject* Hero() {
  GameController* gc = GameController::Instance.get();
  if (!gc) return nullptr;
  if (engine::SceneObject* p = gc->playerObject(); p && p->GetComponent<DriveVehicle>()) return p;
  return gc->MainPlayer.get();
}

}  // namespace

void VehicleDamage::Awake() {
  ai_ = GetComponent<kits::VehicleAI>();
  if (!status) status = GetComponent<StatusInGame>();
  if (ai_) isBike = isBike || ai_->isBike;
}

void VehicleDamage::Start() {
  if (GameController* gc = GameController::Instance.get()) playerObj = gc->MainPlayer;
}

VehicleStatus VehicleDamage::vehicleStatus() const {
  return ai_ ? ai_->vehicleStatus : VehicleStatus::EmptyOff;
}

bool VehicleDamage::isHerosCar() const {
  if (vehicleStatus() == VehicleStatus::Player) return true;
  engine::SceneObject* hero = Hero();
  const DriveVehicle* drive = hero ? hero->GetComponent<DriveVehicle>() : nullptr;
  return drive && ai_ && drive->currentVehicle() == ai_.get();
}

void VehicleDamage::OnCollisionEnter(const engine::Collision& c) {
  if (!status || !c.collider || vehicleStatus() != VehicleStatus::Player) return;
  // A car's hull is a child: the car is whatever body root it hangs from.
  engine::SceneObject& other = c.collider->object();
  const engine::SceneObject& root = other.transform().root().object();
  const bool hard = other.CompareTag("building") || other.CompareTag("Vehicle") || root.CompareTag("Vehicle");
  if (hard) status->hp -= kCrashDamage;
}

void VehicleDamage::OnTriggerEnter(engine::Collider& other) {
  engine::SceneObject& o = other.object();
  if (o.CompareTag("coin")) {
    // A pick-up goes with its burst and its sound; anything else just goes.
    if (auto* pickup = o.GetComponent<CollectCoins>())
      pickup->Collect();
    else
      scene().Destroy(o);
    return;
  }
  if (o.CompareTag("win")) {
    // Every collider of the car crosses the line; the level ends once.
    if (stuntEndStarted_ || vehicleStatus() != VehicleStatus::Player) return;
    stuntEndStarted_ = true;
    if (GameUI* hud = GameUI::Instance.get(); hud && hud->panels.mainPannel)
      hud->panels.mainPannel->SetActive(false);
    Invoke<&VehicleDamage::StuntComplete>(4.f);
    return;
  }
  if (o.CompareTag("Kick") && vehicleStatus() == VehicleStatus::AI && status) {
    const FightController* fight = o.GetComponentInParent<FightController>();
    if (!fight) {
      engine::SceneObject* hero = Hero();
      fight = hero ? hero->GetComponent<FightController>() : nullptr;
    }
    if (!fight || !fight->isPress()) return;
    const float now = engine::Time::time();
    if (now - lastKick_ < FightController::kKickEnd) return;
    lastKick_ = now;
    status->hp -= kKickDamage;
    GameController* gc = GameController::Instance.get();
    auto* body = GetComponent<engine::RigidBody>();
    if (body && gc && gc->camera) {
      engine::vec3 away = transform().position() - gc->camera->transform().position();
      if (glm::length(away) > 1e-4f)
        body->AddForce(glm::normalize(away) * kKickSpeed, engine::ForceMode::VelocityChange);
    }
  }
}

void VehicleDamage::Update() {
  if (!status) return;
  const float hp = status->hp;
  if (hp <= 0) Show(fire, false);
  if (isBike) return;
  if (hp <= kSmokeAtOrBelow && !isSmoke) {
    if (hp > kFireBelow) {
      isSmoke = true;
      Show(Smoke, true);
    } else {
      Show(Smoke, false);
    }
  }
  // Flames only while it still has something to burn; one fuse per car.
  if (hp < kFireBelow && hp > 0) {
    Show(fire, true);
    if (!fireScheduled_) {
      fireScheduled_ = true;
      Invoke<&VehicleDamage::FireTimeOut>(kBurnSeconds);
    }
  }
  if (hp <= 0 && !GlobalConstant::isGameOver && !isExplosion) Explode();
}

void VehicleDamage::FireTimeOut() {
  if (status) status->hp = 0;
}

void VehicleDamage::ShowWreck() {
  explosion.Instantiate(scene(), transform().position(), engine::quat(1, 0, 0, 0));
  if (explosionCarObj) {
    explosionCarObj->SetActive(true);
    explosionCarObj->transform().SetParent(nullptr);
  }
}

void VehicleDamage::Explode() {
  isExplosion = true;
  Show(Smoke, false);
  Show(fire, false);
  if (isHerosCar() || (GlobalConstant::isOnVehicle && vehicleStatus() == VehicleStatus::Player)) {
    EndOfPlayersCar();
    return;
  }
  switch (vehicleStatus()) {
    case VehicleStatus::EmptyOn:
      ShowWreck();
      scene().Destroy(object());
      break;
    case VehicleStatus::AI: {
      ShowWreck();
      // The car stays where it burnt out: stopped, its body gone, its
      // driver dead, nobody gets in any more.
      if (ai_) ai_->vehicleStatus = VehicleStatus::EmptyOff;
      Show(carBody, false);
      if (auto* car = GetComponent<CarComponents>()) {
        if (car->driver) {
          engine::SceneObject& man = *car->driver;
          car->driver = nullptr;
          man.transform().SetParent(nullptr);
          CarComponents::RagDoll(man);
          if (auto* life = man.GetComponent<StatusInGame>()) life->hp = 0;
          scene().Destroy(man, 10.f);
        }
        Show(car->handleTrigger, false);
        Show(car->handleTrigger2, false);
      }
      break;
    }
    default:
      break;
  }
}

void VehicleDamage::EndOfPlayersCar() {
  ShowWreck();
  Show(carBody, false);
  playerObj = Hero();
  // He is done with this car: nothing of his drives or watches it any more.
  if (playerObj)
    if (auto* drive = playerObj->GetComponent<DriveVehicle>()) drive->SetEnabled(false);
  // There is no getting out of a wreck, nor into one: the buttons would
  // stand over the wreck camera's view until the level ends.
  if (kits::ControlManager* cm = kits::ControlManager::Instance()) {
    if (cm->getOutButton) cm->getOutButton->SetActive(false);
    if (cm->getInButton) cm->getInButton->SetActive(false);
  }
  if (playerObj && GlobalConstant::Mode != 1) playerObj->SetActive(false);
  GameController* gc = GameController::Instance.get();
  if (gc && gc->vehicleCamera) {
    gc->vehicleCamera->SetEnabled(false);
    if (auto* view = gc->vehicleCamera->GetComponent<engine::render::Camera>()) view->SetEnabled(false);
  }
  if (auto* follow = scene().FindObjectOfType<PlayerCamera>(true)) {
    follow->SetEnabled(false);
    if (auto* view = follow->GetComponent<engine::render::Camera>()) view->SetEnabled(false);
  }
  KeepWreckCameraInTheOpen();
  Show(LastCamera, true);
  Invoke<&VehicleDamage::GameOverCall>(kGameOverDelay);
}

void VehicleDamage::KeepWreckCameraInTheOpen() {
  if (!LastCamera) return;
  // The wreck camera stands at a fixed offset from the car; by a house
  // front that is inside the wall. It is drawn in along its line of sight
  // to stand short of whatever is between it and the wreck.
  engine::Transform& cam = LastCamera->transform();
  const engine::vec3 target = transform().position() + engine::vec3(0, 1, 0);
  const engine::vec3 offset = cam.position() - target;
  const float length = glm::length(offset);
  if (length < 1e-3f) return;
  const engine::vec3 dir = offset / length;
  const auto* own = GetComponent<engine::RigidBody>();
  float clear = length;
  for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(target, dir, length)) {
    if (!hit.collider || hit.collider->isTrigger() || (own && hit.rigidbody == own)) continue;
    clear = std::min(clear, hit.distance);
  }
  constexpr float kStandOff = 0.4f, kClosest = 1.5f;
  if (clear < length) cam.SetPosition(target + dir * std::max(kClosest, clear - kStandOff));
  cam.LookAt(target);
}

void VehicleDamage::GameOverCall() { GlobalConstant::isGameOver = true; }

void VehicleDamage::StuntComplete() {
  GameUI* hud = GameUI::Instance.get();
  // A level end already under way keeps its own outcome and its clock.
  if (!hud || hud->levelEndStarted()) return;
  hud->GameEndStuntMode();
  // The shared record says so too, for whoever polls it; the HUD's own
  // check sees its level end already begun.
  GlobalConstant::isGameSuccess = true;
  engine::Time::SetTimeScale(0.f);
}
