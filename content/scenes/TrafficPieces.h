#pragma once
// What the scenes' traffic is made of: the vehicle kit's cars driven by
// their AI along the road network, and the character kit's walkers
// wandering the pedestrian mesh. Both are the traffic manager's spawn
// builders and the scenes' first population.
#include "engine/core/Component.h"
#include "engine/core/Mathf.h"
#include "engine/core/Ref.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace kits {
class PathNode;
class TrafficManager;
}  // namespace kits

class GameController;

namespace content {

// A traffic car of a random shape and colour, put on the node and heading
// for node.next. The nodes sit on lane centres, so it drives in centre mode.
engine::SceneObject& MakeTrafficCar(engine::Scene& s, kits::PathNode& node);
// The same, put down at a point along the lane from node to node.next.
engine::SceneObject& MakeTrafficCar(engine::Scene& s, kits::PathNode& node, const engine::vec3& at);
// A pedestrian on foot with a wandering brain on the pedestrian areas.
engine::SceneObject& MakeWalker(engine::Scene& s, const char* name, const engine::vec3& at, const engine::vec4& shirt,
                                float pace = 0.45f);
// Sets the manager's builders to the two above.
void UseKitTraffic(kits::TrafficManager& traffic);

// On the traffic manager's object: the traffic keeps to whatever the player
// controls now (the controller's MainPlayer: the hero, or the car that a
// mode's set-up spawned).
class TrafficFollowsPlayer : public engine::Component {
 public:
  engine::Ref<GameController> controller;
  void Update() override;
};

}  // namespace content
