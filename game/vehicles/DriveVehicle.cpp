/*
 * Takes the hero from the street into a car or onto a bike, keeps him seated, and puts him back on
 * foot or throws him off. A handle trigger leads to TakeRequest, which stores the vehicle's parts
 * and sets gettingOnCar or gettingOnBike; Update then runs GetinCar or GetinBike once a frame
 * until that flag clears. The car ride leaves walking and door turning to car_door::Advance and
 * adds the hero's own effects around it, while the bike's steps are written out here. PlayerHit
 * cuts a bike ride short, and LandingWatch, LateToFall and Recover then set him upright again.
 */
#include "game/vehicles/DriveVehicle.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/nav/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/audio/SoundManger.h"
#include "game/core/GameController.h"
#include "game/core/GlobalConstant.h"
#include "game/economy/AchievementUpdater.h"
#include "game/player/PlayerCamera.h"
#include "game/player/ThirdPersonUserControl.h"
#include "game/vehicles/BikeComponents.h"
#include "game/vehicles/CarComponents.h"
#include "game/vehicles/CarDoorSteps.h"
#include "game/vehicles/SeatStep.h"
#include "kits/character/ThirdPersonCharacter.h"
#include "kits/headlook/HeadLook.h"
#include "kits/vehicles/ControlManager.h"
#include "kits/vehicles/VehicleAI.h"
#include "kits/vehicles/VehicleCamera.h"
#include "kits/vehicles/VehicleDrive.h"

using engine::vec3;
using kits::VehicleStatus;

namespace {
// The driver's door opens outward on his side, a touch quicker than it
// shuts; out of the car it shuts while he steps clear (0.2 to 0.5 of the
// step) and the seated pose ends past that.
constexpr car_door::Timings kDriverDoor{45.f, 0.6f, 300.f, true, 0.2f, 0.5f};
}  // namespace

// References set in the scene win; only the empty ones are looked up on the hero himself. The two
// GlobalConstant flags are static and outlive a scene, so a level left from inside a car must not
// start the next one with them set.
void DriveVehicle::Start() {
  if (!m_Animator) m_Animator = GetComponent<engine::Animator>();
  soundMangaer = SoundManger::Instance;
  CharacterComponents& c = characterComponents;
  if (!c.myRigidbody) c.myRigidbody = GetComponent<engine::RigidBody>();
  if (!c.myCollider) c.myCollider = GetComponent<engine::Collider>();
  if (!c.myNavMeshObstacle) c.myNavMeshObstacle = GetComponent<engine::NavObstacle>();
  if (!c.myThirdPersonCharacter) c.myThirdPersonCharacter = GetComponent<kits::ThirdPersonCharacter>();
  if (!c.myThirdPersonUserControl) c.myThirdPersonUserControl = GetComponent<ThirdPersonUserControl>();
  GlobalConstant::inCar = false;
  GlobalConstant::isOnVehicle = false;
}

// Switches the hero between walking and being carried. While carried his body is kinematic and his
// collider is off, so physics neither pulls him out of the seat nor pushes him against the
// vehicle. Missing parts are skipped.
void DriveVehicle::ComponentsStatus(bool active) {
  CharacterComponents& c = characterComponents;
  if (c.myThirdPersonUserControl) c.myThirdPersonUserControl->SetEnabled(active);
  if (c.myThirdPersonCharacter) c.myThirdPersonCharacter->SetEnabled(active);
  if (c.myNavMeshObstacle) c.myNavMeshObstacle->SetEnabled(active);
  if (c.myRigidbody) c.myRigidbody->isKinematic = !active;
  if (c.myCollider) c.myCollider->SetEnabled(active);
  if (c.myRigidbody) c.myRigidbody->interpolate = active;
}

kits::VehicleAI* DriveVehicle::currentVehicle() const {
  // m_AIVehicle keeps pointing at the last vehicle after he leaves it, so the two flags decide
  // whether it counts as current.
  return (gettingOnCar || gettingOnBike) ? m_AIVehicle.get() : nullptr;
}

