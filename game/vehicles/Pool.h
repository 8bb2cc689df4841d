#pragma once
// Water that ends the level: a trigger volume round a map (or a harbour, a
// lake) that the player may not enter. The player's own car, seen by the
// root's tag, the driven tag or the hull's, or the hero on foot, ends the
// level as a game over; traffic and parked cars sink without a word.
#include "engine/core/Component.h"

class Pool : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override;

  // Whether this collider entering the water ends the level.
  static bool EndsLevel(const engine::Collider& other);
};
