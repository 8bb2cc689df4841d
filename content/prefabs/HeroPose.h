#pragma once
// Poses the hero's limb pivots from his animator's current state and its
// normalized time, so every action shows without skinned clips: the walk
// and sprint swings, the punch, both kicks, the dance, aiming, reloading,
// swimming, dying. Runs in LateUpdate, after the animator's clock moved.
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

// The pose of a state at a normalized time; forward is the walk blend.
LimbAngles PoseFor(const std::string& state, float normalizedTime, float forward);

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
