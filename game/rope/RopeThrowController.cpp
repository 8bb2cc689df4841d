#include "game/rope/RopeThrowController.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Button.h"
#include "game/core/GameController.h"
#include "game/core/GlobalConstant.h"
#include "game/core/StatusInGame.h"
#include "game/economy/Store.h"
#include "game/npc/AICharacterControl.h"
#include "game/player/ControlScheme.h"
#include "game/player/HealthController.h"
#include "game/player/ThirdPersonUserControl.h"
#include "kits/character/ThirdPersonCharacter.h"
#include "kits/touch/TouchInput.h"
#include "kits/vehicles/VehicleDrive.h"
#include "kits/vehicles/WheelCollider.h"

using namespace engine;

namespace {

constexpr int kBuildingLayerLow = 12, kBuildingLayerHigh = 23;
constexpr int kCharacterLayer = 15, kLooseLayer = 16;

// The step onto a roof after a climb: how far ahead of the feet the roof
// is looked for, from how high above and down to how far below them, the
// highest it may be above them, and how long the step takes.
constexpr float kRoofStep = 0.6f, kRoofSearchAbove = 2.f, kRoofSearchBelow = 1.5f, kRoofHighest = 0.6f;
constexpr float kRoofStepSeconds = 0.35f;

bool IsBuilding(int layer) { return layer == kBuildingLayerLow || layer == kBuildingLayerHigh; }
bool IsPullable(int layer) { return layer == kCharacterLayer || layer == kLooseLayer; }

// A car's parts (its hull, its wheels) answer for the whole car: the pull
// acts on the object that drives.
SceneObject& PullRoot(SceneObject& hit) {
  if (auto* drive = hit.GetComponentInParent<kits::VehicleDrive>()) return drive->object();
  if (auto* status = hit.GetComponentInParent<StatusInGame>()) return status->object();
  return hit;
}

}  // namespace

const char* RopeStateName(RopeState s) {
  switch (s) {
    case RopeState::Launch:
      return "launch";
    case RopeState::Flight:
      return "flight";
    case RopeState::Wall:
      return "wall";
    case RopeState::Pull:
      return "pull";
    case RopeState::Free:
      break;
  }
  return "free";
}

RopeState RopeThrowController::state() const {
  if (isRopeThrow && isPullObject) return RopeState::Pull;
  if (isRopeThrow && isFly) return RopeState::Flight;
  if (isRopeThrow) return RopeState::Launch;
  if (isOnWall) return RopeState::Wall;
  return RopeState::Free;
}

// ------------------------------------------------------------------ frame

void RopeThrowController::Start() {
  anim = object().GetComponent<Animator>();
  asource = object().GetComponent<AudioSource>();
  BindButtons();
  ShowButtons();
  ShowTrails(false);
}

void RopeThrowController::BindButtons() {
  Ref<RopeThrowController> self(*this);
  auto bind = [&self](Ref<ui::Button>& button, void (RopeThrowController::*act)()) {
    if (!button) return;
    button->onClick = [self, act] {
      if (self && self->isActiveAndEnabled() && self->MayAct()) (self.get()->*act)();
    };
  };
  bind(RayCasterBtn, &RopeThrowController::ThrowRope);
  bind(jumpToGroundBtn, &RopeThrowController::JumpToGround);
  bind(moveUpBtn, &RopeThrowController::MoveUp);
}

void RopeThrowController::OnDisable() {
  for (Ref<ui::Button>* b : {&RayCasterBtn, &jumpToGroundBtn, &moveUpBtn})
    if (*b) (*b)->object().SetActive(false);
}

void RopeThrowController::ShowButtons() {
  const bool free = MayAct();
  auto show = [](Ref<ui::Button>& button, bool on) {
    if (button && button->object().activeSelf() != on) button->object().SetActive(on);
  };
  show(RayCasterBtn, free);
  show(jumpToGroundBtn, free && isOnWall);
  show(moveUpBtn, free && isOnWall);
}

bool RopeThrowController::MayAct() const {
  // A dialogue that holds the hero, a car seat and death all own the hero's
  // body; the rope would switch his control and gravity back on under them.
  // In the open gun shop the keys are the shop's.
  if (GlobalConstant::isguide || GlobalConstant::isOnVehicle || GlobalConstant::inCar ||
      GlobalConstant::isOnBike || Store::HeroInside())
    return false;
  auto* health = object().GetComponentInChildren<HealthController>(true);
  return !(health && health->hasDied());
}

