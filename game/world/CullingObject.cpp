#include "game/world/CullingObject.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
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
  for (MeshRenderer* r : SceneObject->GetComponentsInChildren<MeshRenderer>()) {
    allSceneObject.emplace_back(r);
    if (!r->enabled()) continue;  // off on purpose: not ours to bring back
    r->SetEnabled(false);
    switchedOff_.emplace(r, RendererRef(r));
    layers_ |= 1u << r->object().layer();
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
  // Nor can it while the point stands still (the city does not move); a
  // big sphere's query is the pass's whole cost.
  const engine::vec3 at = transform().position();
  if (passedOnce_ && glm::distance(at, lastPass_) < stillWithin) return;
  passedOnce_ = true;
  lastPass_ = at;
  objects.clear();
  AllOnObject.clear();
  // Only the layers the sweep switched renderers off on: the people and
  // the traffic are not the city's.
  for (engine::Collider* c : engine::Physics::OverlapSphere(at, radius, layers_)) {
    objects.emplace_back(c);
    if (auto* r = c->object().GetComponent<MeshRenderer>()) AllOnObject.emplace_back(r);
  }
  for (const RendererRef& ref : AllOnObject) {
    MeshRenderer* r = ref.get();
    auto it = switchedOff_.find(r);
    if (it == switchedOff_.end()) continue;
    if (it->second.get() == r) r->SetEnabled(true);
    switchedOff_.erase(it);
  }
}

engine::Routine CullingObject::FindNearestObject() {
  for (;;) {
    co_await engine::WaitSeconds{passEvery};
    activeObject();
  }
}
