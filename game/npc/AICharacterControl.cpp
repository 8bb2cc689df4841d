#include "game/npc/AICharacterControl.h"

#include <cmath>
#include <exception>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/core/GameController.h"
#include "game/core/GlobalConstant.h"
#include "game/core/StatusInGame.h"
#include "game/economy/AchievementUpdater.h"
#include "game/economy/Store.h"
#include "kits/character/ThirdPersonCharacter.h"
#include "kits/traffic/RayTally.h"
#include "kits/traffic/SimulationDetail.h"
#include "kits/vehicles/VehicleAI.h"
#include "kits/weapons/EffectPool.h"
#include "kits/weapons/WeaponLauncher.h"

using engine::vec3;

namespace {

constexpr float kStepInterval = 0.1f;
constexpr float kRunOverSpeed = 4.f;
// One fist entering both the capsule and the trigger of a person is one
// blow, not two.
constexpr float kSameBlowWindow = 0.25f;

bool IsVehicleTag(const engine::SceneObject& o) {
  return o.CompareTag("Vehicle") || o.CompareTag("vehicle_collider") || o.CompareTag("P_Vehicle");
}

kits::VehicleAI* VehicleOf(engine::SceneObject& o) {
  if (auto* ai = o.GetComponent<kits::VehicleAI>()) return ai;
  return o.GetComponentInParent<kits::VehicleAI>();
}

float Flat(const vec3& a, const vec3& b) { return glm::length(engine::vec2(a.x - b.x, a.z - b.z)); }

}  // namespace

// --- lifecycle --------------------------------------------------------------

void AICharacterControl::Start() {
  h_animator = GetComponent<engine::Animator>();
  agent = GetComponent<engine::NavAgent>();
  character = GetComponent<kits::ThirdPersonCharacter>();
  status = GetComponent<StatusInGame>();
  isActive = true;
  if (charaterAction == CharacterAction::PoliceManStatic) {
    if (GameController::Instance && GameController::Instance->MainPlayer)
      player = GameController::Instance->MainPlayer;
    if (weapon && player) weapon->target = *player;
    // Stands at his post until a zone wakes him.
    if (agent) agent->SetEnabled(false);
    if (character) character->Move(vec3(0.f), false, false);
  } else {
    SetSpeed(walkSpeed);
    AgentCarries(false);
    MuckAbout();
  }
  StartCoroutine(ChangePosition());
}

void AICharacterControl::Update() {
  if (status && status->hp <= 0.f) {
    Dead();
    isActive = false;
  }
}

engine::Routine AICharacterControl::ChangePosition() {
  while (isActive) {
    try {
      if (status && status->hp <= 0.f) {
        Dead();
        isActive = false;
        break;
      }
      if (isAttack && !player) playerFind();
      if (isActive) Step();
    } catch (const std::exception& e) {
      engine::Log::Error("AICharacterControl: ", object().name(), ": ", e.what());
    }
    co_await engine::WaitSeconds{kStepInterval};
  }
}

// --- the role's step ----------------------------------------------------------

void AICharacterControl::Step() {
  UpdateDetail();
  switch (charaterAction) {
    case CharacterAction::Fighter:
      if (!isAttack) {
        WanderStep();
        break;
      }
      if (!player) break;  // the level ended with nobody to fight
      AgentCarries(true);
      agent->SetDestination(player->transform().position());
      TurnToPlayer(10.f);
      if (Remaining() <= Stopping()) {
        SetMotorEnabled(false);
        SetBool("walkInAttack", false);
      } else {
        SetMotorEnabled(true);
        SetBool("walkInAttack", true);
      }
      break;
    case CharacterAction::Runner:
      WanderStep();
      break;
    case CharacterAction::Shooter:
      if (!isAttack) {
        WanderStep();
      } else if (player) {
        ChaseStep();
        const float remaining = Remaining();
        if (remaining <= Stopping())
          CloseOrShootStep();
        else if (std::isfinite(remaining))
          FollowStep();
      }
      GameOverCheck();
      break;
    case CharacterAction::PoliceMan:
      if (!isAttack) {
        if (status && status->hp > 0.f) WanderStep();
      } else if (player) {
        ChaseStep();
        if (Remaining() <= Stopping()) {
          HandsUpPlay();
          SetMotorEnabled(false);
          CloseOrShootStep();
        } else {
          RangeCheck();
        }
      }
      GameOverCheck();
      break;
    case CharacterAction::PoliceManStatic:
      PoliceManStaticStep();
      break;
    case CharacterAction::Other:
      break;
  }
  // Carried by the agent, the motor only shows the walk: the push is the
  // agent's own velocity, at the agent's speed.
  if (agent && agent->isActiveAndEnabled() && agent->updatePosition && character && character->enabled()) {
    const float speed = std::max(agent->speed, 0.1f);
    character->m_MoveSpeedMultiplier = speed / std::max(character->m_MoveSpeed, 0.1f);
    character->Move(agent->velocity() / speed, false, false);
  }
}