void RopeThrowController::ReadInput() {
  const kits::ControlMode mode = ControlScheme::Current();
  // Each throw is asked for once a frame however many ways it was pressed:
  // the on-screen buttons fall back to the keys of the actions of the same
  // name, so J would otherwise drop the hero twice.
  bool rope = false, ground = false, up = false, area = false, magic = false;
  if (mode == kits::ControlMode::simple) {
    x = Input::GetAxis("Horizontal");
    y = Input::GetAxis("Vertical");
    rope = Input::GetButtonDown("Rope");
    ground = Input::GetButtonDown("JumpToGround");
    up = Input::GetButtonDown("MoveUp");
    area = Input::GetButtonDown("MagicArea");
    magic = Input::GetButtonDown("MagicThrow");
  } else if (mode == kits::ControlMode::touch) {
    x = kits::TouchInput::GetAxis("Horizontal");
    y = kits::TouchInput::GetAxis("Vertical");
  }
  // The on-screen buttons act in every scheme (outside touch they are hidden).
  if (!MayAct()) return;
  rope |= kits::TouchInput::GetButtonDown(touchNames.rope);
  ground |= kits::TouchInput::GetButtonDown(touchNames.jumpToGround);
  up |= kits::TouchInput::GetButtonDown(touchNames.moveUp);
  area |= kits::TouchInput::GetButtonDown(touchNames.areaMagic);
  magic |= kits::TouchInput::GetButtonDown(touchNames.throwMagic);
  if (rope) ThrowRope();
  if (ground) JumpToGround();
  if (up) MoveUp();
  if (area) AreaMagicThrow();
  if (magic) LaserOrBallThrow();
}

void RopeThrowController::Update() {
  const float dt = Time::deltaTime();
  ReadInput();
  RaycastHit aim;
  ableToThrow = AimRay(aim);
  if (isRopeThrow) RopeStep(dt);
  if (isOnWall) WallHoldStep(dt);
  ShowButtons();
}

// ------------------------------------------------------------------ rays

bool RopeThrowController::Cast(const SceneObject& from, float length, RaycastHit& hit) const {
  return Ray(from.transform().position(), from.transform().forward(), length, hit);
}

bool RopeThrowController::Ray(const vec3& origin, const vec3& direction, float length,
                              RaycastHit& hit) const {
  RayFilter filter;
  // The hero stands on a pull layer like every person: his own body and
  // what hangs off it must never stop his rope.
  filter.ignoreBody = object().GetComponent<RigidBody>();
  filter.layerMask = layer;
  return Physics::RaycastNearest(origin, direction, hit, length, filter);
}

bool RopeThrowController::AimRay(RaycastHit& hit) const {
  render::Camera* camera = cam ? cam.get() : render::Camera::main();
  if (!camera) return false;
  // Through the middle of the screen: straight along the camera's view.
  return Cast(camera->object(), Physics::kInfinity, hit);
}

// ------------------------------------------------------------------ throw

void RopeThrowController::ThrowRope() {
  if (!ableToThrow) return;
  RayCastHitPointGetter();
  if (!isRopeThrow) return;
  if (asource && RopeThrowSnd) asource->PlayOneShot(RopeThrowSnd);
  if (isPullObject) {
    Trigger("RopeThrow");
  } else {
    Trigger("FlyHeroIdle");
    Invoke<&RopeThrowController::RopeThrowCheck>(0.2f);
  }
  Face(hitPoint, false);
}

void RopeThrowController::RayCastHitPointGetter() {
  RaycastHit hit;
  if (!AimRay(hit) || !hit.collider) return;
  hitPoint = hit.point;
  SceneObject& hitObject = hit.collider->object();
  const int hitLayer = hitObject.layer();
  if (IsBuilding(hitLayer)) {
    if (currentTransform.get() != &hitObject) {
      isRopeThrow = true;
      currentTransform = hitObject;
    }
  } else if (IsPullable(hitLayer)) {
    SceneObject& target = PullRoot(hitObject);
    if (hitgameObjprefab) {
      if (SceneObject* marker = hitgameObjprefab.Instantiate(scene(), hitPoint, quat(1, 0, 0, 0))) {
        marker->transform().SetParent(&target.transform(), true);
        hitPointGameobject = *marker;
      }
    }
    hittedGameobject = target;
    isPullObject = true;
    isRopeThrow = true;
  }
}

