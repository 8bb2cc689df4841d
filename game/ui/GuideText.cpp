/*
 * Drives one point of the story or the city: a trigger whose flags decide what happens when the
 * hero or the player's car enters it. Entry marks the point reached, freezes what must stand still
 * and usually starts a fade; FadeOut follows kFadeSeconds later and does the moving and the
 * switching of interiors, city and touch zones. Since FadeOut takes no arguments, entry leaves it
 * the hero, his animator, the arrow or the car's body in members. Points are chained through
 * nextPoint, and reached_ lets the arrow pass over those already visited.
 */
#include "game/ui/GuideText.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/audio/SoundManger.h"
#include "game/core/Data.h"
#include "game/core/FadeInFadeOut.h"
#include "game/core/GameController.h"
#include "game/core/GlobalConstant.h"
#include "game/economy/AchievementUpdater.h"
#include "game/economy/CoinBalance.h"
#include "game/missions/ArrowManager.h"
#include "game/npc/AIPassenger.h"
#include "game/player/ThirdPersonUserControl.h"
#include "game/ui/GuidController.h"
#include "game/vehicles/CarComponents.h"
#include "game/vehicles/VehicleCompanions.h"
#include "kits/minimap/MiniMapItem.h"
#include "kits/touch/TouchController.h"
#include "kits/vehicles/VehicleAI.h"

using engine::SceneObject;

namespace {

void Show(const engine::Ref<SceneObject>& o, bool on) {
  if (o) o->SetActive(on);
}

// The car a collider belongs to, when it is the one the player drives.
SceneObject* PlayersCar(engine::Collider& other, engine::RigidBody*& body) {
  body = other.attachedRigidbody();
  // The tag may sit on the collider's own object or on the object of the body it belongs to, so a
  // collider on a child part of the car counts too. body is filled in even when the result is
  // null.
  if (other.object().CompareTag("P_Vehicle")) {
    if (!body) body = other.object().GetComponent<engine::RigidBody>();
    return &other.object();
  }
  if (body && body->object().CompareTag("P_Vehicle")) return &body->object();
  return nullptr;
}

}  // namespace

// --- entering the trigger --------------------------------------------------

void GuideText::Awake() {
  if (isPassengerPoint && aiPassenger) AIPassenger::TrackFare(*aiPassenger);
}

void GuideText::OnTriggerEnter(engine::Collider& other) {
  // A point that switched its trigger off has fired: colliders already
  // queued in the same step must not fire it again.
  if (!TriggerLive()) return;
  if (other.object().CompareTag("Player")) {
    HeroEnters(other.object());
    return;
  }
  engine::RigidBody* carBody = nullptr;
  if (SceneObject* car = PlayersCar(other, carBody)) CarEnters(*car, carBody);
}

// The flags are not exclusive: each block whose flag is set runs, in this order.
void GuideText::HeroEnters(SceneObject& hero) {
  // isDoorPoint only starts the fade; isEnterDoor or isExitDoor then tells FadeOut which way the
  // hero goes.
  if (isDoorPoint) {
    reached_ = true;
    HoldCars(true);
    StartFade();
    player = hero;
  }
  if (isGymDoor || isClubePoint) {
    reached_ = true;
    if (isGymDoor) AchievementUpdater::Add("GO TO FITNESS", 1);
    if (isClubePoint) AchievementUpdater::Add("GO FOR DANCE", 1);
    StartFade();
    player = hero;
    GlobalConstant::isShootControlOn = false;
    if (auto* control = hero.GetComponent<ThirdPersonUserControl>()) control->HideAllGuns();
    Reveal();
    TargetArrow(HeroArrow(hero));
  }
  if (isGymDoorExit || isClubePointExit) {
    reached_ = true;
    StartFade();
    player = hero;
    // Kept for FadeOut, which reveals the next points and turns the arrow to them only once the
    // hero is back outside.
    arrowManager = HeroArrow(hero);
  }
  if (isExercisePoint) {
    reached_ = true;
    StartFade();
    player = hero;
    playerAnim = hero.GetComponent<engine::Animator>();
    Reveal();
    object().SetActive(false);
  }
  if (isDialoguePoint) DialogueStep(hero);
}