void AICharacterControl::PoliceManStaticStep() {
  if (activeEnemy && !isPlayerInRange && !GlobalConstant::isGameOver) {
    isPlayerInRange = true;
    if (agent && !agent->enabled()) agent->SetEnabled(true);
    SetSpeed(6.f);
    if (agent) agent->Warp(transform().position());
    if (player && agent) agent->SetDestination(player->transform().position());
    TurnToPlayer(100.f);
    SetBool("isShooter", true);
    ShootStep();
    RangeCheck();
  }
  if (!isPlayerInRange || !player) return;
  ChaseStep();
  const float remaining = Remaining();
  if (remaining <= Stopping()) {
    HandsUpPlay();
    SetMotorEnabled(false);
    CloseOrShootStep();
  } else if (std::isfinite(remaining)) {
    HandsUpStop();
    FollowStep();
  }
  if (GlobalConstant::isGameOver) {
    WanderStep();
    SetBool("onGameOver", true);
    isPlayerInRange = false;
  }
}

void AICharacterControl::WanderStep() {
  if (!agent || !agent->isActiveAndEnabled()) return;
  AgentCarries(false);
  // No path and none coming (the last plan failed) counts as arrived, or
  // the person would stand where it is for good.
  const bool stranded = !agent->pathPending() && !agent->hasPath();
  if (stranded || Remaining() <= Stopping()) {
    farVelocity_ = vec3(0.f);
    MuckAbout();
    return;
  }
  if (far_) {
    // What the motor would make of the push below, without the motor. The
    // kerb is looked at still: a car in sight drives on through the far
    // walker, who must not be out on the zebra in front of it.
    vec3 move = WaitAtKerb() ? vec3(0.f) : agent->desiredVelocity() * 0.5f;
    move.y = 0.f;
    if (glm::length(move) > 1.f) move = glm::normalize(move);
    farVelocity_ = move * agent->speed;
    return;
  }
  if (!character) return;
  // A full push goes at the agent's speed, so a struck runner really runs.
  character->m_MoveSpeedMultiplier = agent->speed / std::max(character->m_MoveSpeed, 0.1f);
  character->Move(WaitAtKerb() ? vec3(0.f) : agent->desiredVelocity() * 0.5f, false, false);
}

