/*
 * Drives path followers along lanes made by BuildLaneLoop and checks that they keep to the lane
 * and queue behind one another. Each test builds its lane first and then places cars on its nodes,
 * since a car copies its node's position and rotation and takes the following node as its target.
 * One test samples the distance to a closed loop over two laps; the other reads the gap on a
 * straight, open lane.
 */
#include "kits/traffic/PathFollower.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/SceneObject.h"
#include "kits/traffic/LaneLoop.h"
#include "kits/vehicles/PathNode.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::vec3;

// Distance from p to the closed polyline through the loop's nodes.
float DistanceToLane(const std::vector<kits::PathNode*>& loop, vec3 p) {
  float best = 1e9f;
  p.y = 0;
  for (size_t i = 0; i < loop.size(); ++i) {
    vec3 a = loop[i]->transform().position(), b = loop[(i + 1) % loop.size()]->transform().position();
    a.y = b.y = 0;
    const vec3 ab = b - a;
    // Projects p onto the segment and clamps to its ends. With a at z = 0, b at z = 8 and p at z =
    // 10, t is 80 / 64 = 1.25 and becomes 1, so the distance is taken to b. Neighbouring nodes
    // must not coincide, or this divides by zero.
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.f, 1.f);
    best = std::min(best, glm::distance(p, a + ab * t));
  }
  return best;
}

class PathFollowerTest : public testing_support::SceneFixture {
 protected:
  kits::PathFollower& Car(engine::Scene& s, kits::PathNode& at) {
    auto& o = s.CreateObject("Car");
    o.transform().SetPositionAndRotation(at.transform().position(), at.transform().rotation());
    auto& f = o.AddComponent<kits::PathFollower>();
    // Aims at the node after the one the car stands on, so it has somewhere to drive from the
    // start.
    f.target = at.next;
    return f;
  }
  std::vector<kits::PathNode*> loop;
};

TEST_F(PathFollowerTest, GoesRoundTheLoopAndKeepsToTheLane) {
  kits::PathFollower* car = nullptr;
  LoadScene([&](engine::Scene& s) {
    kits::LaneLoopSettings lane;
    lane.spacing = 8.f;
    loop = kits::BuildLaneLoop(s, kits::RectangleLoop(vec3(0), 60, 40), lane);
    car = &Car(s, *loop[0]);
  });
  float worst = 0;
  // 200 m of loop at 10 m/s: 45 s is more than two laps.
  for (int i = 0; i < 45 * 10; ++i) {
    // Sampling every 0.1 s, about a metre of travel at 10 m/s, catches a brief swing out at a
    // corner that a check at the end would miss.
    StepSeconds(0.1f);
    worst = std::max(worst, DistanceToLane(loop, car->transform().position()));
  }
  EXPECT_GE(car->nodesReached(), int(loop.size()) * 2) << "two laps, every corner taken";
  EXPECT_LT(worst, 1.75f) << "stays inside its lane (half of 3.5 m) even at the corners";
  EXPECT_NEAR(car->speed(), car->cruiseSpeed, 5.f);
}

TEST_F(PathFollowerTest, StopsBehindABlockingCarAndGoesOnWhenItMoves) {
  kits::PathFollower* front = nullptr;
  kits::PathFollower* back = nullptr;
  LoadScene([&](engine::Scene& s) {
    kits::LaneLoopSettings lane;
    lane.spacing = 5.f;
    lane.closed = false;
    loop = kits::BuildLaneLoop(s, {vec3(0), vec3(0, 0, 200)}, lane);
    front = &Car(s, *loop[8]);  // 40 m up the road, standing
    front->cruiseSpeed = 0;
    back = &Car(s, *loop[0]);
  });
  StepSeconds(12);
  // The lane runs straight along z, so the difference in z is the whole gap, measured between the
  // two objects' positions.
  const float gap = front->transform().position().z - back->transform().position().z;
  EXPECT_TRUE(back->blocked());
  EXPECT_LT(back->speed(), 0.05f);
  EXPECT_GE(gap, back->stopGap - 0.5f) << "no running into it";
  EXPECT_LE(gap, back->stopGap + 2.f) << "closes up behind it";
  // The blocker drives off: the queue clears.
  front->cruiseSpeed = 10;
  // Nothing is called on the rear car: it has to notice by itself that the road is clear and pull
  // away within these 4 s.
  StepSeconds(4);
  EXPECT_FALSE(back->blocked());
  EXPECT_GT(back->speed(), 3.f);
}

}  // namespace
