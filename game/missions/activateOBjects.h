#pragma once
// The shooting levels' set piece: a man who balances the bottles the hero
// must shoot. Two seconds in, the effects show; half a second after them
// the bottles appear. He claps when the level is won. The crosshair on him
// kills him: his bottles drop and, four seconds later, the failure popup
// shows (it types its text and reloads the level). His death is the
// failure itself; it does not raise the game-over flag.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Animator;
}

class activateOBjects : public engine::Component {
 public:
  std::vector<engine::Ref<engine::SceneObject>> WatermelonObjects;  // the targets on the man
  std::vector<engine::Ref<engine::SceneObject>> effect;             // shown before the targets
  engine::Ref<engine::Animator> man;
  engine::Ref<engine::SceneObject> Missionfail;  // the failure popup
  bool isAlive = true;                           // cleared by the crosshair on the man

  void Start() override;
  void Update() override;

  void ActivateStart();
  void FailPopUp();
  bool isclapping() const { return isclapping_; }

 private:
  engine::Routine ActivateObj();
  void Die();

  bool isclapping_ = false;
  bool died_ = false;
};
