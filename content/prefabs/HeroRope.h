#pragma once
// The hero's rope and magic, in one call: the rope controller with its
// hand point, the wall and side feelers, the rope line, the flight trail,
// the hit marker, the synthesized throw sound and the four magic effects.
namespace engine {
class SceneObject;
}
class RopeThrowController;

namespace content {

// Flight speed in the middle distance band: a street's width in about a second.
inline constexpr float kRopeFlightSpeed = 22.f;
// The layers the rope looks through: buildings, people, loose objects and cars.
inline constexpr unsigned kRopeLayers = (1u << 12) | (1u << 23) | (1u << 15) | (1u << 16);

// rightHand is where the rope leaves from.
RopeThrowController& AttachHeroRope(engine::SceneObject& hero, engine::SceneObject& rightHand);

}  // namespace content
