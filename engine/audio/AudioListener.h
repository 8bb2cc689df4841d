#pragma once
// The ears of the scene and the game's master volume: one value from 0 to 1
// that scales every source. It belongs to the program, not to a scene, so it
// survives scene loads (the pause panel sets 0, resuming sets 1).
//
// The ears stand on the active camera: each frame the scene's audio moves
// them to the main camera's pose, so a car heard on the left is on the
// left of the screen.
#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Component {
 public:
  static float volume() { return volume_; }
  // Clamped to [0, 1]; reaches the device at once.
  static void SetVolume(float volume);

  static const ListenerPose& pose() { return pose_; }
  // Reaches the device at once; the audio system calls it every frame.
  static void SetPose(const ListenerPose& pose);

 private:
  static inline float volume_ = 1.0f;
  static inline ListenerPose pose_;
};

}  // namespace engine