void GuideText::DialogueStep(SceneObject& hero) {
  reached_ = true;
  // The flag stored under Id makes a point count once towards these achievements, however often
  // its dialogue is played.
  if (!Data::Instance.GetAchivementPoint(Id)) {
    Data::Instance.SetAchivementPoint(Id, true);
    AchievementUpdater::Add("FIND ALL POINT", 1);
    AchievementUpdater::Add("COMPLETE LEVEL 5", 1);
  }
  // With all three flags set the rest is left to CarEnters. The trigger stays on, so the car can
  // still set the point off.
  if (isPassengerPoint && isPassengerDrop && isWeaoponPickUpPoint) return;
  HideMapIcon();
  GlobalConstant::isguide = true;
  if (auto* anim = hero.GetComponent<engine::Animator>()) anim->SetFloat("Forward", 0.f);
  // The hero stands frozen while the box is open; GuidController::EndDialogue makes his body
  // dynamic again.
  if (auto* heroBody = hero.GetComponent<engine::RigidBody>()) {
    heroBody->SetVelocity(engine::vec3(0));
    heroBody->isKinematic = true;
  }
  Show(particle, false);
  SwitchTrigger(false);
  if (GuidController* box = guidController.get()) {
    // The box frees whichever hero it holds when it closes, so it must hold this one. The lines
    // too go in before ShowText, which starts typing the first at once.
    box->player = hero;
    if (box->btnSkip) box->btnSkip->SetActive(true);
    box->sentenceList = sentenceList;
    box->ShowText();
  }
  TargetArrow(HeroArrow(hero));
  // Paid at a dialogue the balance shows on the HUD at once.
  if (isMoneyRecieve) CoinBalance::Change(moneyGive);
  Reveal();
  if (isShowRoomPoint) {
    // Looked up on the first need and then kept, for points that were given no garage.
    if (!carActivationController)
      if (auto* garage = scene().FindObjectOfType<CarActivationController>(true)) carActivationController = *garage;
    if (carActivationController) carActivationController->ShowBuyPoint();
  }
  if (isPizzaShop)
    if (ArrowManager* arrow = HeroArrow(hero)) arrow->BagOn();
  if (isFadeScreen) StartFade();
}

