#pragma once
// A named thing in a scene: a transform, a tag, a layer, an active flag and
// the components that give it behaviour. Created and destroyed through its
// scene; destruction is deferred to the end of the frame.
#include <cassert>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class ObjectWatcher;

class SceneObject : public Tracked {
 public:
  SceneObject(Scene& scene, std::string name);
  ~SceneObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer);

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  // Runs OnEnable / OnDisable (and a first Awake) on the subtree at once.
  void SetActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return scene_; }
  bool isDestroying() const { return destroying_; }

  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    Attach(std::move(owned), CallbackMaskOf<T>());
    return ref;
  }

  template <typename T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    GetComponents<T>(out);
    return out;
  }
  // Appends, so a caller gathering over many objects builds one vector.
  template <typename T>
  void GetComponents(std::vector<T*>& out) const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) out.push_back(t);
  }
  // Searches this object and its descendants, depth first.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* c : transform_.children())
      if (T* t = c->object().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <typename T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return;
    CollectInChildren<T>(out, includeInactive);
  }
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    GetComponentsInChildren<T>(out, includeInactive);
    return out;
  }
  template <typename T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
      if (T* c = t->object().GetComponent<T>()) return c;
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  uint64_t id() const { return id_; }

  // Bumped whenever any object anywhere gains a component, changes parent
  // or is destroyed: a cache of components found in a hierarchy stays good
  // while this reads the same.
  static uint64_t structureVersion() { return structureVersion_; }
  static void BumpStructure() { ++structureVersion_; }

  // Engine-internal: the transform tells its object when the parent changed.
  void OnParentChanged(bool wasActiveInHierarchy);
  // Engine-internal: the one system mirroring this object, told of moves
  // and layer changes (null when nothing mirrors it).
  ObjectWatcher* watcher() const { return watcher_; }
  // data: whatever the watcher keeps for this object, handed back with it
  // so that hearing a move needs no lookup.
  void SetWatcher(ObjectWatcher* w, void* data = nullptr) {
    watcher_ = w;
    watcherData_ = w ? data : nullptr;
  }
  void* watcherData() const { return watcherData_; }

 private:
  friend class Scene;
  // Below an object active in the hierarchy, a child is active exactly when
  // its own flag is: no walk up to the root for every descendant.
  template <typename T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    GetComponents<T>(out);
    for (Transform* c : transform_.children()) {
      const SceneObject& child = c->object();
      if (includeInactive || child.active_) child.CollectInChildren<T>(out, includeInactive);
    }
  }
  void Attach(std::unique_ptr<Component> c, uint32_t mask);
  void PropagateActive(bool wasActive);

  Scene& scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  ObjectWatcher* watcher_ = nullptr;
  void* watcherData_ = nullptr;
  bool active_ = true;
  bool destroying_ = false;
  uint64_t id_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  static inline uint64_t structureVersion_ = 0;
};

template <typename T>
T* Component::GetComponent() const {
  return object_->GetComponent<T>();
}

}  // namespace engine
