#pragma once
// Poses the hero's limb pivots from his animator's current state and its
// normalized time, so every action shows without skinned clips: the walk
// and sprint swings, the punch, both kicks, the dance, aiming, reloading,
// swimming, dying, and the rope's and the magic's moves (HeroRopePose).
// Runs in LateUpdate, after the animator's clock moved.
#include "engine/core/Component.h"
#include "engine/core/Mathf.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Animator;
}

namespace content {

// Joint angles (degrees, pitch forward positive) of one pose.
struct LimbAngles {
  engine::vec3 torso{0.f}, head{0.f};
  engine::vec3 armL{0.f}, armR{0.f}, legL{0.f}, legR{0.f};
  float bodyDrop = 0;  // metres the pelvis sinks (crouch, swim, death)
};

// The animator floats a pose reads besides its state's clock.
struct PoseParams {
  float forward = 0;      // the walk blend ("Forward")
  float wallForward = 0;  // climbing up or down a wall ("WallForward")
  float wallTurn = 0;     // stepping sideways on it ("WallTurn")
};

// The pose of a state at a normalized time.
LimbAngles PoseFor(const std::string& state, float normalizedTime, const PoseParams& params);
inline LimbAngles PoseFor(const std::string& state, float normalizedTime, float forward) {
  PoseParams p;
  p.forward = forward;
  return PoseFor(state, normalizedTime, p);
}

class HeroPose : public engine::Component {
 public:
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::SceneObject> pelvis, torso, head, armL, armR, legL, legR;

  void LateUpdate() override;
  const LimbAngles& current() const { return current_; }

 private:
  LimbAngles current_;
  float pelvisHeight_ = -1;
};

}  // namespace content