void GuideText::CarEnters(SceneObject& car, engine::RigidBody* carBody) {
  // At other kinds of point a passing car changes nothing, and the trigger stays live for the
  // hero.
  if (!isPassengerPoint && !isPassengerDrop && !isWeaoponPickUpPoint) return;
  reached_ = true;
  HideMapIcon();
  auto* parts = car.GetComponent<CarComponents>();
  // Whatever holds the car still here must also let it go: the passenger
  // does it himself once seated or out; without one, and at a weapon
  // pick-up, this point's own FadeOut does.
  bool releaseHere = false;
  if (isWeaoponPickUpPoint) {
    if (parts && parts->weaponBoxes) parts->weaponBoxes->SetActive(true);
    releaseHere = true;
  }
  if (carBody) {
    carBody->isKinematic = true;
    carBody->SetVelocity(engine::vec3(0));
  }
  Show(particle, false);
  SwitchTrigger(false);
  // The balance helper refreshes the HUD's coin label with the payment.
  if (isMoneyRecieve) CoinBalance::Change(moneyGive);
  Reveal();
  if (GameController* gc = gameController.get() ? gameController.get() : GameController::Instance.get()) {
    if (ArrowManager* arrow = gc->arrowManager.get()) {
      if (isArrowHide)
        Show(arrow->arrow, false);
      else
        TargetArrow(arrow);
    }
  }
  if (isPassengerPoint) {
    // Both flags go up even if nobody can board; rideCar_ then stays empty, and Update takes them
    // down again.
    GlobalConstant::passengerInCar = true;
    GlobalConstant::isTagChanged = true;
    AIPassenger* fare = aiPassenger.get();
    // The passenger needs the door, the seat and the handle trigger of this car. If one is missing
    // he is not started, and the car is released by this point instead.
    if (fare && parts && parts->door2nd && parts->sitPoint2 && parts->handleTrigger2) {
      fare->doorPoint = parts->door2nd;
      fare->sitPoint = parts->sitPoint2;
      fare->triggerHandle = parts->handleTrigger2;
      fare->SetEnabled(true);
      rideCar_ = car;
      engine::Log::Info("passenger: picked up at ", object().name());
    } else {
      engine::Log::Info("passenger: nobody waits at ", object().name());
      releaseHere = true;
    }
  }
  if (isPassengerDrop) {
    AIPassenger* fare = aiPassenger.get();
    // A drop point need not know its passenger: it falls back on one found in the scene.
    if (!fare) fare = scene().FindObjectOfType<AIPassenger>();
    GlobalConstant::passengerInCar = false;
    GlobalConstant::isTagChanged = false;
    if (fare) {
      fare->SetEnabled(true);
      AIPassenger::MarkDroppedOff();
      engine::Log::Info("passenger: dropped off at ", object().name());
    } else {
      releaseHere = true;
    }
  }
  // A filled body is FadeOut's order to let the car go. Left empty, it keeps the car held until
  // the passenger releases it.
  if (releaseHere) body = carBody ? engine::Ref<engine::RigidBody>(*carBody) : engine::Ref<engine::RigidBody>();
  // StartFade schedules FadeOut itself, so the direct call is only for points without a fade;
  // doing both would run FadeOut twice.
  if (isFadeScreen)
    StartFade();
  else if (releaseHere)
    Invoke<&GuideText::FadeOut>(kFadeSeconds);
}

void GuideText::Update() {
  // An errand left half done - the passenger gone, or the player out of
  // the car the passenger boarded - must not leave the next fare thinking someone
  // still sits in the car.
  if (!isPassengerPoint || !reached_ || !GlobalConstant::passengerInCar) return;
  // The errand lives only while the passenger and the boarded car both exist, and the car is
  // active with its status still Player.
  bool abandoned = !aiPassenger || !rideCar_;
  if (!abandoned) {
    const SceneObject& car = *rideCar_;
    const auto* ai = car.GetComponent<kits::VehicleAI>();
    abandoned = !car.activeInHierarchy() || !ai || ai->vehicleStatus != kits::VehicleStatus::Player;
  }
  if (!abandoned) return;
  GlobalConstant::passengerInCar = false;
  GlobalConstant::isTagChanged = false;
  rideCar_ = {};
  engine::Log::Info("passenger: errand abandoned at ", object().name());
}

// --- the far side of the fade ----------------------------------------------