bool DriveVehicle::isSeated() const {
  return (gettingOnCar && playerCarStatus == PlayerCarStatus::Sit) ||
         (gettingOnBike && playerBikeStatus == PlayerBikeStatus::Sit);
}

// --- requests ----------------------------------------------------------------

namespace {
bool SimpleMode() {
  const kits::ControlManager* cm = kits::ControlManager::Instance();
  // Without a control manager the game counts as simple mode, which keeps the "GetIn" key working.
  return !cm || cm->controlMode == kits::ControlMode::simple;
}
}  // namespace

bool DriveVehicle::GetInRequest() const {
  const kits::ControlManager* cm = kits::ControlManager::Instance();
  // The latch makes one press count once. It is set from the key when a request is taken and
  // cleared in Update on release, so holding the key through a short walk in does not also ask to
  // get out.
  if (SimpleMode() && engine::Input::GetButton("GetIn") && !requestLatch_) return true;
  return cm && cm->drivingRequest;
}

bool DriveVehicle::GetOutRequest() const {
  const kits::ControlManager* cm = kits::ControlManager::Instance();
  if (SimpleMode() && engine::Input::GetButton("GetIn") && !requestLatch_) return true;
  // Seated, the driving request stands until the get-out button clears it.
  return cm && !cm->drivingRequest;
}

void DriveVehicle::OnTriggerStay(engine::Collider& other) {
  if (!other.object().CompareTag("HandleTrigger")) return;
  // The trigger keeps reporting while he stands in it, and a second request would start the
  // running sequence over from its first step.
  if (gettingOnCar || gettingOnBike || GlobalConstant::isGameOver) return;
  ShowGetIn(true);
  if (!GetInRequest()) return;
  TakeRequest(other.object());
}

void DriveVehicle::OnTriggerExit(engine::Collider& other) {
  if (!other.object().CompareTag("HandleTrigger")) return;
  // The walk to the seat leaves the trigger too; that is no goodbye.
  if (gettingOnCar || gettingOnBike) return;
  engine::Log::Info("Trigger not Call");
  ShowGetIn(false);
  if (auto* control = characterComponents.myThirdPersonUserControl.get()) control->GunShow();
}

void DriveVehicle::TakeRequest(engine::SceneObject& handle) {
  // The handle may sit deep in the vehicle, but the AI, the drive and the car or bike settings are
  // looked for on its topmost object.
  engine::SceneObject& root = handle.transform().root().object();
  auto* ai = root.GetComponent<kits::VehicleAI>();
  auto* car = root.GetComponent<CarComponents>();
  auto* bike = root.GetComponent<BikeComponents>();
  // This return comes before the changes below, so a handle on something that cannot be ridden
  // leaves the hero's state as it was.
  if (!ai || (!car && !bike)) return;
  requestLatch_ = engine::Input::GetButton("GetIn");
  kits::ControlManager* cm = kits::ControlManager::Instance();
  byButton_ = cm && cm->drivingRequest;
  // A request made with the key may find this still false, and GetOutRequest would read that as a
  // wish to leave as soon as he sat down.
  if (cm) cm->drivingRequest = true;
  HeadLookOn(false);
  if (ai->isBike) {
    GlobalConstant::inCar = false;
  } else {
    // The sound comes three seconds later, and incarSoundPlay checks again by then whether he is
    // still in the car.
    Invoke<&DriveVehicle::incarSoundPlay>(3.f);
    GlobalConstant::inCar = true;
  }
  if (auto* control = characterComponents.myThirdPersonUserControl.get()) control->GunHide();
  m_AIVehicle = ai;
  // These three belong to a single ride, so they start afresh here and carry nothing over from the
  // previous vehicle.
  seatedOnce_ = false;
  outFirstFrame_ = true;
  bikeSeatPlayed_ = false;
  // A root with both components is treated as a car. Each branch sets one of the two getting-on
  // flags and clears the other, so Update has one sequence to run.
  if (car) {
    carComponents = car;
    m_VehicleControl = root.GetComponent<kits::VehicleDrive>();
    door = car->door;
    handleTrigger = car->handleTrigger;
    sitPoint = car->sitPoint;
    playerCarStatus = PlayerCarStatus::Idle;
    gettingOnCar = true;
    gettingOnBike = false;
    GlobalConstant::isOnBike = false;
  } else {
    bikeComponents = bike;
    m_BikeControl = root.GetComponent<kits::VehicleDrive>();
    handleTrigger = bike->handleTrigger;
    sitPoint = bike->sitPoint;
    playerBikeStatus = PlayerBikeStatus::Idle;
    GlobalConstant::isOnBike = true;
    gettingOnBike = true;
    gettingOnCar = false;
  }
  ShowGetIn(false);
}

