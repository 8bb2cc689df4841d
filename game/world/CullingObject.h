#pragma once
// Keeps the city cheap to draw. A few seconds into the scene every mesh
// renderer under the gameplay controller's world root (its CompleteScene) is
// switched off in one sweep; a proximity pass then switches back on the
// renderers whose own object has a collider within `radius` of this object,
// in the same frame and every `passEvery` seconds after. Drawing only ever
// comes back on: a street seen once stays drawn. Sit it on an object that
// follows the player (FollowsMainPlayer).
//
// A pass measures the sphere against the bounds of the still-dark
// renderers' own colliders, kept from the sweep, rather than asking physics
// for everything in a sphere the size of the draw distance: that query
// tested thousands of city shapes five times a second while the player
// moved, and the list it measures shrinks as the city comes back.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Mathf.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Collider;
namespace render {
class MeshRenderer;
}
}  // namespace engine
class GameController;

class CullingObject : public engine::Component {
 public:
  using RendererRef = engine::Ref<engine::render::MeshRenderer>;

  float radius = 100.f;  // world units; the scene sets the quality level's draw distance
  engine::Ref<engine::SceneObject> SceneObject;   // the culled world root, from the controller
  engine::Ref<GameController> gamecontroller;     // found when culling starts
  std::vector<RendererRef> AllOnObject;           // renderers the last pass found in range and lit
  std::vector<RendererRef> allSceneObject;        // every renderer under the root at the sweep
  float startDelay = 3.f;  // game seconds of everything drawn before the sweep
  float passEvery = 0.2f;  // game seconds between proximity passes
  float stillWithin = 0.5f;  // a pass from within this of the last one's point is skipped

  // Called before the first frame: schedules the sweep.
  void Start() override;
  // The sweep: finds the controller and its root, switches off every
  // enabled renderer on an active object under it, then runs the first pass
  // at once and starts the repeating one. Without a controller or a root
  // nothing is switched off.
  void GetAllMeshRender();
  // One proximity pass. Only renderers the sweep switched off come back on;
  // one that the content keeps off on purpose, or one outside the root, is
  // left as it is.
  void activeObject();
  // The repeating pass.
  engine::Routine FindNearestObject();

  bool started() const { return started_; }
  // Renderers the sweep switched off that no pass has brought back yet.
  size_t stillOff() const { return switchedOff_.size(); }

 private:
  // A switched-off renderer and one collider on its own object, or the
  // renderer's own mesh when the object has no collider.
  struct Dark {
    RendererRef renderer;
    engine::Ref<engine::Collider> collider;
    bool byMesh = false;
  };
  std::vector<engine::Ref<engine::Collider>> objects;  // colliders through which the last pass lit
  std::vector<Dark> dark_;                              // what a pass measures; shrinks as it lights
  // Keyed by address, checked against the Ref: a renderer destroyed since
  // the sweep cannot hand its address to a new one that we would light.
  std::unordered_map<const engine::render::MeshRenderer*, RendererRef> switchedOff_;
  bool started_ = false;
  bool passedOnce_ = false;
  engine::vec3 lastPass_{0.f};
};
