/*
 * Stamps out a template: the builder makes the object in the given scene, which is then placed and
 * activated.
 */
#include "game/core/Prefab.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

engine::SceneObject* Prefab::Instantiate(engine::Scene& scene, const engine::vec3& position,
                                         const engine::quat& rotation) const {
  if (!build_) {
    engine::Log::Error("Prefab: empty template \"" + name_ + "\" cannot be spawned");
    return nullptr;
  }
  engine::SceneObject& made = build_(scene);
  // Placed before activation, so a copy built inactive is first enabled at its final pose.
  made.transform().SetPositionAndRotation(position, rotation);
  made.SetActive(true);
  return &made;
}
