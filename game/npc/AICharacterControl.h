#pragma once
// The brain of every non-player person in the city: pedestrians, street
// fighters, armed thugs and police officers on foot. It wanders the
// navigation mesh, reacts to the hero's blows, to gunfire and to vehicles by
// its role, fights back with fists or a gun, and dies when its hit points
// reach 0: the rag doll under playerRoot takes over, a death cry plays, a
// money bag drops and the body goes 10 s later.
//
// Who moves the person: while it wanders, the character motor walks it from
// half the agent's desired velocity and the agent follows the body (the
// agent does not update the position); while it chases, follows or flees,
// the agent walks it along the mesh and the motor only animates the walk.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Mathf.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "game/core/Prefab.h"
#include "game/npc/CharacterAction.h"
#include "kits/weapons/EffectPool.h"

namespace engine {
class Scene;
class Animator;
class AudioSource;
class Collider;
class NavAgent;
class Transform;
struct Collision;
}  // namespace engine
namespace kits {
class ThirdPersonCharacter;
class WeaponLauncher;
}  // namespace kits
class StatusInGame;

class AICharacterControl : public engine::Component {
 public:
  // --- set in the scene ---------------------------------------------------
  CharacterAction charaterAction = CharacterAction::Runner;
  // Root of the skeleton: its rigid bodies and colliders are the rag doll.
  engine::Ref<engine::SceneObject> playerRoot;
  std::vector<engine::AudioClipPtr> deathSoundClips;
  engine::Ref<kits::WeaponLauncher> weapon;
  engine::Ref<engine::SceneObject> WeaponObj;
  Prefab moneyBag;
  bool activeEnemy = false;
  kits::EffectPrefab blood;
  engine::Ref<engine::AudioSource> audioSource;

  // --- working state --------------------------------------------------------
  engine::Ref<engine::NavAgent> agent;
  engine::Ref<kits::ThirdPersonCharacter> character;
  engine::Ref<engine::Animator> h_animator;
  engine::Ref<StatusInGame> status;
  engine::Ref<engine::SceneObject> player;
  float fightrangeDistance = 2.f;
  bool isAttack = false;
  bool isActive = false;
  bool isPlayerInRange = false;
  engine::quat targetlook{1.f, 0.f, 0.f, 0.f};
  engine::vec3 randomDirection{0.f};

  // The agent's speed while it strolls (the roles' other speeds are fixed).
  float walkSpeed = 1.8f;
  // How hard a death throws the rag doll when no vehicle did it (m/s).
  float blowThrow = 3.f;
  // The navigation areas where people walk out across the traffic (the
  // city's zebras); 0 for none. A stroller at their kerb waits while a car
  // would be there within yieldSeconds.
  int crossingAreaMask = 0;
  float yieldSeconds = 3.f;

  // --- operations ---------------------------------------------------------
  void RunOnFire();
  virtual void MuckAbout();
  engine::vec3 RandomNavmeshLocation(float radius);
  void HandsUpPlay();
  void HandsUpStop();
  void Dead();
  engine::Routine ChangePosition();
  void AttackAnimControl(bool h_attack);
  void MoveControlAfterAttack();
  void DisableRagdoll(bool active);
  void playerFind();

  bool isDead() const { return dead_; }
  // Far from the hero (kits::SimulationDetail) a person out for a stroll
  // leaves the physics world: body, colliders and motor switch off and the
  // person is carried along the agent's way at the pace the motor would
  // walk, on the mesh's floor. Anything else (a fight, a chase, fleeing
  // police, the dead) is always in full; a stroller comes back onto its
  // feet on the ground when the hero nears.
  bool isFar() const { return far_; }
  // Switch now; false when the person cannot at the moment (not strolling,
  // off the ground; near: something solid where it stands, unless forced).
  bool GoFar();
  bool GoNear(bool force);
  // People of the scene alive now, and how many died in it so far.
  static int Alive(const engine::Scene& scene);
  static int Deaths(const engine::Scene& scene);

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  void Step();
  void WanderStep();
  void ChaseStep();
  void ShootStep();
  void FollowStep();
  void CloseOrShootStep();
  void RangeCheck();
  void GameOverCheck();
  void PoliceManStaticStep();
  float Remaining() const;
  float Stopping() const;
  void SetSpeed(float speed);
  // The motor walks the body (wandering) or the agent carries it.
  void AgentCarries(bool carries);
  void SetMotorEnabled(bool on);
  void SetBool(const char* name, bool value);
  void TurnToPlayer(float factor);
  void AimWeapon();
  bool TakeBlow(engine::Collider& limb);
  bool FindNavmeshPoint(float radius, engine::vec3& out);
  bool WaitAtKerb();
  // Out for a stroll: wandering, no fight, no chase, the agent planning.
  bool Strolling() const;
  void UpdateDetail();
  // Joins or leaves the crowd's steering, keeping where the agent goes.
  void SteerInCrowd(bool steer);

  static inline const engine::Scene* deathsScene_ = nullptr;
  static inline int deaths_ = 0;
  bool dead_ = false;
  engine::vec3 throwVelocity_{0.f};
  engine::Ref<engine::Collider> lastLimb_;
  float lastLimbTime_ = -1e9f;
  float nextKerbLook_ = 0.f;
  bool waitingAtKerb_ = false;
  // Level of detail: what carries a far person.
  bool far_ = false;
  bool inReach_ = false;  // has been within full reach since it came
  bool crowdBefore_ = true;  // whether the crowd steered it before it went far
  int detailLeft_ = -1;
  int floorLeft_ = 0;
  engine::vec3 farVelocity_{0.f};
  float farFloor_ = 0.f;  // the mesh's floor under the person, last looked at
  float farLift_ = 0.f;   // the feet's height over that floor
  std::vector<engine::Ref<engine::Collider>> ghosted_;
};
