#pragma once
// Poses a city person's limb pivots from its animator's state, as the hero's
// pose does: the walk, the run, a fighter's punches, aiming a gun, fists
// up, the win dance. The elbows and knees bend on their own pivots. Once
// the animator is switched off (death) the pose lets go and the rag doll's
// bodies move the limbs.
#include <string>

#include "content/prefabs/HeroPose.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Animator;
}

namespace content {

struct PersonAngles {
  LimbAngles body;
  float elbowL = 0, elbowR = 0, kneeL = 0, kneeR = 0;  // degrees of bend
};

PersonAngles PersonPoseFor(const std::string& state, float normalizedTime, float forward);

class PersonPose : public engine::Component {
 public:
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::SceneObject> pelvis, torso, head, armL, armR, elbowL, elbowR, legL, legR, kneeL, kneeR;
  // Beyond this distance from the main camera a figure is a few pixels
  // tall: it is posed on one frame in farEvery, its turn spread by person.
  float farDistance = 60.f;
  int farEvery = 6;

  void LateUpdate() override;

 private:
  float pelvisHeight_ = -1;
  int turn_ = -1;
};

}  // namespace content
