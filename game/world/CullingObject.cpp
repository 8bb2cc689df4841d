#include "game/world/CullingObject.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameController.h"

using engine::render::MeshRenderer;

namespace {
// World bounds of a renderer's mesh, the corners of its own bounds carried
// through the object's transform.
void MeshBounds(const MeshRenderer& r, engine::vec3& min, engine::vec3& max) {
  engine::vec3 lo, hi;
  r.mesh->Bounds(lo, hi);
  const glm::mat4& m = r.transform().localToWorldMatrix();
  min = engine::vec3(std::numeric_limits<float>::max());
  max = -min;
  for (int i = 0; i < 8; ++i) {
    const engine::vec3 corner((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
    const engine::vec3 w = engine::vec3(m * glm::vec4(corner, 1.f));
    min = glm::min(min, w);
    max = glm::max(max, w);
  }
}
}  // namespace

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
        MeshBounds(*r, lo, hi);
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
