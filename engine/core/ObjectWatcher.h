#pragma once
// Engine-internal: a system that mirrors scene objects elsewhere (the physics
// world) hears when one of them moves or changes layer, so it can update
// only what changed instead of polling every object each step.
namespace engine {

class SceneObject;

class ObjectWatcher {
 public:
  // The object's world pose changed (it or an ancestor moved, or it was
  // re-parented). Sent once per change burst: a pose nobody has read since
  // the last notice does not notify again.
  virtual void OnObjectMoved(SceneObject& object) = 0;
  virtual void OnObjectLayerChanged(SceneObject& object) = 0;

 protected:
  ~ObjectWatcher() = default;
};

}  // namespace engine