void DriveVehicle::incarSoundPlay() {
  // A quick exit must not leave the radio playing on foot.
  const bool stillInCar = gettingOnCar && playerCarStatus != PlayerCarStatus::OutCar &&
                          playerCarStatus != PlayerCarStatus::CloseDoor;
  if (!stillInCar || GlobalConstant::isGameOver) return;
  if (auto* sound = SoundManger::Instance.get()) sound->InCarSound();
}

// --- helpers -----------------------------------------------------------------

bool DriveVehicle::MoveTo(const engine::SceneObject& target, float dt) {
  return seat_step::StepTowards(transform(), target.transform(), dt);
}

// Without an animator each bike step reads as finished, so the sequence still moves on instead of
// waiting for an animation.
float DriveVehicle::Progress() const { return m_Animator ? m_Animator->normalizedTime() : 1.f; }

void DriveVehicle::Restart() {
  if (m_Animator) m_Animator->SetNormalizedTime(0.f);
}

void DriveVehicle::PlayDoor(bool open) {
  if (!m_VehicleControl) return;
  auto& source = open ? m_VehicleControl->openDoorSound : m_VehicleControl->closeDoorSound;
  if (source) source->Play();
}

void DriveVehicle::HeadLookOn(bool on) {
  if (auto* look = GetComponent<kits::HeadLook>()) look->SetEnabled(on);
}

void DriveVehicle::KeepHeading() { transform().SetEulerAngles(vec3(0, transform().eulerAngles().y, 0)); }

void DriveVehicle::ShowGetIn(bool on) {
  kits::ControlManager* cm = kits::ControlManager::Instance();
  // The trigger asks for this again and again, so the button is touched only when its state
  // differs.
  if (cm && cm->getInButton && cm->getInButton->activeSelf() != on) cm->getInButton->SetActive(on);
}

void DriveVehicle::ShowGetOut(bool on) {
  kits::ControlManager* cm = kits::ControlManager::Instance();
  if (cm && cm->getOutButton && cm->getOutButton->activeSelf() != on) cm->getOutButton->SetActive(on);
}

// Foot and vehicle cameras are set to opposite states in one call, so the switch cannot leave both
// on when both exist. Seated and leaving steps repeat the call each frame, and the vehicle
// camera's own component is switched only when its state is wrong.
void DriveVehicle::UseFootCamera(bool on) {
  if (auto* follow = scene().FindObjectOfType<PlayerCamera>(true)) {
    follow->SetEnabled(on);
    if (auto* view = follow->GetComponent<engine::render::Camera>()) view->SetEnabled(on);
  }
  GameController* gc = GameController::Instance.get();
  if (gc && gc->vehicleCamera) {
    kits::VehicleCamera& vc = *gc->vehicleCamera;
    if (vc.enabled() == on) vc.SetEnabled(!on);
    if (auto* view = vc.GetComponent<engine::render::Camera>()) view->SetEnabled(!on);
  }
}

