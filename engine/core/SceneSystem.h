#pragma once
// A per-scene engine service (the physics world, the navigation crowd, ...).
// Created on first use through Scene::System<T>() and destroyed after every
// object of its scene, so components may still reach it in OnDestroy.
namespace engine {

class Scene;
class SceneObject;

class SceneSystem {
 public:
  virtual ~SceneSystem() = default;
  // After every component's FixedUpdate: advance the simulation one step.
  virtual void FixedStep(float /*dt*/) {}
  // After the step: hand buffered contact events to the components.
  virtual void AfterFixedStep() {}
  // Once per frame after the frame updates, with the game delta time.
  virtual void FrameUpdate(float /*dt*/) {}
  // An object of the scene got a new parent (the whole subtree moved with it).
  virtual void OnObjectReparented(SceneObject& /*object*/) {}
};

}  // namespace engine