// A stroller about to step from the kerb onto a zebra looks both ways: a
// car that would be at the step within yieldSeconds, and passes close to
// it, holds him on the kerb. One already out on the crossing walks on, as
// the lane is the worst place to stop.
bool AICharacterControl::WaitAtKerb() {
  if (crossingAreaMask == 0) return false;
  const float now = engine::Time::time();
  if (now < nextKerbLook_) return waitingAtKerb_;
  nextKerbLook_ = now + 0.2f;  // a few looks a second at walking pace
  waitingAtKerb_ = false;
  vec3 heading = agent->desiredVelocity();
  heading.y = 0.f;
  if (glm::length(heading) < 0.05f) return false;
  const vec3 at = transform().position();
  const vec3 step = at + glm::normalize(heading) * 1.2f;
  engine::NavWorld& nav = scene().System<engine::NavWorld>();
  engine::NavMeshHit hit;
  if (!nav.SamplePosition(step, 0.4f, crossingAreaMask, hit)) return false;
  if (nav.SamplePosition(at, 0.1f, crossingAreaMask, hit)) return false;
  // Only bodies can be coming: their bounds are enough, and spare the
  // street's kerbs and walls an exact test each.
  for (engine::RigidBody* body : engine::Physics::BodiesNear(step, 16.f)) {
    if (body->isKinematic || !IsVehicleTag(body->object())) continue;
    vec3 v = body->velocity(), to = step - body->transform().position();
    v.y = to.y = 0.f;
    const float speed = glm::length(v);
    if (speed < 1.5f) continue;
    const float ahead = glm::dot(v, to) / speed;                // metres still to go along its way
    const float aside = glm::length(to - v / speed * ahead);  // how far off its way the step lies
    if (ahead > -2.f && ahead < speed * yieldSeconds && aside < 4.f) {
      waitingAtKerb_ = true;
      break;
    }
  }
  return waitingAtKerb_;
}

void AICharacterControl::ChaseStep() {
  if (!player || !agent) return;
  AgentCarries(true);
  agent->SetDestination(player->transform().position());
  TurnToPlayer(10.f);
}

void AICharacterControl::ShootStep() {
  if (WeaponObj) WeaponObj->SetActive(true);
  GlobalConstant::isEnemyFight = false;
  SetBool("StartFight", false);
  // Out of sight in the gun shop: the gun stays lowered until he comes out.
  const bool inSight = !Store::HeroInside();
  SetBool("weaponOn", inSight);
  if (!inSight) return;
  if (weapon) {
    AimWeapon();
    weapon->Fire();
  }
}

void AICharacterControl::FollowStep() {
  if (WeaponObj) WeaponObj->SetActive(false);
  SetBool("weaponOn", false);
  SetSpeed(6.f);
  SetMotorEnabled(true);
}

void AICharacterControl::CloseOrShootStep() {
  if (Store::HeroInside()) {
    ShootStep();  // which holds fire
    return;
  }
  if (player && glm::distance(transform().position(), player->transform().position()) <= fightrangeDistance) {
    GlobalConstant::isEnemyFight = true;
    SetBool("StartFight", true);
    if (WeaponObj) WeaponObj->SetActive(false);
  } else {
    ShootStep();
  }
}

void AICharacterControl::RangeCheck() {
  const float remaining = Remaining();
  if (remaining > Stopping() && std::isfinite(remaining)) {
    HandsUpStop();
    FollowStep();
  }
}

void AICharacterControl::GameOverCheck() {
  if (!GlobalConstant::isGameOver) return;
  isAttack = false;
  SetBool("onGameOver", true);
}

// --- reactions ------------------------------------------------------------------

bool AICharacterControl::TakeBlow(engine::Collider& limb) {
  const float now = engine::Time::time();
  if (lastLimb_.get() == &limb && now - lastLimbTime_ < kSameBlowWindow) return false;
  lastLimb_ = limb;
  lastLimbTime_ = now;
  status->hp -= GlobalConstant::hitPower;
  if (player || (GameController::Instance && GameController::Instance->MainPlayer)) {
    const vec3 from = player ? player->transform().position()
                             : GameController::Instance->MainPlayer->transform().position();
    vec3 away = transform().position() - from;
    away.y = 0;
    throwVelocity_ = engine::Mathf::SafeNormalize(away) * blowThrow + vec3(0, 1.5f, 0);
  }
  return true;
}