void RopeThrowController::RopeThrowCheck() {
  auto* body = object().GetComponent<RigidBody>();
  if (body) body->isKinematic = true;
  Trigger("Fly");
  isFly = true;
  isOnWall = false;
  ShowTrails(true);
  EnableDisableScrips(false);
  if (body) {
    body->isKinematic = false;
    // Whatever he was doing on foot stops here: the rope alone moves him.
    body->SetVelocity(vec3(0));
  }
}

// ------------------------------------------------------------- rope step

void RopeThrowController::RopeStep(float dt) {
  Face(hitPoint, false);
  if (!startPulling && isFly && lineRender && throwPoint) {
    lineRender->start = throwPoint->transform().position();
    lineRender->end = hitPoint;
  }
  distance = Mathf::Distance(transform().position(), hitPoint);
  if (isPullObject) {
    if (startPulling) {
      if (lineRender && throwPoint) {
        lineRender->start = throwPoint->transform().position();
        if (hitPointGameobject) lineRender->end = hitPointGameobject->transform().position();
      }
      if (hittedGameobject) Face(hittedGameobject->transform().position(), false);
    }
    Level();
    if (atOnce) {
      Invoke<&RopeThrowController::StartRopeDrawPulling>(0.7f);
      Invoke<&RopeThrowController::StartPulling>(1.7f);
      atOnce = false;
    }
  } else if (isFly) {
    if (lineRender) lineRender->textureScale = 2.f;  // the line's scale already counts per metre
    float factor = dt * 0.4f;
    if (distance > 0.6f && distance < 50.f) factor = dt * deltaTimeMultiplier / distance;
    factor = std::min(factor, 1.f);
    transform().SetPosition(Mathf::Lerp(transform().position(), hitPoint, factor));
    if (auto* body = object().GetComponent<RigidBody>()) body->SetVelocity(vec3(0));
    if (distance <= 10.f) ShowTrails(false);
  }
  if (distance <= 0.5f && isFly) ReachedOnHitPoint();
}

void RopeThrowController::ReachedOnHitPoint() {
  isRopeThrow = false;
  isFly = false;
  isOnWall = true;
  ClearLine();
  Trigger("IdleOnWall");
  Invoke<&RopeThrowController::GetRotation>(0.5f);
}

// -------------------------------------------------------------- the wall

void RopeThrowController::WallHoldStep(float dt) {
  Level();
  EnableDisableScrips(false);
  if (auto* body = object().GetComponent<RigidBody>()) body->SetVelocity(vec3(0));
  RaycastHit hit;
  if (wallDistaneChecker && Cast(*wallDistaneChecker, 10.f, hit)) {
    hitPointDistance = Mathf::Distance(wallDistaneChecker->transform().position(), hit.point);
    if (hitPointDistance > 0.2f && !isGetRotation) {
      vec3 p = transform().position();
      p.z = Mathf::Lerp(p.z, hit.point.z, dt * 5.f);
      transform().SetPosition(p);
    }
  } else if (y > 0.1f) {
    RoofClimb(dt);
  }
  if (leftRaycaster && Cast(*leftRaycaster, 10.f, hit))
    leftDistance = Mathf::Distance(hit.point, leftRaycaster->transform().position());
  else
    RoofClimb(dt);
  if (rightRaycaster && Cast(*rightRaycaster, 10.f, hit))
    rightDistance = Mathf::Distance(hit.point, rightRaycaster->transform().position());
  else
    RoofClimb(dt);

  if (!isRayDrawen) {
    if (leftDistance > rightDistance) {
      isLeft = true;
      isRight = false;
    } else if (leftDistance < rightDistance) {
      isRight = true;
      isLeft = false;
    }
    isRayDrawen = true;
  }

  float turn = 0;
  if (rightDistance < leftDistance - 0.1f && isLeft)
    turn = 0.2f;
  else if (leftDistance < rightDistance - 0.1f && isRight)
    turn = -0.2f;
  if (turn != 0) {
    quat q = transform().localRotation();
    q.y = Mathf::LerpAngle(q.y, q.y + turn, dt * 50.f);
    transform().SetLocalRotation(q);
  }

  if (anim) {
    anim->SetFloat("WallForward", y);
    anim->SetFloat("WallTurn", x);
  }

  const vec3 local = transform().localPosition();
  if (y > 0.1f)
    transform().SetLocalPosition(Mathf::Lerp(local, local + vec3(0, 3.5f, 0), dt * 0.8f));
  else if (y < -0.1f)
    transform().SetLocalPosition(Mathf::Lerp(local, local - vec3(0, 1.5f, 0), dt * 0.5f));

  if (x > 0.1f) {
    Log::Debug("Right; Move");
    const vec3 l = transform().localPosition();
    Log::Debug("Local :: ", l.x, ", ", l.y, ", ", l.z);
    transform().SetPosition(transform().position() + transform().right() * (1.5f * dt));
  } else if (x < -0.1f) {
    Log::Debug("left Move");
    transform().SetPosition(transform().position() - transform().right() * (1.5f * dt));
  }

  if (y > 0.1f || x > 0.1f || y < -0.1f || x < -0.1f) {
    isGetRotation = false;
    isRayDrawen = false;
  }
  if (y == 0.f || x == 0.f) {
    isGetRotation = true;
    isRayDrawen = true;
  }
}

