#include "engine/core/SceneObject.h"

#include "engine/core/ObjectWatcher.h"
#include "engine/core/Scene.h"

namespace engine {

SceneObject::SceneObject(Scene& scene, std::string name)
    : scene_(scene), name_(std::move(name)), id_(0), transform_(*this) {}

SceneObject::~SceneObject() {
  // Components go first: their destructors may still read the transform.
  components_.clear();
  BumpStructure();
}

void SceneObject::SetLayer(int layer) {
  assert(layer >= 0 && layer < 32);
  if (layer == layer_) return;
  layer_ = layer;
  if (watcher_) watcher_->OnObjectLayerChanged(*this);
}

bool SceneObject::activeInHierarchy() const {
  for (const Transform* t = &transform_; t; t = t->parent())
    if (!t->object().active_) return false;
  return true;
}

void SceneObject::Attach(std::unique_ptr<Component> c, uint32_t mask) {
  c->object_ = this;
  c->mask_ = mask;
  Component& ref = *c;
  components_.push_back(std::move(c));
  BumpStructure();
  // It wakes at the end of the current phase, or when the builder returns.
  scene_.QueueActivation(ref);
}

void SceneObject::SetActive(bool active) {
  if (active_ == active) return;
  bool was = activeInHierarchy();
  active_ = active;
  PropagateActive(was);
}

void SceneObject::OnParentChanged(bool wasActiveInHierarchy) {
  BumpStructure();
  scene_.NotifyReparented(*this);
  // Re-parenting under an inactive parent deactivates, and the reverse.
  PropagateActive(wasActiveInHierarchy);
}

void SceneObject::PropagateActive(bool wasActive) {
  bool now = activeInHierarchy();
  if (now == wasActive) return;
  std::vector<SceneObject*> subtree;
  std::vector<SceneObject*> stack{this};
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    // A child that is itself inactive stays out of it either way.
    if (o != this && !o->active_) continue;
    subtree.push_back(o);
    for (Transform* t : o->transform_.children()) stack.push_back(&t->object());
  }
  if (now) {
    if (scene_.building()) {
      for (SceneObject* o : subtree)
        for (auto& c : o->components_) scene_.QueueActivation(*c);
      return;
    }
    for (SceneObject* o : subtree) {
      for (size_t i = 0; i < o->components_.size(); ++i) scene_.AwakeNow(*o->components_[i]);
    }
    for (SceneObject* o : subtree)
      for (size_t i = 0; i < o->components_.size(); ++i) scene_.EnableNow(*o->components_[i]);
  } else {
    for (SceneObject* o : subtree)
      for (size_t i = 0; i < o->components_.size(); ++i) {
        Component& c = *o->components_[i];
        scene_.DisableNow(c);
        scene_.scheduler().StopAll(c);  // routines end with their object's activity
      }
  }
}

}  // namespace engine
