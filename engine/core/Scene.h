#pragma once
// One loaded scene: its objects, their lifecycle, its scheduler and its
// engine systems. The engine's frame loop drives it through the Run* calls.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SceneSystem.h"

namespace engine {

class Scene {
 public:
  Scene(std::string name, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }

  // The new object wakes at the end of the current phase (or when the
  // builder returns) and starts on the next frame.
  SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
  // Queues the object, its children and their components for deletion at
  // the end of the frame, or after delay seconds of game time.
  void Destroy(SceneObject& object, float delay = 0.f);
  void Destroy(Component& component, float delay = 0.f);

  // --- lookups ---------------------------------------------------------
  template <typename T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (auto& o : objects_) {
      if (o->destroying_ || (!includeInactive && !o->activeInHierarchy())) continue;
      if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  template <typename T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (auto& o : objects_) {
      if (o->destroying_) continue;
      const size_t before = out.size();
      o->GetComponents<T>(out);
      // Whether it is active is asked only of objects that have one.
      if (out.size() != before && !includeInactive && !o->activeInHierarchy()) out.resize(before);
    }
    return out;
  }
  SceneObject* FindWithTag(std::string_view tag) const;
  std::vector<SceneObject*> FindGameObjectsWithTag(std::string_view tag) const;
  SceneObject* Find(std::string_view name) const;  // first active object of that name
  size_t objectCount() const { return objects_.size(); }
  const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }

  template <typename T>
  T& System() {
    for (auto& s : systems_)
      if (auto* t = dynamic_cast<T*>(s.get())) return *t;
    auto owned = std::make_unique<T>(*this);
    T& ref = *owned;
    systems_.push_back(std::move(owned));
    return ref;
  }
  template <typename T>
  T* FindSystem() const {
    for (auto& s : systems_)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }

  Scheduler& scheduler() { return scheduler_; }

  // --- the frame loop's entry points --------------------------------------
  void ActivatePending();
  void RunStarts();
  void RunPhase(Phase phase);
  void RunSystemsFixed(float dt);
  // Engine-internal: the transform's re-parenting reaches the systems.
  void NotifyReparented(SceneObject& object);
  void RunSystemsFrame(float dt);
  void RunDelayedDestroys();
  void FlushDestroyed();
  void BroadcastFocus(bool focused);
  void SetBuilding(bool building) { building_ = building; }
  bool building() const { return building_; }
  // True while the scene itself is being torn down (a load replaced it):
  // OnDestroy can tell a removal in play from the end of the scene.
  bool unloading() const { return unloading_; }

  // When true a callback's exception escapes the frame loop (tests); when
  // false it is logged and the next component runs, as a shipped game must.
  static inline bool rethrowCallbackErrors = false;

 private:
  friend class SceneObject;
  friend class Component;

  void QueueActivation(Component& c);
  void AwakeNow(Component& c);
  void EnableNow(Component& c);
  void DisableNow(Component& c);
  void MarkDestroying(SceneObject& o);
  template <typename F>
  void Guard(Component& c, const char* what, F&& f);

  std::string name_;
  int buildIndex_;
  bool building_ = false;
  bool unloading_ = false;
  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<Ref<Component>> pendingActivation_;
  std::vector<Ref<Component>> startQueue_;
  std::vector<Component*> phases_[kPhaseCount];
  bool phaseHoles_ = false;
  std::vector<SceneObject*> destroyQueue_;
  std::vector<Component*> componentDestroyQueue_;
  struct DelayedDestroy {
    Ref<SceneObject> object;
    Ref<Component> component;
    double due;
  };
  std::vector<DelayedDestroy> delayed_;
  Scheduler scheduler_;
  std::vector<std::unique_ptr<SceneSystem>> systems_;
  uint64_t nextObjectId_ = 1;
};

}  // namespace engine
