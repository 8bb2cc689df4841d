#pragma once
// Ticks every enabled Animator of a scene once per frame with the game delta
// time, after all Updates. Animators join in OnEnable and leave in OnDisable,
// so a disabled animator (a rag doll) holds its state untouched.
#include <algorithm>
#include <vector>

#include "engine/core/SceneSystem.h"

namespace engine {

class Animator;
class Scene;

class AnimatorSystem : public SceneSystem {
 public:
  explicit AnimatorSystem(Scene&) {}
  void Add(Animator& a) { animators_.push_back(&a); }
  void Remove(Animator& a) {
    animators_.erase(std::remove(animators_.begin(), animators_.end(), &a), animators_.end());
  }
  void FrameUpdate(float dt) override;
  size_t count() const { return animators_.size(); }

 private:
  // Ticking runs no game code, so the list cannot change under the loop.
  std::vector<Animator*> animators_;
};

}  // namespace engine
