#pragma once
// What a magic effect does where it reaches: it travels forward from the
// hand (ball, laser) or stays where it was cast (area effects), and every
// body it passes within radius is pushed away and every person in it is
// hurt, once each. The hero who cast it is never touched: he would knock
// himself over with his own blast.
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class SceneObject;
}

class MagicStrike : public engine::Component {
 public:
  float speed = 0;        // units a second along the effect's forward; 0 stays put
  float radius = 2.f;     // reach around the effect
  float power = 12.f;     // the push, as an explosion of this strength
  float damage = 50.f;    // taken off a person's hp
  float activeFor = 1.f;  // seconds it strikes after it appears (the glow may linger)

  // Every physics step while active: move on, then strike what is in reach.
  void FixedUpdate() override;

 private:
  bool Struck(const engine::SceneObject& root) const;
  float age = 0;
  std::vector<const engine::SceneObject*> struck;
};
