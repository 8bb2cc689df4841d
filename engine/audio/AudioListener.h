#pragma once
// The ears of the scene and the game's master volume: one value from 0 to 1
// that scales every source. It belongs to the program, not to a scene, so it
// survives scene loads (the pause panel sets 0, resuming sets 1).
#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Component {
 public:
  static float volume() { return volume_; }
  // Clamped to [0, 1]; reaches the device at once.
  static void SetVolume(float volume);

 private:
  static inline float volume_ = 1.0f;
};

}  // namespace engine