void AICharacterControl::OnTriggerEnter(engine::Collider& other) {
  if (dead_ || !status || !other.object().CompareTag("fightingOrgan") || !GlobalConstant::isAttack) return;
  if (status->hp <= 0.f || !TakeBlow(other)) return;
  if (status->hp <= 0.f) {
    GlobalConstant::isEnemyFight = false;
    return;
  }
  switch (charaterAction) {
    case CharacterAction::Fighter:
      if (WeaponObj) WeaponObj->SetActive(true);
      engine::Log::Info("isFighter");
      isAttack = true;
      AttackAnimControl(true);
      GlobalConstant::isEnemyFight = true;
      Invoke<&AICharacterControl::MoveControlAfterAttack>(8.f);
      break;
    case CharacterAction::Runner:
      isAttack = true;
      SetBool("isRun", true);
      SetBool("isAttack", true);
      SetBool("RunOnfire", false);
      SetSpeed(7.f);
      engine::Log::Info("RunAttack");
      break;
    case CharacterAction::Shooter:
    case CharacterAction::PoliceMan:
      if (agent) agent->ResetPath();
      isAttack = true;
      SetBool("isShooter", true);
      SetBool("RunOnfire", false);
      GlobalConstant::isEnemyFight = true;
      break;
    case CharacterAction::PoliceManStatic:
    case CharacterAction::Other:
      break;
  }
}

void AICharacterControl::OnCollisionEnter(const engine::Collision& c) {
  if (dead_ || !status || !c.collider) return;
  engine::SceneObject& other = c.collider->object();
  if (other.CompareTag("fightingOrgan") && GlobalConstant::isAttack) {
    if (status->hp <= 0.f || !TakeBlow(*c.collider)) return;
    if (status->hp <= 0.f) {
      GlobalConstant::isEnemyFight = false;
      GlobalConstant::isAttack = false;
      Dead();
    }
    return;
  }
  // The vehicle's own speed, not the closing speed: a person walking into
  // a parked car is not run over.
  if (!IsVehicleTag(other) || glm::length(c.otherVelocity) <= kRunOverSpeed) return;
  // Already dead (a second wheel, a second contact this frame): the kill
  // was counted when hp reached 0.
  if (status->hp <= 0.f) return;
  kits::EffectPool* pool = kits::EffectPool::Instance();
  if (transform().childCount() > 0 && blood && pool) {
    engine::Transform& spot = transform().GetChild(0);
    pool->Spawn(blood, spot.position(), spot.rotation(), 1.f);
  }
  kits::VehicleAI* ai = VehicleOf(other);
  if (ai && ai->vehicleStatus == kits::VehicleStatus::Player) {
    GlobalConstant::policeManActive = true;
    AchievementUpdater::Add("KILL 100 PEOPLE", 1.f);
  }
  throwVelocity_ = c.otherVelocity * 0.8f + vec3(0, 2.f, 0);
  status->hp = 0.f;
}

void AICharacterControl::RunOnFire() {
  if (!status || status->hp <= 0.f) return;
  switch (charaterAction) {
    case CharacterAction::Fighter:
    case CharacterAction::Runner:
      if (!GlobalConstant::isOnVehicle) {
        SetBool("RunOnfire", true);
        SetSpeed(6.f);
      }
      break;
    case CharacterAction::Shooter:
      if (GlobalConstant::policeManActive) break;
      [[fallthrough]];
    case CharacterAction::PoliceMan:
      if (agent) agent->ResetPath();
      isAttack = true;
      SetBool("isShooter", true);
      SetBool("RunOnfire", false);
      break;
    case CharacterAction::PoliceManStatic:
    case CharacterAction::Other:
      break;
  }
}

void AICharacterControl::MoveControlAfterAttack() {
  GlobalConstant::isEnemyFight = false;
  SetMotorEnabled(true);
  if (WeaponObj) WeaponObj->SetActive(false);
  SetSpeed(7.f);
  isAttack = false;
  AttackAnimControl(false);
  if (agent) {
    agent->SetEnabled(true);
    agent->ResetPath();
  }
  MuckAbout();
}

// --- death --------------------------------------------------------------------

int AICharacterControl::Alive(const engine::Scene& s) {
  int n = 0;
  for (AICharacterControl* p : s.FindObjectsOfType<AICharacterControl>())
    if (!p->dead_) ++n;
  return n;
}

int AICharacterControl::Deaths(const engine::Scene& s) { return deathsScene_ == &s ? deaths_ : 0; }

