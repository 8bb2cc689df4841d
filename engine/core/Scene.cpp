/*
 * Takes components through Awake, OnEnable, Start, the phase callbacks, OnDisable and OnDestroy,
 * and owns the objects they sit on. New components wait in pendingActivation_ until
 * ActivatePending wakes them; EnableNow then enters them in the phase lists and the start queue,
 * RunStarts calls Start, and RunPhase walks one list. Destroy marks and queues, and FlushDestroyed
 * later runs the last callbacks and frees the memory. Callbacks may enable or disable components
 * in the middle of a pass, so DisableNow leaves null holes in the phase lists, which
 * FlushDestroyed closes between passes.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <exception>
#include <typeinfo>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
  // Unloading: every component gets its OnDisable and OnDestroy while the
  // scene's systems still exist.
  unloading_ = true;
  // Objects marked by an earlier Destroy call are skipped because that call has already queued
  // them or an ancestor.
  for (auto& o : objects_)
    if (!o->destroying_) destroyQueue_.push_back(o.get());
  FlushDestroyed();
  // systems_ is declared after objects_ and would be destroyed first, so clearing here lets the
  // object destructors run while the systems are alive.
  objects_.clear();
}

// With rethrowCallbackErrors off, an exception is logged and swallowed. Callers set their state
// flags before the callback, so a component whose Awake threw still counts as awoken and goes on
// to OnEnable.
template <typename F>
void Scene::Guard(Component& c, const char* what, F&& f) {
  if (rethrowCallbackErrors) {
    f();
    return;
  }
  try {
    f();
  } catch (const std::exception& e) {
    Log::Error(what, " of ", typeid(c).name(), " on \"", c.object().name(), "\" failed: ", e.what());
  } catch (...) {
    Log::Error(what, " of ", typeid(c).name(), " on \"", c.object().name(), "\" failed");
  }
}

SceneObject& Scene::CreateObject(std::string name, Transform* parent) {
  // The vector holds pointers, so the returned reference stays good when objects_ grows.
  objects_.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
  SceneObject& o = *objects_.back();
  o.id_ = nextObjectId_++;
  if (parent) o.transform().SetParent(parent, false);
  return o;
}

void Scene::QueueActivation(Component& c) { pendingActivation_.emplace_back(c); }

void Scene::AwakeNow(Component& c) {
  if (c.awoken_ || c.destroying_) return;
  c.awoken_ = true;
  Guard(c, "Awake", [&] { c.Awake(); });
}

void Scene::EnableNow(Component& c) {
  if (!c.awoken_ || c.enableCalled_ || !c.enabled_ || c.destroying_) return;
  if (!c.object().activeInHierarchy()) return;
  c.enableCalled_ = true;
  for (int p = 0; p < kPhaseCount; ++p) {
    // Bit p of the mask selects phase p: a mask of 5 enters the component in lists 0 and 2. The
    // slot remembers the position so that DisableNow needs no search.
    if (!(c.mask_ & (1u << p))) continue;
    c.slot_[p] = int32_t(phases_[p].size());
    phases_[p].push_back(&c);
  }
  // startQueued_ prevents a second entry when a component is disabled and enabled again before
  // RunStarts.
  if (!c.started_ && !c.startQueued_) {
    c.startQueued_ = true;
    startQueue_.emplace_back(c);
  }
  Guard(c, "OnEnable", [&] { c.OnEnable(); });
}

void Scene::DisableNow(Component& c) {
  if (!c.enableCalled_) return;
  c.enableCalled_ = false;
  for (int p = 0; p < kPhaseCount; ++p) {
    if (c.slot_[p] < 0) continue;
    // Nulling the entry instead of erasing it keeps the other slots, and the index of a running
    // RunPhase, valid.
    phases_[p][size_t(c.slot_[p])] = nullptr;
    c.slot_[p] = -1;
    phaseHoles_ = true;
  }
  Guard(c, "OnDisable", [&] { c.OnDisable(); });
}

void Scene::ActivatePending() {
  if (building_) return;
  // Components added by an Awake or OnEnable land in the emptied queue and form the next batch.
  // One under an inactive object is dropped here; SceneObject::PropagateActive wakes it once the
  // object becomes active.
  while (!pendingActivation_.empty()) {
    auto batch = std::move(pendingActivation_);
    pendingActivation_.clear();
    // Every Awake of the batch runs before any OnEnable, so components can
    // find each other however the builder ordered them.
    for (auto& r : batch)
      if (Component* c = r.get(); c && c->object().activeInHierarchy()) AwakeNow(*c);
    for (auto& r : batch)
      if (Component* c = r.get(); c && c->object().activeInHierarchy()) EnableNow(*c);
  }
}

void Scene::RunStarts() {
  // Taking the queue first leaves components enabled by a Start for the next RunStarts call.
  auto batch = std::move(startQueue_);
  startQueue_.clear();
  for (auto& r : batch) {
    Component* c = r.get();
    if (!c) continue;
    c->startQueued_ = false;
    // A component disabled before its turn is passed over, but with startQueued_ cleared EnableNow
    // can queue it again.
    if (c->started_ || !c->enableCalled_ || c->destroying_) continue;
    c->started_ = true;
    Guard(*c, "Start", [&] { c->Start(); });
  }
  ActivatePending();
}

void Scene::RunPhase(Phase phase) {
  auto& list = phases_[phase];
  const size_t count = list.size();  // components enabled during the pass wait
  for (size_t i = 0; i < count; ++i) {
    Component* c = list[i];
    // Skips holes left by DisableNow, components still waiting for their Start, and those already
    // marked for destruction.
    if (!c || !c->started_ || c->destroying_) continue;
    switch (phase) {
      case kPhaseFixedUpdate: Guard(*c, "FixedUpdate", [&] { c->FixedUpdate(); }); break;
      case kPhaseUpdate: Guard(*c, "Update", [&] { c->Update(); }); break;
      case kPhaseLateUpdate: Guard(*c, "LateUpdate", [&] { c->LateUpdate(); }); break;
      case kPhaseOnGUI: Guard(*c, "OnGUI", [&] { c->OnGUI(); }); break;
      default: break;
    }
  }
  ActivatePending();
}

void Scene::NotifyReparented(SceneObject& object) {
  // Indexed because a system's callback may add another through System<T>(), which can reallocate
  // the vector.
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnObjectReparented(object);
}

void Scene::RunSystemsFixed(float dt) {
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->FixedStep(dt);
  // Runs as a second loop so that every system has stepped before the first AfterFixedStep.
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->AfterFixedStep();
  ActivatePending();
}

void Scene::RunSystemsFrame(float dt) {
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->FrameUpdate(dt);
}

void Scene::BroadcastFocus(bool focused) {
  for (size_t i = 0; i < objects_.size(); ++i) {
    SceneObject& o = *objects_[i];
    if (o.destroying_ || !o.activeInHierarchy()) continue;
    for (size_t k = 0; k < o.components_.size(); ++k) {
      Component& c = *o.components_[k];
      if (c.enableCalled_) Guard(c, "OnApplicationFocus", [&] { c.OnApplicationFocus(focused); });
    }
  }
}

SceneObject* Scene::FindWithTag(std::string_view tag) const {
  // The flag and tag are compared first because activeInHierarchy walks up the parents.
  for (auto& o : objects_)
    if (!o->destroying_ && o->tag_ == tag && o->activeInHierarchy()) return o.get();
  return nullptr;
}

std::vector<SceneObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<SceneObject*> out;
  for (auto& o : objects_)
    if (!o->destroying_ && o->tag_ == tag && o->activeInHierarchy()) out.push_back(o.get());
  return out;
}

SceneObject* Scene::Find(std::string_view name) const {
  for (auto& o : objects_)
    if (!o->destroying_ && o->name_ == name && o->activeInHierarchy()) return o.get();
  return nullptr;
}

// Marks the whole subtree at once, so lookups and RunPhase pass over it for the rest of the frame
// although its memory lives until FlushDestroyed.
void Scene::MarkDestroying(SceneObject& o) {
  o.destroying_ = true;
  for (auto& c : o.components_) c->destroying_ = true;
  for (Transform* t : o.transform().children()) MarkDestroying(t->object());
}

void Scene::Destroy(SceneObject& object, float delay) {
  if (object.destroying_) return;
  if (delay > 0.f) {
    // At game time 10 a delay of 2.5 gives a due time of 12.5. The Ref lets the target be deleted
    // sooner by other means.
    delayed_.push_back({Ref<SceneObject>(object), {}, double(Time::time()) + delay});
    return;
  }
  MarkDestroying(object);
  // Queuing the root is enough, as FlushDestroyed collects the descendants itself.
  destroyQueue_.push_back(&object);
}

void Scene::Destroy(Component& component, float delay) {
  if (component.destroying_) return;
  if (delay > 0.f) {
    delayed_.push_back({{}, Ref<Component>(component), double(Time::time()) + delay});
    return;
  }
  component.destroying_ = true;
  componentDestroyQueue_.push_back(&component);
}

void Scene::RunDelayedDestroys() {
  const double now = Time::time();
  // Entries still waiting move to the front in their old order, and those with due at or before
  // now end up behind them.
  auto due = std::stable_partition(delayed_.begin(), delayed_.end(),
                                   [now](const DelayedDestroy& d) { return d.due > now; });
  std::vector<DelayedDestroy> fire(std::make_move_iterator(due), std::make_move_iterator(delayed_.end()));
  delayed_.erase(due, delayed_.end());
  for (auto& d : fire) {
    // Each entry has one of its two Refs set, and a target that is already gone reads as null.
    if (SceneObject* o = d.object.get()) Destroy(*o);
    if (Component* c = d.component.get()) Destroy(*c);
  }
}

void Scene::FlushDestroyed() {
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    auto objects = std::move(destroyQueue_);
    destroyQueue_.clear();
    auto comps = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();

    std::vector<SceneObject*> doomed;
    // An unloading scene queues every object and reaches each child again
    // through its parent: the seen set keeps that linear.
    std::unordered_set<SceneObject*> seen;
    std::vector<SceneObject*> stack(objects.begin(), objects.end());
    while (!stack.empty()) {
      SceneObject* o = stack.back();
      stack.pop_back();
      if (!seen.insert(o).second) continue;
      doomed.push_back(o);
      for (Transform* t : o->transform().children()) stack.push_back(&t->object());
    }
    for (SceneObject* o : doomed)
      for (auto& c : o->components_) comps.push_back(c.get());

    // Every OnDisable runs before the first OnDestroy, so no component in this batch is still
    // enabled when the destroy callbacks begin.
    for (Component* c : comps) DisableNow(*c);
    for (Component* c : comps) {
      scheduler_.Forget(*c);
      // A component that never woke gets no OnDestroy.
      if (c->awoken_) Guard(*c, "OnDestroy", [&] { c->OnDestroy(); });
      scheduler_.Forget(*c);  // in case OnDestroy scheduled more
    }
    // Components destroyed alone leave their object.
    for (Component* c : comps) {
      SceneObject& o = c->object();
      // A marked object is erased below together with its components.
      if (o.destroying_) continue;
      auto& v = o.components_;
      v.erase(std::remove_if(v.begin(), v.end(), [c](auto& p) { return p.get() == c; }), v.end());
    }
    // Children first so that no transform outlives its parent's bookkeeping.
    std::reverse(doomed.begin(), doomed.end());
    for (SceneObject* o : doomed) o->transform().SetParent(nullptr, true);
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                  [&](auto& p) { return p->destroying_; }),
                   objects_.end());
  }
  if (phaseHoles_) {
    for (int p = 0; p < kPhaseCount; ++p) {
      auto& list = phases_[p];
      list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
      // Closing holes shifts positions: A, null, C becomes A, C, and C's slot goes from 2 to 1.
      // Without this DisableNow would null the wrong entry.
      for (size_t i = 0; i < list.size(); ++i) list[i]->slot_[p] = int32_t(i);
    }
    phaseHoles_ = false;
  }
}

}  // namespace engine
