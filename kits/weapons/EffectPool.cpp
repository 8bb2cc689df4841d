#include "kits/weapons/EffectPool.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"

namespace kits {

namespace {
engine::Ref<EffectPool> gInstance;
}

EffectPool* EffectPool::Instance() { return gInstance.get(); }

void EffectPool::Awake() { gInstance = engine::Ref<EffectPool>(this); }

void EffectPool::OnDestroy() {
  if (gInstance.get() == this) gInstance.reset();
}

engine::SceneObject* EffectPool::Spawn(const EffectPrefab& prefab, const engine::vec3& position,
                                       const engine::quat& rotation, float lifetime,
                                       engine::Transform* parent) {
  if (!prefab) return nullptr;
  Bucket& bucket = buckets_[prefab.name];
  engine::SceneObject* obj = nullptr;
  // Instances parented to something that has since been destroyed went
  // with it; skip their dead references.
  while (!bucket.idle.empty() && !obj) {
    obj = bucket.idle.back().get();
    bucket.idle.pop_back();
    if (obj && obj->isDestroying()) obj = nullptr;
  }
  if (!obj) {
    obj = &prefab.build(scene());
    ++bucket.built;
  }
  obj->transform().SetParent(parent, false);
  obj->transform().SetPositionAndRotation(position, rotation);
  obj->SetActive(true);
  for (auto* ps : obj->GetComponents<engine::render::ParticleSystem>()) ps->Play();
  live_.push_back({engine::Ref<engine::SceneObject>(obj), prefab.name, lifetime});
  return obj;
}

void EffectPool::Update() {
  const float dt = engine::Time::deltaTime();
  // Gunfire keeps thousands of effects alive; order does not matter, so a
  // finished one is swapped out rather than erased from the middle.
  for (size_t i = 0; i < live_.size();) {
    Live& l = live_[i];
    l.remaining -= dt;
    engine::SceneObject* obj = l.object.get();
    const bool dead = !obj || obj->isDestroying();
    if (!dead && l.remaining > 0) {
      ++i;
      continue;
    }
    Live done = std::move(l);
    if (i + 1 != live_.size()) l = std::move(live_.back());
    live_.pop_back();
    if (!dead) Recycle(*obj, done.name);
  }
}

void EffectPool::Recycle(engine::SceneObject& object, const std::string& name) {
  object.SetActive(false);
  // Off its parent, so a parent destroyed later does not take it along. At
  // the root rather than under the pool: a pool object with thousands of
  // children would make every reparenting a long search.
  object.transform().SetParent(nullptr, false);
  buckets_[name].idle.emplace_back(&object);
}

int EffectPool::activeCount(const std::string& name) const {
  int n = 0;
  for (const Live& l : live_)
    if (l.name == name && l.object) ++n;
  return n;
}

int EffectPool::idleCount(const std::string& name) const {
  auto it = buckets_.find(name);
  if (it == buckets_.end()) return 0;
  int n = 0;
  for (auto& r : it->second.idle)
    if (r) ++n;
  return n;
}

int EffectPool::builtCount(const std::string& name) const {
  auto it = buckets_.find(name);
  return it == buckets_.end() ? 0 : it->second.built;
}

}  // namespace kits