void DriveVehicle::SeatCameras(const engine::SceneObject& vehicle, bool bike) {
  UseFootCamera(false);
  GameController* gc = GameController::Instance.get();
  if (!gc || !gc->vehicleCamera) return;
  kits::VehicleCamera& vc = *gc->vehicleCamera;
  const CarComponents::CameraViewSetting* view = nullptr;
  if (bike && bikeComponents) view = &bikeComponents->cameraViewSetting;
  if (!bike && carComponents) view = &carComponents->cameraViewSetting;
  // The settings are copied each frame rather than once, because CarComponents changes the
  // distance while the nitro runs and the camera has to follow it.
  if (view) {
    vc.switchViews = view->cameraViews;
    vc.distance = view->distance;
    vc.height = view->height;
    vc.angle = view->Angle;
  }
  // Snap runs when the target changes, so on the first seated frame; on later frames the camera is
  // left to its own following.
  if (vc.target.get() != &vehicle) {
    vc.target = const_cast<engine::SceneObject&>(vehicle);
    vc.Snap();
  }
}

// --- frame -------------------------------------------------------------------

void DriveVehicle::Update() {
  // Releasing the key rearms it for the next request.
  if (!engine::Input::GetButton("GetIn")) requestLatch_ = false;
  if (gettingOnCar) {
    GetinCar();
  } else if (gettingOnBike) {
    GetinBike();
  }
  // PlayerHit clears isGround, and the watch goes on each frame until LandingWatch or LateToFall
  // sets it.
  if (!isGround) LandingWatch();
}

