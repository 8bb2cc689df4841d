#pragma once
// Keeps grass and leaves moving in the wind: each frame the wind's phase on
// the renderer's material ("_WaveAndDistance" x and y) drifts by a random
// share of the wind's strength (w), so no two tufts sway in step for long.
// The lit shader does the swaying.
#include <cstdint>

#include "engine/core/Component.h"

class WavingAnimationScript : public engine::Component {
 public:
  void Update() override;

 private:
  // A stream of its own: the grass must not shift the game's random
  // sequence (traffic, loot) by the number of frames drawn.
  float Next();
  // Each tuft its own stream, in the order the scene made them.
  static inline uint32_t made_ = 0;
  uint32_t seed_ = 0x2545f491u ^ (++made_ * 0x9e3779b9u);
};
