#pragma once
// Engine-internal: the physics facade keeps the active scene's world, since
// every ray asks for it and a scene finds its systems by a cast. A world
// going away must be forgotten before a new scene can take its address.
namespace engine {
class PhysicsWorld;
namespace detail {
void ForgetWorld(const PhysicsWorld* world);
}
}  // namespace engine
