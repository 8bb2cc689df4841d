#pragma once
// The hero on foot: turns the player's keys, axes or touch controls into a
// camera-relative move for the character motor, decides walking, sprinting,
// crouching and dancing, leaves a gym exercise, switches between the fight
// and the shoot controls and runs the firing pose with its first-shot delay
// and muzzle flash. The health component and the rope switch it off while
// they own the hero.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Mathf.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Animator;
namespace render {
class Camera;
}
}  // namespace engine
namespace kits {
class ThirdPersonCharacter;
class TouchController;
}  // namespace kits

class ThirdPersonUserControl : public engine::Component {
 public:
  // Muzzle flash and fire rate of one gun index.
  struct FireMuzzulle {
    engine::Ref<engine::SceneObject> firMuzzul;
    float fireRate = 0.1f;  // minimum seconds between two flashes
  };

  // The camera whose heading the hero takes while aiming; the main camera
  // replaces it at start when there is one.
  engine::Ref<engine::render::Camera> TPSCamera;
  std::vector<engine::Ref<engine::SceneObject>> GunsObjects;  // by gun index
  std::vector<FireMuzzulle> firMuzzules;                      // by gun index
  // 0 and 1: the dumbbells, 2: the barbell.
  std::vector<engine::Ref<engine::SceneObject>> gymEquipment;
  engine::Ref<engine::SceneObject> swimingSoundSource;
  float normalSpeed = 1.f;
  float fastSpeed = 2.f;

  // Touch zones and sticks by their place in the touch controller's lists.
  static constexpr int kShootGroup[] = {0, 1, 8};
  static constexpr int kFightGroup[] = {2, 5, 6};
  static constexpr int kExerciseExitZone = 10;
  static constexpr int kMoveStick = 0;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  // Entering a vehicle: the guns go away while the shoot controls are on.
  void GunHide();
  // Leaving a vehicle: the gun in hand comes back while the shoot controls are on.
  void GunShow();
  void HideAllGuns();
  // The shooting mode's arming: the first owned gun in hand, shoot controls on.
  void ShootControl();

  // What the last steps decided (tests, status lines).
  engine::vec3 lastMove() const { return m_Move; }
  bool jumpPending() const { return m_Jump; }
  bool isRunning() const { return isRun; }
  float horizontal() const { return h; }
  float vertical() const { return v; }

 private:
  void FrameUpdate();
  void PhysicsStep();
  // False when the step ends in its firing part.
  bool FireStep(bool touch);
  bool Aim(const char* parameter);
  void NotFiring();
  void Sprint(bool held);
  void SwimmingSound();
  void LeaveExercise();
  void SwitchToShoot();
  void SwitchToFight();
  void ShowCurrentGun();
  void SetMuzzle(bool on);
  void TurnToCamera();
  void SetGroup(const int (&zones)[3], bool on);
  void SetZone(int zone, bool on);
  void SetBool(const char* name, bool value);
  // Soft failure: rethrown in tests that ask for it, logged otherwise.
  template <typename F>
  void Guarded(const char* what, F&& f);

  engine::Ref<kits::ThirdPersonCharacter> m_Character;
  engine::Ref<engine::SceneObject> m_Cam;  // the main camera's object (its transform)
  engine::vec3 m_CamForward{0, 0, 1};
  engine::vec3 m_Move{0.f};
  bool m_Jump = false;
  engine::Ref<engine::Animator> animator;
  engine::Ref<kits::TouchController> touchControl;
  float h = 0, v = 0;
  bool isRun = false;
  [[maybe_unused]] bool gunHide = false;  // kept for the record; nothing reads it
  float nextFireTime = -1e9f;
};