void GuideText::FadeOut() {
  if (fadeInOut) fadeInOut->FadeOut();
  // Emptied after use, so a later FadeOut cannot release a car that something else holds by then.
  if (body) {
    body->isKinematic = false;
    body = {};
  }
  kits::TouchController* touch = touchControl.get();
  // This restore comes before the club, gym and exercise blocks, so where flags combine, their
  // switching off has the last word.
  if (isMainControl && touch) {
    // The shooting zone comes back only for a player who owns at least one gun.
    if (!Data::Instance.GetPurchaseGunsList().empty()) SetZone(kToShootZone, true);
    for (int z : {3, 4, 5, 6}) SetZone(z, true);
    // Dancing is one of the layout's always-on buttons: back with the rest.
    SetZone(kClubDanceZone, true);
  }
  if (isClubePoint && touch) {
    GlobalConstant::isShootControlOn = false;
    ZonesOff({0, 1, 2, 3, 4, 5, 6, 8});
    SetZone(kClubDanceZone, true);
  }
  if (isGymDoor || isClubePoint) {
    if (isGymDoor && touch) ZonesOff({0, 1, 2, 3, 4, 5, 6, 8});
    object().SetActive(false);
    PlaceHero(exercisePoint, false);
    Show(creatAI, false);
    // Held cars are kinematic, so gravity cannot move them while the city is hidden.
    HoldCars(true);
    if (isClubePoint) {
      Show(clubInterior, true);
      if (SoundManger* sound = Sound()) sound->ClubePlay();
    }
    if (isGymDoor) Show(GymInterior, true);
    ShowCity(false);
  }
  if (isGymDoorExit || isClubePointExit) {
    object().SetActive(false);
    PlaceHero(exercisePoint, false);
    Show(creatAI, true);
    ShowCity(true);
    HoldCars(false);
    if (isGymDoorExit) Show(GymInterior, false);
    if (isClubePointExit) Show(clubInterior, false);
    // Entering an exit point reveals nothing; its next points appear here, before the arrow is
    // turned to them.
    Reveal();
    TargetArrow(arrowManager.get());
    if (isClubePointExit)
      if (SoundManger* sound = Sound()) sound->GamePlay();
  }
  if (isExercisePoint) {
    if (touch) {
      GlobalConstant::isShootControlOn = false;
      ZonesOff({0, 1, 2, 3, 4, 5, 6, 8, kClubDanceZone});
      SetZone(kExerciseExitZone, true);
      // The move stick goes too, so on touch the hero cannot be walked away from the exercise; the
      // exit zone stays on offer.
      touch->SetStickOn(kMoveStick, false);
    }
    const std::pair<bool, const char*> exercises[] = {
        {isBicep, "exbicep"}, {isWeight, "exweight"}, {isRunning, "exrunning"}};
    // Each chosen exercise puts the hero on the spot, turned the way the spot faces, and switches
    // on its animator parameter.
    for (const auto& [chosen, parameter] : exercises) {
      if (!chosen) continue;
      PlaceHero(exercisePoint, true);
      if (playerAnim) playerAnim->SetBool(parameter, true);
    }
    if (isBicep) GlobalConstant::isBicepEquipment = true;
    if (isWeight) GlobalConstant::isWeightEquipment = true;
  }
  if (isExitDoor) {
    Reveal();
    object().SetActive(false);
    Show(houseInetrior, false);
    if (gameController) gameController->SceneActive();
    PlaceHero(playerPosition, false);
    // HoldCars(false) would release the cars where they stand; here each is first raised by 0.3,
    // so one parked at height 1.0 starts falling from 1.3 and settles from above.
    for (auto& car : cars) {
      if (!car) continue;
      engine::Transform& t = car->transform();
      t.SetPosition(t.position() + engine::vec3(0, 0.3f, 0));
      car->isKinematic = false;
    }
  }
  // The reverse of leaving: cars are frozen and the city hidden while the hero is in the house.
  if (isEnterDoor) {
    Reveal();
    object().SetActive(false);
    Show(houseInetrior, true);
    HoldCars(true);
    ShowCity(false);
    PlaceHero(playerPosition, false);
  }
}

// --- helpers ---------------------------------------------------------------

void GuideText::StartFade() {
  // FadeOut is scheduled even without a fade object, because the moves it makes are needed either
  // way.
  if (fadeInOut) fadeInOut->FadeIn();
  Invoke<&GuideText::FadeOut>(kFadeSeconds);
}

void GuideText::Reveal() {
  for (auto& p : nextPoint) Show(p, true);
}

// An object without a GuideText is never reached, so the arrow may point at it and stay there.
bool GuideText::Reached(const SceneObject& point) {
  const auto* g = point.GetComponent<GuideText>();
  return g && g->reached_;
}

