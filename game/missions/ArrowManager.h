#pragma once
// The guidance arrow over the hero's head in the open world. Each frame it
// turns toward the current objective, fast enough that it faces it within a
// frame. The gameplay controller gives it the first objective and the guide
// points move it on. The shooting range has no objective to point at: there
// the component switches itself off for the rest of the scene.
#include "engine/core/Component.h"
#include "engine/core/Mathf.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class ArrowManager : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> target;  // the objective the arrow points at
  engine::Ref<engine::SceneObject> arrow;   // the arrow model that turns

  void Update() override;

  // Called by the guidance and the player control; nothing to do here.
  void BagOn() {}
  void BagOf() {}

  // `from` turned toward `to` by at most maxRadians, keeping the length of
  // `from` (a zero `to` leaves it as it is).
  static engine::vec3 RotateTowards(const engine::vec3& from, const engine::vec3& to, float maxRadians);

 private:
  float speed = 200.f;  // radians per second
  engine::vec3 targetDir{0.f};
  engine::vec3 newDir{0.f};
  float step = 0.f;
};
