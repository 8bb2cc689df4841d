#include "game/world/CullingObject.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameController.h"

using engine::render::MeshRenderer;

void CullingObject::Start() { Invoke<&CullingObject::GetAllMeshRender>(startDelay); }

void CullingObject::GetAllMeshRender() {
  if (started_) return;
  GameController* gc = scene().FindObjectOfType<GameController>();
  if (!gc) {
    engine::Log::Info("culling: no gameplay controller in the scene, everything stays drawn");
    return;
  }
  gamecontroller = gc;
  SceneObject = gc->CompleteScene;
  if (!SceneObject) {
    engine::Log::Info("culling: the controller has no world root, everything stays drawn");
    return;
  }
  started_ = true;
  allSceneObject.clear();
  switchedOff_.clear();
  dark_.clear();
  std::vector<engine::Collider*> colliders;
  for (MeshRenderer* r : SceneObject->GetComponentsInChildren<MeshRenderer>()) {
    allSceneObject.emplace_back(r);
    if (!r->enabled()) continue;  // off on purpose: not ours to bring back
    r->SetEnabled(false);
    switchedOff_.emplace(r, RendererRef(r));
    colliders.clear();
    r->object().GetComponents<engine::Collider>(colliders);
    for (engine::Collider* c : colliders) dark_.push_back({RendererRef(r), engine::Ref<engine::Collider>(c), false});
    // A mesh with no collider of its own (a coin's model under its pick-up
    // trigger) is measured by itself; by colliders alone it would never be
    // found and would stay dark for good.
    if (colliders.empty() && r->mesh) dark_.push_back({RendererRef(r), {}, true});
  }
  engine::Log::Info("culling: ", switchedOff_.size(), " renderers off, drawn again within ", radius, " m");
  // The frame that switched them off draws what is near, so no frame shows
  // a dark city.
  activeObject();
  StartCoroutine(FindNearestObject());
}

void CullingObject::activeObject() {
  // Once everything is back nothing can change: the query would only cost.
  if (switchedOff_.empty()) return;
  // Nor can it while the point stands still (the city does not move).
  const engine::vec3 at = transform().position();
  if (passedOnce_ && glm::distance(at, lastPass_) < stillWithin) return;
  passedOnce_ = true;
  lastPass_ = at;
  objects.clear();
  AllOnObject.clear();
  const float r2 = radius * radius;
  for (size_t i = 0; i < dark_.size();) {
    Dark& d = dark_[i];
    MeshRenderer* r = d.renderer.get();
    engine::Collider* c = d.collider.get();
    const bool byMesh = d.byMesh;
    // Gone, or lit through another of its colliders: nothing left to measure.
    const bool settled = !r || (!byMesh && !c) || !switchedOff_.count(r);
    bool near = false;
    // What the physics world would not see is not found: a switched-off
    // collider, or one on an object put away.
    if (!settled && (byMesh || (c->enabled() && c->object().activeInHierarchy()))) {
      engine::vec3 lo, hi;
      if (byMesh) {
        engine::vec3 meshLo, meshHi;
        r->mesh->Bounds(meshLo, meshHi);
        engine::Mathf::TransformBounds(r->transform().localToWorldMatrix(), meshLo, meshHi, lo, hi);
      } else {
        c->GetBounds(lo, hi);
      }
      const engine::vec3 off = glm::max(glm::max(lo - at, at - hi), engine::vec3(0.f));
      near = glm::dot(off, off) <= r2;
    }
    if (near) {
      if (c) objects.emplace_back(c);
      AllOnObject.emplace_back(r);
      auto it = switchedOff_.find(r);
      if (it->second.get() == r) r->SetEnabled(true);
      switchedOff_.erase(it);
    }
    if (settled || near) {
      if (i + 1 < dark_.size()) d = std::move(dark_.back());
      dark_.pop_back();
    } else {
      ++i;
    }
  }
}

engine::Routine CullingObject::FindNearestObject() {
  for (;;) {
    co_await engine::WaitSeconds{passEvery};
    activeObject();
  }
}