void RopeThrowController::RoofClimb(float dt) {
  transform().SetPosition(transform().position() + transform().forward() * (10.5f * dt));
  EnableDisableScrips(true);
  Trigger("RoofClimb");
  isOnWall = false;
  if (!steppingOntoRoof) StartCoroutine(StepOntoRoof());
}

// The climb's own push is a hand's breadth: without a stick pushed on
// (a hop up the wall with the button, a side edge) it leaves him teetering
// on the rim. Where a roof lies just ahead at about his feet, he steps up
// onto it over the pull-up, as the climb shows.
Routine RopeThrowController::StepOntoRoof() {
  vec3 ahead = transform().forward();
  ahead.y = 0;
  if (glm::length(ahead) < 1e-4f) co_return;
  ahead = glm::normalize(ahead);
  const vec3 from = transform().position();
  RaycastHit roof;
  if (!Ray(from + ahead * kRoofStep + vec3(0, kRoofSearchAbove, 0), vec3(0, -1, 0),
           kRoofSearchAbove + kRoofSearchBelow, roof) ||
      !roof.collider || !IsBuilding(roof.collider->object().layer()) || roof.point.y > from.y + kRoofHighest)
    co_return;
  steppingOntoRoof = true;
  const vec3 to = roof.point;
  for (float k = 0; k < 1.f;) {
    co_await NextFrame{};
    k = std::min(1.f, k + Time::deltaTime() / kRoofStepSeconds);
    transform().SetPosition(Mathf::Lerp(from, to, k));
    if (auto* body = object().GetComponent<RigidBody>()) body->SetVelocity(vec3(0));
  }
  steppingOntoRoof = false;
}

// ---------------------------------------------------------- pull time line

void RopeThrowController::StartRopeDrawPulling() {
  startPulling = true;
  if (hittedGameobject)
    if (auto* drive = hittedGameobject->GetComponent<kits::VehicleDrive>()) drive->SetEnabled(false);
}

void RopeThrowController::StartPulling() { Invoke<&RopeThrowController::StopPulling>(0.3f); }

