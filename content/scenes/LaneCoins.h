#pragma once
// Coins along the traffic lanes of a road network: rows of three on some
// of the lanes' straight stretches, where the city's cars (tagged
// "Vehicle") drive through them and pay the player, and the player's own
// car does not.
#include <vector>

namespace engine {
class Scene;
class SceneObject;
class Transform;
}  // namespace engine
namespace kits {
class PathNode;
}

namespace content {

// One coin pick-up standing at a point on the road (its base).
engine::SceneObject& CoinPickup(engine::Scene& s, engine::Transform* parent);

// Rows of coins on every `every`-th stretch between a node and its next,
// skipping stretches that end at a junction; at most maxCoins in all.
// Returns how many were placed.
int PlaceLaneCoins(engine::Scene& s, const std::vector<kits::PathNode*>& nodes, engine::Transform* parent,
                   int every = 6, int maxCoins = 60);

}  // namespace content