void DriveVehicle::GetinCar() {
  if (!carComponents || !sitPoint || !handleTrigger) {
    // The car went (removed, exploded away) under the hero: back on foot.
    ReleaseCar();
    return;
  }
  const float dt = engine::Time::deltaTime();
  engine::Transform& t = transform();
  const car_door::Parts parts =
      car_door::PartsOf(transform(), handleTrigger.get(), sitPoint.get(), door.get(), m_Animator.get());
  // Advance may change playerCarStatus below. The old value is kept so that the tests after it can
  // tell the one frame in which a step begins.
  const PlayerCarStatus was = playerCarStatus;
  // What is the hero's own at each step, before the shared walk and door.
  switch (was) {
    case PlayerCarStatus::Idle: ComponentsStatus(false); break;
    case PlayerCarStatus::OpenDoor: GlobalConstant::isOnVehicle = true; break;
    case PlayerCarStatus::inCar:
      GlobalConstant::isOnVehicle = true;
      // This is the signal to CarComponents, whose Update throws the AI driver out and so empties
      // the seat the hero is gliding into.
      carComponents->driving = false;
      break;
    case PlayerCarStatus::RollDoor: break;
    case PlayerCarStatus::Sit: {
      GlobalConstant::isOnVehicle = true;
      // However short the walk in was, he sits on the seat.
      t.SetPositionAndRotation(sitPoint->transform().position(), sitPoint->transform().rotation());
      if (carComponents->taxi) AchievementUpdater::Add("DRIVE TAXI", dt);
      // His root is the car because Advance made him a child of the seat during Idle.
      engine::SceneObject& car = t.root().object();
      SeatCameras(car, false);
      ShowGetOut(true);
      if (m_AIVehicle) m_AIVehicle->vehicleStatus = VehicleStatus::Player;
      // The first seated frame only records the car in TopParent; the "P_Vehicle" tag follows from
      // the second frame on.
      if (!seatedOnce_) {
        TopParent = car;
        seatedOnce_ = true;
      } else if (!GlobalConstant::isTagChanged) {
        car.SetTag("P_Vehicle");
      }
      if (GetOutRequest()) {
        // The key that asks to leave may still be down when he stands at the handle again;
        // latched, it does not put him straight back in.
        requestLatch_ = engine::Input::GetButton("GetIn");
        // GetInRequest accepts a standing driving request, so leaving it set would seat him again
        // at the next handle he touches.
        if (auto* cm = kits::ControlManager::Instance()) cm->drivingRequest = false;
        ShowGetOut(false);
        car_door::LeaveSeat(playerCarStatus, parts);
        // This replaces the Player status set a few lines above in the same frame, so it has to
        // come after it.
        if (m_AIVehicle) m_AIVehicle->vehicleStatus = VehicleStatus::EmptyOn;
        if (!GlobalConstant::isTagChanged) car.SetTag("Vehicle");
        PlayDoor(true);
        ShowBody(true);
        outFirstFrame_ = true;
      }
      // Sit skips Advance: LeaveSeat has already made the change to OutCar, and the way out starts
      // with the next frame.
      return;
    }
    case PlayerCarStatus::OutCar:
      if (outFirstFrame_) {
        outFirstFrame_ = false;
        if (auto* sound = SoundManger::Instance.get()) sound->GamePlay();
      }
      HeadLookOn(true);
      break;
    case PlayerCarStatus::CloseDoor: {
      UseFootCamera(true);
      const float p = car_door::Progress(parts);
      if (p > kDriverDoor.shutFrom && p <= kDriverDoor.shutUntil && m_Animator) m_Animator->SetBool("DriveCar", false);
      break;
    }
  }
  const bool out = car_door::Advance(playerCarStatus, parts, kDriverDoor, dt);
  // Comparing with the old step makes the pose and the door sound start once, on arrival at the
  // handle.
  if (playerCarStatus == PlayerCarStatus::OpenDoor && was == PlayerCarStatus::Idle) {
    if (m_Animator) {
      m_Animator->SetBool("DriveCar", true);
      m_Animator->Play("Drive Car");
    }
    PlayDoor(true);
  }
  // He is hidden only now that Advance has shut the door, and the flag keeps the shutting sound to
  // this one frame.
  if (playerCarStatus == PlayerCarStatus::Sit && was == PlayerCarStatus::RollDoor) {
    PlayDoor(false);
    ShowBody(false);
  }
  // Advance keeps returning true after the closing window, but ReleaseCar clears gettingOnCar, so
  // this happens once a ride.
  if (out) ReleaseCar();
}

// Serves both the normal end of the way out and a car that vanished under him, so it tests each
// vehicle part before use and undoes the whole seated state, whichever step he was in.
void DriveVehicle::ReleaseCar() {
  // A long frame may have jumped the closing window: the door shuts and
  // the seated pose ends all the same.
  if (door) door->transform().SetLocalRotation(engine::quat(1, 0, 0, 0));
  if (m_Animator) m_Animator->SetBool("DriveCar", false);
  gettingOnCar = false;
  ShowBody(true);
  // He is detached before his body and collider wake up, so he does not go on moving as a child of
  // the car.
  transform().SetParent(nullptr);
  ComponentsStatus(true);
  PlayDoor(false);
  // A car on a slope leaves him tilted. Angles of 10, 90 and 5 become 0, 90 and 0: upright, still
  // facing the same way.
  KeepHeading();
  playerCarStatus = PlayerCarStatus::Idle;
  GlobalConstant::isOnVehicle = false;
  GlobalConstant::inCar = false;
  UseFootCamera(true);
  ShowGetOut(false);
  // On the normal way out the status is already EmptyOn; this covers a ride that ended while he
  // was still marked as the driver.
  if (m_AIVehicle && m_AIVehicle->vehicleStatus == VehicleStatus::Player)
    m_AIVehicle->vehicleStatus = VehicleStatus::EmptyOn;
  if (auto* control = characterComponents.myThirdPersonUserControl.get()) control->GunShow();
}