void RopeThrowController::StopPulling() {
  ClearLine();
  Trigger("IsGrounding");
  EnableDisableScrips(true);
  if (SceneObject* target = hittedGameobject.get()) {
    auto* drive = target->GetComponent<kits::VehicleDrive>();
    const vec3 hero = transform().position();
    if (target->layer() == kCharacterLayer) {
      if (auto* status = target->GetComponent<StatusInGame>()) status->hp = 0;
      // He dies now, not on his brain's next frame: his limbs wait out of
      // the world, kinematic, until the rag doll takes over, and a yank
      // landing on them before that would be lost (the doll would only
      // slump where he stood).
      if (auto* brain = target->GetComponent<AICharacterControl>()) brain->Dead();
      for (RigidBody* body : target->GetComponentsInChildren<RigidBody>(true)) {
        const vec3 toHero = Mathf::SafeNormalize(hero - body->transform().position());
        body->AddForce(toHero * 30.f, ForceMode::VelocityChange);
      }
    } else if (auto* body = target->GetComponent<RigidBody>()) {
      if (drive) {
        wColliders.clear();
        for (kits::WheelCollider* w : drive->wheels()) {
          wColliders.emplace_back(*w);
          w->object().SetActive(false);
        }
      }
      // A body held where it stands (a parked car kept from being shoved)
      // is torn loose: the yank would be lost on it.
      body->isKinematic = false;
      vec3 camera = hero;
      if (GameController* gc = GameController::Instance.get(); gc && gc->camera)
        camera = gc->camera->transform().position();
      else if (render::Camera* main = render::Camera::main())
        camera = main->transform().position();
      body->AddForce(Mathf::SafeNormalize(camera - body->transform().position()) * 50.f,
                     ForceMode::VelocityChange);
      if (drive) drive->SetEnabled(true);
    }
    if (drive) Invoke<&RopeThrowController::ActiveWheelCollider>(1.5f);
  }
  isPullObject = false;
  isRopeThrow = false;
  startPulling = false;
  Invoke<&RopeThrowController::AtOnce>(1.f);
  CancelInvoke<&RopeThrowController::StopPulling>();
}

void RopeThrowController::ActiveWheelCollider() {
  for (auto& w : wColliders)
    if (w) w->object().SetActive(true);
  wColliders.clear();
  hittedGameobject = nullptr;
}

// ------------------------------------------------------ drop off, move up

void RopeThrowController::JumpToGround() {
  EnableDisableScrips(true);
  isOnWall = false;
  isRopeThrow = false;
  isFly = false;
  Trigger("IsGrounding");
  ShowTrails(false);
  Level();
  ClearLine();
}

void RopeThrowController::MoveUp() {
  if (isOnWall) StartCoroutine(MoveUpIeu());
}

Routine RopeThrowController::MoveUpIeu() {
  Trigger("MoveUp");
  co_await WaitSeconds{0.2f};
  transform().SetPosition(transform().position() + transform().up() * 2.f);
}

// ------------------------------------------------------------- helpers

void RopeThrowController::EnableDisableScrips(bool isEnable) {
  if (auto* health = object().GetComponentInChildren<HealthController>(true)) health->SetEnabled(isEnable);
  if (auto* body = object().GetComponent<RigidBody>()) body->useGravity = isEnable;
  if (auto* control = object().GetComponent<ThirdPersonUserControl>()) control->SetEnabled(isEnable);
  // The motor keeps walking on the last push it was given; with the
  // control off nothing would ever tell it to stop.
  if (!isEnable)
    if (auto* motor = object().GetComponent<kits::ThirdPersonCharacter>()) motor->Move(vec3(0), false, false);
}

void RopeThrowController::Face(const vec3& point, bool level) {
  const vec3 d = point - transform().position();
  if (glm::length(d) < 1e-4f) return;
  transform().SetRotation(Mathf::LookRotation(glm::normalize(d)));
  if (level) Level();
}

void RopeThrowController::Level() {
  quat q = transform().rotation();
  q.z = 0;
  q.x = 0;
  if (glm::length(q) < 1e-6f) return;
  transform().SetRotation(glm::normalize(q));
}

void RopeThrowController::ClearLine() {
  if (!lineRender) return;
  lineRender->start = vec3(0);
  lineRender->end = vec3(0);
}

void RopeThrowController::ShowTrails(bool on) {
  if (Trails) Trails->SetActive(on);
}

void RopeThrowController::Trigger(const char* name) {
  if (!anim) return;
  // A trigger no state took stays set: an unheard "IsGrounding" would end
  // the next flight in its first frame, an unheard "Fly" would start one
  // after the hero has dropped off.
  if (std::string_view(name) == "IsGrounding") {
    for (const char* held : {"RopeThrow", "FlyHeroIdle", "Fly", "IdleOnWall"})
      if (anim->HasParameter(held)) anim->ResetTrigger(held);
  } else if (anim->HasParameter("IsGrounding")) {
    anim->ResetTrigger("IsGrounding");
  }
  anim->SetTrigger(name);
}
