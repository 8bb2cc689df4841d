#pragma once
// A template a scene can stamp out copies of: a named builder that creates
// a fresh object hierarchy in a scene. The engine has no object cloning, so
// whatever a level spawns (cars, ramps, the shooting hero) is content's
// builder function rather than an inactive object to copy.
#include <functional>
#include <string>

#include "engine/core/Mathf.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

class Prefab {
 public:
  using Builder = std::function<engine::SceneObject&(engine::Scene&)>;

  Prefab() = default;
  Prefab(std::string name, Builder build) : name_(std::move(name)), build_(std::move(build)) {}

  const std::string& name() const { return name_; }
  explicit operator bool() const { return bool(build_); }

  // A new active copy at a world position and rotation. An empty template
  // logs and gives nothing back: a missing spawn must not stop the level.
  engine::SceneObject* Instantiate(engine::Scene& scene, const engine::vec3& position,
                                   const engine::quat& rotation) const;

 private:
  std::string name_;
  Builder build_;
};
