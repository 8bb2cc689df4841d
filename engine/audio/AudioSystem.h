#pragma once
// Advances every enabled AudioSource of a scene once a frame, after the
// Updates, with the game delta time.
#include <algorithm>
#include <vector>

#include "engine/core/SceneSystem.h"

namespace engine {

class AudioSource;
class Scene;

class AudioSystem : public SceneSystem {
 public:
  explicit AudioSystem(Scene&) {}
  void Add(AudioSource& s) { sources_.push_back(&s); }
  void Remove(AudioSource& s) {
    sources_.erase(std::remove(sources_.begin(), sources_.end(), &s), sources_.end());
  }
  void FrameUpdate(float dt) override;
  // The enabled sources of the scene.
  const std::vector<AudioSource*>& sources() const { return sources_; }

 private:
  // Advancing runs no game code, so the list cannot change under the loop.
  std::vector<AudioSource*> sources_;
};

}  // namespace engine
