#pragma once
// A plain walker for background characters: it wanders, and struck by the
// hero it heads for him with its attack animation.
#include "engine/core/Component.h"
#include "engine/core/Mathf.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Collider;
class NavAgent;
class Transform;
}  // namespace engine

class NavmeshController : public engine::Component {
 public:
  engine::Ref<engine::NavAgent> agent;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::SceneObject> player;
  bool isAttack = false;

  engine::vec3 RandomNavmeshLocation(float radius);
  void AttackAnimControl(bool h_attack);

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::vec3 nextPoint_{0.f};
};
