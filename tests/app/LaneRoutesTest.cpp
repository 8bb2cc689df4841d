// The bot's road map: routes keep to lanes that run the way the car goes,
// turn at the crossing, and never cut across to the oncoming lane.
#include <gtest/gtest.h>

#include <cmath>

#include "app/LaneRoutes.h"
#include "kits/vehicles/PathNode.h"
#include "tests/support/SceneFixture.h"

using engine::vec3;

namespace {

class LaneRoutesTest : public testing_support::SceneFixture {
 protected:
  // One lane through the crossing at `middle`: nodes every 10 m along
  // `along`, linked in order, none on the crossing itself.
  static void Lane(engine::Scene& s, vec3 middle, vec3 along) {
    kits::PathNode* previous = nullptr;
    for (int k = -6; k <= 6; ++k) {
      if (k == 0) continue;
      auto& o = s.CreateObject("node");
      o.transform().SetPosition(middle + along * (10.f * float(k)));
      auto& node = o.AddComponent<kits::PathNode>();
      if (previous) kits::PathNode::Link(*previous, node);
      previous = &node;
    }
  }
};

TEST_F(LaneRoutesTest, RoutesTurnAtTheCrossingAndKeepToLanesRunningTheirWay) {
  LoadScene([](engine::Scene& s) {
    Lane(s, {0, 0, 0}, {0, 0, 1});    // northbound, x = 0
    Lane(s, {-4, 0, 0}, {0, 0, -1});  // southbound, x = -4
    Lane(s, {0, 0, 0}, {1, 0, 0});    // eastbound, z = 0
    Lane(s, {0, 0, 4}, {-1, 0, 0});   // westbound, z = 4
  });
  app::LaneRoutes lanes;
  lanes.Build(scene());
  ASSERT_FALSE(lanes.empty());
  struct Case {
    const char* what;
    vec3 to;
    bool usesEast, usesWest, usesNorthPastCrossing;
  };
  const Case cases[] = {
      {"straight on", {0, 0, 60}, false, false, true},
      {"right turn", {60, 0, 0}, true, false, false},
      {"left turn", {-60, 0, 4}, false, true, false},
  };
  for (const Case& c : cases) {
    const std::vector<vec3> route = lanes.Plan({0, 0, -58}, {0, 0, 1}, c.to);
    ASSERT_GE(route.size(), 3u) << c.what;
    EXPECT_EQ(route.back(), c.to) << c.what;
    bool east = false, west = false, north = false;
    for (size_t i = 0; i + 1 < route.size(); ++i) {
      const vec3 p = route[i];
      EXPECT_FALSE(p.x == -4.f) << c.what << ": onto the oncoming lane at z=" << p.z;
      if (p.z == 0.f && p.x > 0) east = true;
      if (p.z == 4.f && p.x < 0) west = true;
      if (p.x == 0.f && p.z > 0) north = true;
      EXPECT_FALSE(p.z == 0.f && p.x < 0) << c.what << ": backward along the eastbound lane";
    }
    EXPECT_EQ(east, c.usesEast) << c.what;
    EXPECT_EQ(west, c.usesWest) << c.what;
    EXPECT_EQ(north, c.usesNorthPastCrossing) << c.what;
  }
}

}  // namespace
