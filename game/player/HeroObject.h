#pragma once
// The hero a component of his belongs to. His health and swimming listen on
// a trigger volume that rides on his body as a child, so "the hero" is the
// object of the rigid body above them (or their own object when there is
// none, as on a bare stand-in).
namespace engine {
class Component;
class SceneObject;
}  // namespace engine

engine::SceneObject& HeroObjectOf(const engine::Component& part);
