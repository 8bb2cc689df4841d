#pragma once
// The bot's road map: the scene's traffic lanes (the vehicle kit's path
// nodes) as a graph a driver can plan on. A lane runs node to node; at a
// crossing a car may go on into any lane that starts close ahead of it and
// runs the same way it leaves, the turns a driver takes, never a U-turn
// across the road.
#include <vector>

#include "engine/core/Mathf.h"

namespace engine {
class Scene;
}

namespace app {

class LaneRoutes {
 public:
  // Reads the scene's lanes once; later calls keep what was read.
  void Build(engine::Scene& scene);
  bool empty() const { return points_.empty(); }
  // Lane points from the lane ahead of `from` (facing `heading`) to the one
  // nearest `to`, then `to` itself. Empty when there are no lanes.
  std::vector<engine::vec3> Plan(engine::vec3 from, engine::vec3 heading, engine::vec3 to) const;
  // A lane point drawn by `pick` (0 .. 1), for a drive with no destination.
  engine::vec3 PointAt(float pick) const;

 private:
  int Nearest(engine::vec3 at, engine::vec3 heading, bool ahead) const;
  std::vector<engine::vec3> points_;
  std::vector<engine::vec3> along_;  // each point's direction of travel
  std::vector<std::vector<int>> next_;
};

}  // namespace app
