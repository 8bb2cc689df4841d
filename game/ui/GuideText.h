#pragma once
// One point of the open world's tutorial chain: a trigger volume in the
// city. When the hero walks in (or, at the taxi and weapon points, the car
// he drives), the point does what its role flags ask, in a fixed order: it
// plays its dialogue, counts achievement progress once per profile, pays,
// reveals the next points and turns the arrow to the first of them. The
// door points cross into and out of the gym, the club and the house behind
// a white fade; the fade's far side is FadeOut, called by name 3 s later.
//
// Flags combine freely; every field is filled by the scene except those
// marked private below.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Mathf.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Animator;
class Collider;
class RigidBody;
}  // namespace engine
namespace kits {
class MiniMapItem;
class TouchController;
}  // namespace kits
class AIPassenger;
class ArrowManager;
class CarActivationController;
class FadeInFadeOut;
class GameController;
class GuidController;
class SoundManger;

class GuideText : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::SceneObject>;

  static constexpr float kFadeSeconds = 3.f;
  // Touch zones this point switches (the touch layout's order).
  static constexpr int kToShootZone = 2;
  static constexpr int kExerciseExitZone = 10;
  // The club's dance button. The driving nitro has its own zone, so a
  // dance floor and a car never fight over one button.
  static constexpr int kClubDanceZone = 7;
  static constexpr int kMoveStick = 0;

  bool isDialoguePoint = true;
  bool isMoneyRecieve = false;
  bool isPassengerPoint = false;
  bool isPassengerDrop = false;
  bool isWeaoponPickUpPoint = false;
  bool isPizzaShop = false;
  bool isFadeScreen = false;
  bool isMainControl = false;
  bool isGymDoor = false, isGymDoorExit = false;
  bool isClubePoint = false, isClubePointExit = false;
  bool isExercisePoint = false;
  bool isBicep = false, isWeight = false, isRunning = false;
  bool isDoorPoint = false, isEnterDoor = false, isExitDoor = false;
  bool isShowRoomPoint = false;
  bool isArrowHide = false;

  int32_t Id = 0;
  std::vector<std::string> sentenceList;
  ObjectRef particle;
  engine::Ref<GuidController> guidController;
  std::vector<ObjectRef> nextPoint;
  int32_t moneyGive = 200;
  engine::Ref<AIPassenger> aiPassenger;
  engine::Ref<FadeInFadeOut> fadeInOut;
  engine::Ref<kits::MiniMapItem> mapIcon;
  engine::Ref<kits::TouchController> touchControl;
  std::vector<ObjectRef> exercisePoint;
  ObjectRef GymInterior, clubInterior, houseInetrior;
  engine::Ref<GameController> gameController;
  ObjectRef creatAI;
  engine::Ref<CarActivationController> carActivationController;
  std::vector<engine::Ref<engine::RigidBody>> cars;
  engine::Ref<SoundManger> soundManager;
  std::vector<ObjectRef> playerPosition;

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  // Watches the fare this point started, while it runs.
  void Update() override;
  void FadeOut();

  // The point has done its work for the hero or the car.
  bool reached() const { return reached_; }

  // The point the chain leads to now: the arrow's target while the arrow
  // shows and its target is a guide point; null otherwise.
  static GuideText* Current();

 private:
  void HeroEnters(engine::SceneObject& hero);
  void CarEnters(engine::SceneObject& car, engine::RigidBody* carBody);
  void DialogueStep(engine::SceneObject& hero);
  void StartFade();
  void Reveal();
  void TargetArrow(ArrowManager* arrow);
  void PayMoney();
  void SwitchTrigger(bool on);
  void HoldCars(bool held);
  void SetZone(int index, bool on);
  void ZonesOff(std::initializer_list<int> zones);
  void PlaceHero(const std::vector<ObjectRef>& at, bool withRotation);
  void ShowCity(bool on);
  ArrowManager* HeroArrow(engine::SceneObject& hero) const;
  void HideMapIcon();
  bool TriggerLive() const;
  static bool Reached(const engine::SceneObject& point);
  SoundManger* Sound() const;

  engine::Ref<engine::RigidBody> body;
  engine::Ref<engine::SceneObject> player;
  engine::Ref<engine::Animator> playerAnim;
  engine::Ref<ArrowManager> arrowManager;
  engine::vec3 position{0.f};
  engine::Ref<engine::SceneObject> rideCar_;  // the car the fare boarded
  bool reached_ = false;
};
