#pragma once
// The live ranking of a race. Every frame it orders the trackers: cars
// that have finished first, in the order they crossed the line; then the
// cars still racing by the checkpoint they counted last (highest first)
// and, on equal counts, by the distance to their target (nearest first).
// Ties keep the previous frame's order. Each tracker gets its place.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class InfoItem;

class PositionManager : public engine::Component {
 public:
  // The rivals' trackers from the scene; the player's is appended before
  // the first frame, from the gameplay controller's racing set-up.
  std::vector<engine::Ref<InfoItem>> allBalls;
  std::vector<int> indexList;  // the positions given out last frame, in ranking order

  void Start() override;
  void Update() override;

  // One ranking pass; public for tests.
  void Rank();
};