void AICharacterControl::Dead() {
  if (dead_) return;
  dead_ = true;
  far_ = false;
  ghosted_.clear();
  if (deathsScene_ != &scene()) {
    deathsScene_ = &scene();
    deaths_ = 0;
  }
  ++deaths_;
  isActive = false;
  if (WeaponObj) WeaponObj->SetActive(false);
  // The rag doll is the body from here on. The walking capsule leaves the
  // world, or it would stand invisible inside the limbs and push them
  // apart; the trigger goes too, so the crosshair and the fists pass over
  // the dead.
  vec3 carried(0.f);
  if (auto* body = GetComponent<engine::RigidBody>()) {
    carried = body->velocity();
    body->isKinematic = false;
    body->SetEnabled(false);
  }
  for (engine::Collider* c : object().GetComponents<engine::Collider>()) {
    c->SetTrigger(false);
    c->SetEnabled(false);
  }
  if (h_animator) h_animator->SetEnabled(false);
  if (character) character->SetEnabled(false);
  throwVelocity_ += vec3(carried.x, 0.f, carried.z);
  DisableRagdoll(true);

  if (auto* source = GetComponent<engine::AudioSource>(); source && !deathSoundClips.empty()) {
    source->clip = deathSoundClips[size_t(engine::Random::Range(0, int(deathSoundClips.size())))];
    source->loop = false;
    source->Play();
  }
  const vec3 at = transform().position();
  const engine::quat facing = transform().rotation();
  if (agent) scene().Destroy(*agent);
  scene().Destroy(object(), 10.f);
  scene().Destroy(*this);
  if (moneyBag) moneyBag.Instantiate(scene(), at, facing);
}

void AICharacterControl::DisableRagdoll(bool active) {
  if (!playerRoot) return;
  std::vector<engine::RigidBody*> bodies;
  playerRoot->GetComponentsInChildren<engine::RigidBody>(bodies, true);
  for (engine::RigidBody* rb : bodies) {
    rb->isKinematic = !active;
    // A kinematic limb with its colliders off touches nothing: it stays out
    // of the world until the doll goes limp.
    rb->SetEnabled(active);
    if (active) {
      rb->SetVelocity(throwVelocity_);
      rb->SetAngularVelocity(vec3(engine::Random::Range(-3.f, 3.f), 0.f, engine::Random::Range(-3.f, 3.f)));
    }
  }
  std::vector<engine::Collider*> colliders;
  playerRoot->GetComponentsInChildren<engine::Collider>(colliders, true);
  // Solid limbs take over from the capsule; the triggers on the limbs (the
  // fists a fighter hits with) belong to the living.
  for (engine::Collider* c : colliders) c->SetEnabled(c->isTrigger() ? !active : active);
}

// --- level of detail --------------------------------------------------------

namespace {
// Within this share of the near radius a stroller comes back onto its feet
// even where something stands in its place.
constexpr float kForceNearShare = 0.5f;
// Looks at whether to switch every this many behaviour steps.
constexpr int kDetailEvery = 3;
// Steps between two looks at the mesh's floor under a far walker.
constexpr int kFloorEvery = 10;
}  // namespace

bool AICharacterControl::Strolling() const {
  if (dead_ || isAttack || isPlayerInRange || !agent || !agent->isActiveAndEnabled() || agent->updatePosition)
    return false;
  return charaterAction != CharacterAction::PoliceManStatic && (status == nullptr || status->hp > 0.f);
}

void AICharacterControl::UpdateDetail() {
  const bool strolling = Strolling();
  if (far_ && !strolling) {
    GoNear(true);
    return;
  }
  if (--detailLeft_ >= 0) return;
  detailLeft_ = detailLeft_ == -2 ? int(object().id() % kDetailEvery) : kDetailEvery - 1;
  const vec3 at = transform().position();
  kits::SimulationDetail* detail = kits::SimulationDetail::Instance();
  if (detail && strolling) detail->NoteStroller(at);
  if (far_) {
    if (!kits::PersonWantsFullSimulation(at, false)) return;
    GoNear(!detail || detail->DistanceToFocus(at) < detail->personRadius() * kForceNearShare);
  } else if (strolling) {
    // The margin is for one that was in reach: one spawned out of it (out
    // of sight, never seen) goes at once.
    if (kits::PersonWantsFullSimulation(at, false))
      inReach_ = true;
    else if (!kits::PersonWantsFullSimulation(at, inReach_))
      GoFar();
  }
}

