#pragma once
// The weapons' shared effect pool: spawns a short-lived object (a muzzle
// flash, sparks, blood, a shell) for a lifetime, then hides it and keeps it
// for the next spawn of the same effect instead of destroying it. Gunfire
// spawns dozens of these a second; building and tearing them down each time
// would churn the scene.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Mathf.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class Scene;
}  // namespace engine

namespace kits {

// How to build one instance of an effect. The name keys the pool: every
// prefab of the same name must build the same kind of object.
struct EffectPrefab {
  std::string name;
  std::function<engine::SceneObject&(engine::Scene&)> build;
  explicit operator bool() const { return !name.empty() && build != nullptr; }
};

class EffectPool : public engine::Component {
 public:
  // The pool of the running scene, or null: a missing pool only means no
  // effects, so callers test it and carry on.
  static EffectPool* Instance();

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  // Shows an instance of prefab at position/rotation (world) for lifetime
  // seconds of game time, under parent when given (it then follows it).
  // Re-plays the instance's particle systems. Returns null for an empty
  // prefab.
  engine::SceneObject* Spawn(const EffectPrefab& prefab, const engine::vec3& position,
                             const engine::quat& rotation, float lifetime,
                             engine::Transform* parent = nullptr);

  int activeCount(const std::string& name) const;
  int idleCount(const std::string& name) const;
  // Instances ever built for name (reuse keeps this low).
  int builtCount(const std::string& name) const;

 private:
  struct Live {
    engine::Ref<engine::SceneObject> object;
    std::string name;
    float remaining = 0;
  };
  struct Bucket {
    std::vector<engine::Ref<engine::SceneObject>> idle;
    int built = 0;
  };
  void Recycle(engine::SceneObject& object, const std::string& name);

  std::vector<Live> live_;
  std::unordered_map<std::string, Bucket> buckets_;
};

}  // namespace kits
