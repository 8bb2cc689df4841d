#pragma once
// Poses the shooting range's man from his animator: he sways a little
// while he balances the plank, bobs on his heels when he claps, and topples
// backwards when he dies. The body is a child so the collider on the root
// stays where he stood.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace content {

class RangeManPose : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> body;
  void LateUpdate() override;

 private:
  float fallen_ = 0.f;  // 0 standing .. 1 flat on his back
};

}  // namespace content