bool AICharacterControl::GoFar() {
  if (far_ || !Strolling() || !character || !character->isActiveAndEnabled() || !character->isGrounded())
    return false;
  auto* body = GetComponent<engine::RigidBody>();
  if (!body || !body->isActiveAndEnabled() || body->isKinematic) return false;
  const vec3 at = transform().position();
  engine::NavMeshHit floor;
  farFloor_ = at.y;
  if (scene().System<engine::NavWorld>().SamplePosition(at, 1.f, agent->areaMask, floor))
    farFloor_ = floor.position.y;
  farLift_ = at.y - farFloor_;
  floorLeft_ = kFloorEvery;
  character->SetEnabled(false);
  kits::SwitchOffColliders(object(), ghosted_);
  body->SetEnabled(false);
  waitingAtKerb_ = false;
  far_ = true;
  // Out of the crowd: its avoidance is the dearest part of a walker, and a
  // far walker needs only the way.
  crowdBefore_ = agent->crowdSteering;
  SteerInCrowd(false);
  return true;
}

void AICharacterControl::SteerInCrowd(bool steer) {
  if (!agent || agent->crowdSteering == steer) return;
  const bool planned = agent->hasPath() || agent->pathPending();
  const vec3 to = agent->destination();
  // The crowd is joined or left as the agent is switched on.
  agent->SetEnabled(false);
  agent->crowdSteering = steer;
  agent->SetEnabled(true);
  if (planned) agent->SetDestination(to);
}

bool AICharacterControl::GoNear(bool force) {
  if (!far_) return false;
  vec3 at = transform().position();
  // Feet on the ground itself, which the mesh's floor only follows to
  // within a hand's breadth.
  engine::RaycastHit ground;
  ++kits::RayTally::ground;
  if (engine::Physics::RaycastNearest(at + vec3(0.f, 1.5f, 0.f), vec3(0.f, -1.f, 0.f), ground, 3.f,
                                      engine::RayFilter{}))
    at.y = ground.point.y;
  if (!force) {
    for (engine::Collider* c : engine::Physics::OverlapSphere(at + vec3(0.f, 0.9f, 0.f), 0.5f)) {
      const engine::RigidBody* rb = c->isTrigger() ? nullptr : c->attachedRigidbody();
      if (rb && !rb->isKinematic) return false;
    }
  }
  transform().SetPosition(at);
  far_ = false;
  SteerInCrowd(crowdBefore_);
  auto* body = GetComponent<engine::RigidBody>();
  if (body) body->SetEnabled(true);
  kits::SwitchOnColliders(ghosted_);
  if (character) character->SetEnabled(true);
  if (body) body->SetVelocity(farVelocity_);
  return true;
}

void AICharacterControl::FixedUpdate() {
  if (!far_) return;
  const float dt = engine::Time::fixedDeltaTime();
  vec3 at = transform().position() + farVelocity_ * dt;
  if (--floorLeft_ < 0 && agent) {
    floorLeft_ = kFloorEvery;
    engine::NavMeshHit floor;
    if (scene().System<engine::NavWorld>().SamplePosition(at, 1.f, agent->areaMask, floor))
      farFloor_ = floor.position.y;
  }
  // Eased onto the floor's height, not stepped, between two looks.
  at.y += (farFloor_ + farLift_ - at.y) * std::min(1.f, 5.f * dt);
  vec3 heading(farVelocity_.x, 0.f, farVelocity_.z);
  if (glm::length(heading) > 0.05f) {
    const engine::quat want = engine::Mathf::LookRotation(heading);
    transform().SetPositionAndRotation(
        at, engine::Mathf::RotateTowards(transform().rotation(), want, 360.f * dt));
  } else {
    transform().SetPosition(at);
  }
}