// A car's cabin is lower than the hero sits tall, and its windows are not
// see-through: with the door shut he is hidden rather than shown with his
// head through the roof. Only what this hid comes back.
void DriveVehicle::ShowBody(bool shown) {
  if (shown) {
    for (auto& r : hiddenBody_)
      if (r) r->SetEnabled(true);
    hiddenBody_.clear();
    return;
  }
  // A filled list means he is hidden already, and it must stay as it is until he is shown again.
  if (!hiddenBody_.empty()) return;
  for (auto* r : object().GetComponentsInChildren<engine::render::MeshRenderer>()) {
    if (!r->enabled()) continue;
    r->SetEnabled(false);
    hiddenBody_.emplace_back(r);
  }
}

// Works like GetinCar but without a door: walk to the handle, climb on, sit, climb off. The
// animator's "BikeStatus" goes to 1, 2 and 3 as these steps begin, each time with the animation
// rewound, since progress decides when a step ends.
void DriveVehicle::GetinBike() {
  // A bike that is gone cannot be climbed off, so the hero falls through PlayerHit, which does not
  // need the bike.
  if (!bikeComponents || !sitPoint || !handleTrigger) {
    PlayerHit();
    return;
  }
  const float dt = engine::Time::deltaTime();
  const float p = Progress();
  engine::Transform& t = transform();
  auto bikeStatus = [this](float v) {
    if (m_Animator) m_Animator->SetFloat("BikeStatus", v);
  };
  switch (playerBikeStatus) {
    case PlayerBikeStatus::Idle:
      // Made a child of the seat before the walk, he moves with the bike from the start, and his
      // root is the bike once he sits.
      if (t.parent() != &sitPoint->transform()) t.SetParent(&sitPoint->transform());
      ComponentsStatus(false);
      if (MoveTo(*handleTrigger, dt)) {
        Restart();
        bikeStatus(1);
        if (m_Animator) {
          m_Animator->SetBool("DriveBike", true);
          m_Animator->Play("Drive Bike");
        }
        playerBikeStatus = PlayerBikeStatus::GettingOn;
      }
      break;
    case PlayerBikeStatus::GettingOn:
      // Clearing this ends the AI rider's turn before the hero glides onto the seat, which begins
      // past 0.4 of the animation.
      bikeComponents->driving = false;
      if (p > 0.4f) MoveTo(*sitPoint, dt);
      if (p >= 1.f) {
        bikeStatus(2);
        Restart();
        playerBikeStatus = PlayerBikeStatus::Sit;
      }
      break;
    case PlayerBikeStatus::Sit: {
      GlobalConstant::isOnVehicle = true;
      engine::SceneObject& bike = t.root().object();
      SeatCameras(bike, true);
      ShowGetOut(true);
      t.SetPositionAndRotation(sitPoint->transform().position(), sitPoint->transform().rotation());
      if (m_AIVehicle) m_AIVehicle->vehicleStatus = VehicleStatus::Player;
      // Getting off is refused until the sitting animation has played through once. The flag
      // remembers that, so a later drop in progress does not block him again.
      if (p >= 1.f) bikeSeatPlayed_ = true;
      if (bikeSeatPlayed_ && GetOutRequest()) {
        requestLatch_ = engine::Input::GetButton("GetIn");
        if (auto* cm = kits::ControlManager::Instance()) cm->drivingRequest = false;
        ShowGetOut(false);
        bikeStatus(3);
        Restart();
        if (m_AIVehicle) m_AIVehicle->vehicleStatus = VehicleStatus::EmptyOn;
        playerBikeStatus = PlayerBikeStatus::GettingOff;
      }
      break;
    }
    case PlayerBikeStatus::GettingOff:
      GlobalConstant::isOnVehicle = false;
      HeadLookOn(true);
      UseFootCamera(true);
      // At progress 0.3 he is still on the seat, at 0.6 he steps toward the handle, and at 0.9 the
      // block below sets him free.
      if (p > 0.4f && p <= 0.8f) {
        MoveTo(*handleTrigger, dt);
        if (m_Animator) m_Animator->SetBool("DriveBike", false);
      }
      // A long frame can jump from below 0.4 to above 0.8, so this block clears "DriveBike" itself
      // and does not count on the window above.
      if (p > 0.8f) {
        if (m_Animator) m_Animator->SetBool("DriveBike", false);
        GlobalConstant::isOnBike = false;
        gettingOnBike = false;
        t.SetParent(nullptr);
        ComponentsStatus(true);
        KeepHeading();
        playerBikeStatus = PlayerBikeStatus::Idle;
        if (auto* control = characterComponents.myThirdPersonUserControl.get()) control->GunShow();
      }
      break;
  }
}

