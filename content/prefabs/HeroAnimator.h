#pragma once
// The hero's animator description: the motor's locomotion plus every action
// the player control, the fighting, the guns, health, swimming and the
// vehicle sequences ask for by name.
#include <memory>

namespace engine {
class AnimatorController;
}

namespace content {

// Made once and shared by every hero.
std::shared_ptr<const engine::AnimatorController> HeroAnimatorController();

}  // namespace content
