#pragma once
// The hero's rope and his magic. Aimed through the centre of the screen,
// the rope carries the hero to a building's wall and holds him there
// (climb, step sideways, over the top onto the roof, or drop off), or
// yanks a person or a loose object (a car among them) toward him after a
// short wind-up. The magic attacks share the input and the hero's
// references, so they live here too (RopeThrowMagic.cpp).
//
// Sits on the hero's root, next to his animator, audio source, rigid body
// and player control.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Mathf.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/RaycastHit.h"
#include "game/core/Prefab.h"

namespace engine {
class Animator;
class AudioSource;
class RigidBody;
namespace render {
class Camera;
class LineRenderer;
}  // namespace render
namespace ui {
class Button;
}
}  // namespace engine
namespace kits {
class WheelCollider;
}

// Which of the rope's states the hero is in, for the status line and tests.
enum class RopeState { Free, Launch, Flight, Wall, Pull };
const char* RopeStateName(RopeState s);

class RopeThrowController : public engine::Component {
 public:
  // --- set by the hero's recipe -------------------------------------------
  engine::Ref<engine::SceneObject> throwPoint;          // the hand the rope leaves from
  engine::Ref<engine::SceneObject> wallDistaneChecker;  // its forward ray measures the wall
  engine::Ref<engine::SceneObject> leftRaycaster, rightRaycaster;
  engine::Ref<engine::render::Camera> cam;  // aims the rope; the main camera when unset
  engine::Ref<engine::render::LineRenderer> lineRender;
  uint32_t layer = ~0u;              // layers every rope ray may hit
  float deltaTimeMultiplier = 0.5f;  // flight speed, units a second, in the middle distance band
  engine::AudioClipPtr RopeThrowSnd;
  // The HUD's buttons, clicked with the mouse or a finger. Set-up binds
  // their clicks; each frame shows the rope's while the hero may throw it
  // (on foot), the drop and the hop only while he holds a wall.
  engine::Ref<engine::ui::Button> RayCasterBtn, jumpToGroundBtn, moveUpBtn;
  // The touch scheme's zones, by the touch controls' button names.
  struct TouchNames {
    std::string rope = "RopeThrow", jumpToGround = "JumpToGround", moveUp = "MoveUp";
    std::string areaMagic = "AreaMagic", throwMagic = "ThrowMagic";
  } touchNames;
  engine::Ref<engine::SceneObject> Trails;
  Prefab hitgameObjprefab;
  std::vector<Prefab> magicParticleEffects;  // 0 ball, 1 laser, 2 first area, 3 second area
  std::vector<engine::Ref<engine::SceneObject>> particlesSpawnPoints;
  engine::Ref<engine::SceneObject> lookAtPoint;

  // Takes the animator and audio source, wires the buttons, hides the trail.
  void Start() override;
  // Input, the aim check, then the rope step and the wall-hold step.
  void Update() override;
  // A hero switched off (another look chosen, the scene ending) takes his
  // buttons with him.
  void OnDisable() override;

  void ThrowRope();
  void JumpToGround();
  void MoveUp();
  void RayCastHitPointGetter();
  void AreaMagicThrow();
  void LaserOrBallThrow();
  void PutOffIsOnWall() { isOnWall = false; }

  // --- read-backs -----------------------------------------------------------
  RopeState state() const;
  bool ableToThrowNow() const { return ableToThrow; }
  bool onWall() const { return isOnWall; }
  bool flying() const { return isFly; }
  bool pulling() const { return isPullObject; }
  bool drawingPull() const { return startPulling; }
  bool mayScheduleTimeLine() const { return atOnce; }
  bool rotationLocked() const { return isGetRotation; }
  bool sidesCompared() const { return isRayDrawen; }
  float ropeDistance() const { return distance; }
  engine::vec3 target() const { return hitPoint; }
  engine::SceneObject* pullTarget() const { return hittedGameobject.get(); }

 private:
  // Whether the hero may act on the rope or magic at all: not in a vehicle,
  // not held by a dialogue, not dead.
  bool MayAct() const;
  void ReadInput();
  void BindButtons();
  void ShowButtons();
  bool AimRay(engine::RaycastHit& hit) const;
  bool Cast(const engine::SceneObject& from, float length, engine::RaycastHit& hit) const;
  bool Ray(const engine::vec3& origin, const engine::vec3& direction, float length, engine::RaycastHit& hit) const;
  void RopeStep(float dt);
  void WallHoldStep(float dt);
  void RoofClimb(float dt);
  void ReachedOnHitPoint();
  void EnableDisableScrips(bool isEnable);
  void Face(const engine::vec3& point, bool level);
  void Level();
  void ClearLine();
  void ShowTrails(bool on);
  void Trigger(const char* name);

  void RopeThrowCheck();
  void GetRotation() { isGetRotation = true; }
  void StartRopeDrawPulling();
  void StartPulling();
  void StopPulling();
  void ActiveWheelCollider();
  void AtOnce() { atOnce = true; }
  void SpawningDelayArea() { Spawn(2, 5.f); }
  void SpawningDelayBall() { Spawn(0, 3.5f); }
  void Spawn(size_t index, float lifetime);
  engine::Routine MoveUpIeu();
  engine::Routine StepOntoRoof();

  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::AudioSource> asource;
  engine::vec3 hitPoint{0};
  bool isRopeThrow = false;
  bool isFly = false;
  bool isOnWall = false;
  bool ableToThrow = false;
  bool isPullObject = false;
  bool startPulling = false;
  bool atOnce = true;
  float leftDistance = 0, rightDistance = 0, hitPointDistance = 0;
  bool isGetRotation = false;
  bool isLeft = false, isRight = false;
  bool isRayDrawen = false;
  float distance = 0;
  float x = 0, y = 0;
  engine::Ref<engine::SceneObject> currentTransform;
  engine::Ref<engine::SceneObject> hittedGameobject;
  engine::Ref<engine::SceneObject> hitPointGameobject;
  std::vector<engine::Ref<kits::WheelCollider>> wColliders;
  bool steppingOntoRoof = false;
};