// --- the bike crash ----------------------------------------------------------

void DriveVehicle::PlayerHit() {
  // Clearing isGround starts the landing watch in Update, and clearing isRecover lets LateToFall
  // act if no ground is found in time.
  isGround = false;
  isRecover = false;
  GlobalConstant::isOnVehicle = false;
  HeadLookOn(true);
  UseFootCamera(true);
  ShowGetOut(false);
  GlobalConstant::isOnBike = false;
  gettingOnBike = false;
  transform().SetParent(nullptr);
  playerBikeStatus = PlayerBikeStatus::Idle;
  if (m_AIVehicle) m_AIVehicle->vehicleStatus = VehicleStatus::EmptyOn;
  // Cleared for the same reason as on a normal exit: a request left standing would seat him at the
  // next handle he touches.
  if (auto* cm = kits::ControlManager::Instance()) cm->drivingRequest = false;
  // This must come before the push, because a kinematic body does not respond to forces.
  ComponentsStatus(true);
  // A velocity change ignores mass, so he gains 50 units of speed along his facing however heavy
  // his body is.
  if (auto* body = characterComponents.myRigidbody.get())
    body->AddForce(transform().forward() * 50.f, engine::ForceMode::VelocityChange);
  if (m_Animator) {
    m_Animator->SetBool("hitGround", false);
    m_Animator->SetBool("DriveBike", false);
  }
}

// Looks half a unit along the hero's own down direction, which tilts with him as he tumbles. With
// nothing that near, the frame ends here and no timer starts.
void DriveVehicle::LandingWatch() {
  engine::RaycastHit hit;
  const vec3 down = -transform().up();
  if (!engine::Physics::Raycast(transform().position(), down, hit, 0.5f)) return;
  // Only an object tagged "ground" counts as a landing; he then lies for three seconds before
  // Recover.
  if (hit.collider && hit.collider->object().CompareTag("ground")) {
    isGround = true;
    if (m_Animator) m_Animator->SetBool("BikeHit", true);
    Invoke<&DriveVehicle::Recover>(3.f);
  }
  // The first surface in reach, ground or not, starts a single five second fallback. The test
  // keeps later frames from queuing it again. After a landing on ground at that first touch,
  // Recover comes at three seconds and the fallback finds its work done.
  if (!IsInvoking<&DriveVehicle::LateToFall>()) Invoke<&DriveVehicle::LateToFall>(5.f);
}

// Gets him up when he came to rest on something without the "ground" tag. Setting isGround also
// ends the watch in Update.
void DriveVehicle::LateToFall() {
  if (isRecover) return;
  isGround = true;
  if (m_Animator) m_Animator->SetBool("BikeHit", true);
  Recover();
}

void DriveVehicle::Recover() {
  const vec3 local = transform().localEulerAngles();
  // Only the turn about the vertical axis survives, so he stands upright facing the way he fell.
  transform().SetLocalEulerAngles(vec3(0, local.y, 0));
  if (m_Animator) {
    m_Animator->SetBool("BikeHit", false);
    m_Animator->SetBool("hitGround", true);
  }
  // Tells a LateToFall that is still pending to do nothing.
  isRecover = true;
}