void GuideText::TargetArrow(ArrowManager* arrow) {
  if (!arrow || nextPoint.empty() || !nextPoint.front()) return;
  // A point the player has already been to (the fare can be driven before
  // the chain gets there) leads on to its own next point.
  SceneObject* target = nextPoint.front().get();
  // Only the first next point is followed. If the arrow should go to B, B is reached and leads to
  // C, one hop makes C the target. The limit of 16 ends the walk when reached points form a ring.
  for (int hops = 0; hops < 16 && Reached(*target); ++hops) {
    const auto* g = target->GetComponent<GuideText>();
    // The chain ends at a reached point: the arrow keeps the target it had.
    if (g->nextPoint.empty() || !g->nextPoint.front()) return;
    target = g->nextPoint.front().get();
  }
  if (Reached(*target)) return;
  arrow->target = *target;
}

// An arrow among the hero's own children wins over the game controller's. The result can be null,
// which TargetArrow accepts.
ArrowManager* GuideText::HeroArrow(SceneObject& hero) const {
  if (auto* arrow = hero.GetComponentInChildren<ArrowManager>(true)) return arrow;
  GameController* gc = gameController.get() ? gameController.get() : GameController::Instance.get();
  return gc ? gc->arrowManager.get() : nullptr;
}

// An icon on the point's own object is hidden but that object stays on, since switching it off
// would take the whole point with it.
void GuideText::HideMapIcon() {
  if (!mapIcon) return;
  mapIcon->Hide();
  // The icon's own picture on the map cameras goes with it.
  if (&mapIcon->object() != &object()) mapIcon->object().SetActive(false);
}

bool GuideText::TriggerLive() const {
  const auto* trigger = GetComponent<engine::Collider>();
  // Without a collider on this object there is nothing to switch off, so the point counts as live.
  return !trigger || trigger->enabled();
}

void GuideText::SwitchTrigger(bool on) {
  if (auto* trigger = GetComponent<engine::Collider>()) trigger->SetEnabled(on);
}

void GuideText::HoldCars(bool held) {
  for (auto& car : cars) {
    if (!car) continue;
    car->isKinematic = held;
    // A car released later starts from rest instead of resuming its old speed.
    if (held) car->SetVelocity(engine::vec3(0));
  }
}

void GuideText::SetZone(int index, bool on) {
  // The check for the zone lets the fixed index lists name zones that a layout does not have.
  if (touchControl && touchControl->zone(index)) touchControl->SetZoneOn(index, on);
}

void GuideText::ZonesOff(std::initializer_list<int> zones) {
  for (int z : zones) SetZone(z, false);
}

void GuideText::PlaceHero(const std::vector<ObjectRef>& at, bool withRotation) {
  // Only the first entry of the list is used; without a hero or a spot nothing moves.
  if (!player || at.empty() || !at.front()) return;
  const engine::Transform& spot = at.front()->transform();
  position = spot.position();
  player->transform().SetPosition(position);
  if (withRotation) player->transform().SetRotation(spot.rotation());
  // Speed from before the move must not carry him off the new spot.
  if (auto* heroBody = player->GetComponent<engine::RigidBody>()) heroBody->SetVelocity(engine::vec3(0));
}

void GuideText::ShowCity(bool on) {
  GameController* gc = gameController.get() ? gameController.get() : GameController::Instance.get();
  if (gc) Show(gc->CompleteScene, on);
}

SoundManger* GuideText::Sound() const {
  return soundManager ? soundManager.get() : SoundManger::Instance.get();
}

GuideText* GuideText::Current() {
  GameController* gc = GameController::Instance.get();
  ArrowManager* arrow = gc ? gc->arrowManager.get() : nullptr;
  if (!arrow || !arrow->target) return nullptr;
  // A hidden arrow means no current point, even if its target is still set. An arrow without a
  // separate arrow object counts as shown.
  if (arrow->arrow && !arrow->arrow->activeInHierarchy()) return nullptr;
  auto* point = arrow->target->GetComponent<GuideText>();
  // Null also when the target is not a guide point or has already been reached.
  return point && !point->reached_ ? point : nullptr;
}