// --- helpers --------------------------------------------------------------------

void AICharacterControl::MuckAbout() {
  if (!agent || !agent->isActiveAndEnabled()) return;
  vec3 to;
  // No point found: keep walking where it was going rather than head for
  // the world's origin.
  if (!FindNavmeshPoint(200.f, to)) return;
  agent->SetDestination(to);
}

bool AICharacterControl::FindNavmeshPoint(float radius, vec3& out) {
  randomDirection = engine::Random::InsideUnitSphere() * radius + transform().position();
  // The floor is walked at the person's own height: the point's height is
  // taken from there, and the nearest floor is looked for in growing
  // boxes, so a draw near a pavement costs a few polygons, not every
  // polygon of a 400 m box.
  vec3 probe = randomDirection;
  probe.y = transform().position().y;
  const int mask = agent ? agent->areaMask : 1;
  engine::NavWorld& nav = scene().System<engine::NavWorld>();
  engine::NavMeshHit hit;
  for (float reach = std::min(8.f, radius);; reach = std::min(reach * 4.f, radius)) {
    if (nav.SamplePosition(probe, reach, mask, hit)) {
      out = hit.position;
      return true;
    }
    if (reach >= radius) return false;
  }
}

vec3 AICharacterControl::RandomNavmeshLocation(float radius) {
  vec3 to;
  return FindNavmeshPoint(radius, to) ? to : vec3(0.f);
}

void AICharacterControl::HandsUpPlay() {
  if (audioSource && !audioSource->isPlaying()) audioSource->Play();
}

void AICharacterControl::HandsUpStop() {
  if (audioSource && audioSource->isPlaying()) audioSource->Stop();
}

void AICharacterControl::AttackAnimControl(bool h_attack) {
  SetBool("isAttack", h_attack);
  SetBool("isRun", !h_attack);
  SetBool("RunOnfire", !h_attack);
}

void AICharacterControl::playerFind() {
  if (GlobalConstant::isGameOver || GlobalConstant::isGameSuccess) {
    isActive = false;
    return;
  }
  if (GameController::Instance && GameController::Instance->MainPlayer)
    player = GameController::Instance->MainPlayer;
  if (weapon && player) weapon->target = *player;
}

float AICharacterControl::Remaining() const {
  if (!agent || !agent->isActiveAndEnabled()) return engine::Mathf::Infinity;
  // Re-planned this step: until the plan lands, the straight way to the
  // goal stands in for the path (a chase re-plans every step).
  if (agent->pathPending())
    return agent->hasPath() ? Flat(transform().position(), agent->destination()) : engine::Mathf::Infinity;
  return agent->remainingDistance();
}

float AICharacterControl::Stopping() const { return agent ? agent->stoppingDistance : 0.f; }

void AICharacterControl::SetSpeed(float speed) {
  if (agent) agent->speed = speed;
}

void AICharacterControl::AgentCarries(bool carries) {
  if (agent) agent->updatePosition = carries;
}

void AICharacterControl::SetMotorEnabled(bool on) {
  if (character) character->SetEnabled(on);
}

void AICharacterControl::SetBool(const char* name, bool value) {
  if (h_animator) h_animator->SetBool(name, value);
}

void AICharacterControl::TurnToPlayer(float factor) {
  if (!player) return;
  vec3 to = player->transform().position() - transform().position();
  to.y = 0;
  if (glm::length(to) < 1e-3f) return;
  targetlook = engine::Mathf::LookRotation(to);
  transform().SetRotation(
      engine::Mathf::Slerp(transform().rotation(), targetlook, factor * engine::Time::deltaTime()));
}

void AICharacterControl::AimWeapon() {
  if (!weapon || !player) return;
  engine::Transform& muzzle = weapon->transform();
  const vec3 chest = player->transform().position() + vec3(0, 1.1f, 0);
  const vec3 to = chest - muzzle.position();
  if (glm::length(to) > 1e-3f) muzzle.SetRotation(engine::Mathf::LookRotation(to));
}
