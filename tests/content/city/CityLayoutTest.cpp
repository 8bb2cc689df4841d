// The generated city: deterministic, a closed and consistent traffic
// network, nothing built where people walk, drive or swim.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include <glm/glm.hpp>

#include "content/city/CityGenerator.h"
#include "content/city/CityQueries.h"

namespace content {
namespace {

// Each TEST_P runs once per seed listed at the bottom. Since the coordinates differ from seed to
// seed, the checks mostly hold the layout against itself, its tuning and the queries rather than
// against fixed positions.
class CityTest : public ::testing::TestWithParam<uint64_t> {
 protected:
  static const CityLayout& City(uint64_t seed) {
    // One layout per seed is generated and then shared by the tests of the process. The reference
    // handed out stays good when other seeds are added later, because inserting into a std::map
    // does not move its elements.
    static std::map<uint64_t, CityLayout> cache;
    auto it = cache.find(seed);
    if (it == cache.end()) it = cache.emplace(seed, GenerateCity(seed)).first;
    return it->second;
  }
  const CityLayout& city() const { return City(GetParam()); }
};

// Compares chosen fields, not the whole layout: nodes and vehicles only by their number. Floats
// are compared exactly on purpose, as the same seed has to give the same bits, not merely a
// similar city.
bool SameLayout(const CityLayout& a, const CityLayout& b) {
  // The sizes come first because the loops below index b with a's counts.
  if (a.buildings.size() != b.buildings.size() || a.props.size() != b.props.size() ||
      a.nodes.size() != b.nodes.size() || a.vehicles.size() != b.vehicles.size())
    return false;
  for (size_t i = 0; i < a.buildings.size(); ++i) {
    const auto &x = a.buildings[i], &y = b.buildings[i];
    if (x.footprint.minX != y.footprint.minX || x.footprint.maxZ != y.footprint.maxZ ||
        x.height != y.height || x.colour != y.colour || x.layer != y.layer)
      return false;
  }
  for (size_t i = 0; i < a.props.size(); ++i)
    if (a.props[i].position != b.props[i].position || a.props[i].kind != b.props[i].kind) return false;
  for (size_t i = 0; i < a.places.size(); ++i)
    if (a.places[i].entrance != b.places[i].entrance) return false;
  return a.heroStart == b.heroStart && a.heroHeading == b.heroHeading;
}

TEST(CityGeneration, SameSeedSameCityOtherSeedOtherCity) {
  const CityLayout a = GenerateCity(42), b = GenerateCity(42), c = GenerateCity(43);
  EXPECT_TRUE(SameLayout(a, b));
  EXPECT_FALSE(SameLayout(a, c));
}

TEST(CityGeneration, GridSizeFollowsTuning) {
  CityTuning t;
  t.blocksX = 10;
  t.blocksZ = 9;
  const CityLayout city = GenerateCity(1, t);
  EXPECT_EQ(city.blocks.size(), 90u);
  EXPECT_EQ(city.intersections.size(), 11u * 10u);
  // Ten by nine blocks lie between 11 street lines along z, each cut into 9 pieces, and 10 lines
  // along x, each cut into 10, so 99 + 100 = 199 roads.
  EXPECT_EQ(city.roads.size(), 11u * 9u + 10u * 10u);
  EXPECT_EQ(city.loopCount, 91);  // one per block and the outer ring
}

TEST_P(CityTest, AtLeastEightByEightBlocksOfTwoLaneRoads) {
  EXPECT_GE(city().tuning.blocksX, 8);
  EXPECT_GE(city().tuning.blocksZ, 8);
  ASSERT_EQ(city().blocks.size(), static_cast<size_t>(city().tuning.blocksX * city().tuning.blocksZ));
  // The size across a road is its x extent when it runs along z and its z extent otherwise. The
  // two lanes fill it exactly, so a median or shoulder would break this.
  for (const Road& r : city().roads)
    EXPECT_FLOAT_EQ(r.alongZ ? r.area.Width() : r.area.Depth(), 2 * r.laneWidth);
}

TEST_P(CityTest, PathNodeLinksAreConsistentAndEveryLoopCloses) {
  const auto& nodes = city().nodes;
  ASSERT_FALSE(nodes.empty());
  const int n = static_cast<int>(nodes.size());
  std::set<int> loopsSeen;
  for (int i = 0; i < n; ++i) {
    // The range checks are fatal because the lines after them use these numbers as indices.
    ASSERT_GE(nodes[i].next, 0);
    ASSERT_LT(nodes[i].next, n);
    ASSERT_GE(nodes[i].previous, 0);
    ASSERT_LT(nodes[i].previous, n);
    // Next and previous have to undo each other. If two nodes shared a next, that node could point
    // back to only one of them and the other would fail here.
    EXPECT_EQ(nodes[nodes[i].next].previous, i);
    EXPECT_EQ(nodes[nodes[i].previous].next, i);
    EXPECT_EQ(nodes[nodes[i].next].loop, nodes[i].loop);
    EXPECT_EQ(nodes[i].laneMode, LaneMode::Right);
    // Cars drive on the road or through an intersection, never onto curbs.
    EXPECT_TRUE(IsOnRoad(city(), nodes[i].position)) << "node " << i;
    const glm::vec3 d = nodes[nodes[i].next].position - nodes[i].position;
    EXPECT_LE(std::hypot(d.x, d.z), city().tuning.nodeSpacing + 1e-3f);
    for (int b : nodes[i].branches) {
      ASSERT_GE(b, 0);
      ASSERT_LT(b, n);
      // Next stays within its loop, as checked above, so a branch is the link that takes a car to
      // another one.
      EXPECT_NE(nodes[b].loop, nodes[i].loop);
    }
    loopsSeen.insert(nodes[i].loop);
  }
  EXPECT_EQ(static_cast<int>(loopsSeen.size()), city().loopCount);
  // Walking next from the first node of each loop comes back to it, having
  // visited every node of that loop.
  std::vector<int> loopSize(city().loopCount, 0);
  // The loop number is used as an index, so loops must be numbered from 0 to loopCount - 1.
  for (const auto& node : nodes) ++loopSize[node.loop];
  std::set<int> started;
  for (int i = 0; i < n; ++i) {
    // The insert fails for a loop already walked, so each loop is walked once, from its
    // lowest-numbered node.
    if (!started.insert(nodes[i].loop).second) continue;
    int at = i, steps = 0;
    // The limit on steps ends a walk that never returns to i. Because the links undo each other,
    // no node is met twice on the way round, so a step count equal to the loop's size means every
    // node of it was visited.
    do {
      at = nodes[at].next;
      ++steps;
    } while (at != i && steps <= n);
    EXPECT_EQ(steps, loopSize[nodes[i].loop]);
  }
}

TEST_P(CityTest, TrafficOnEachRoadDrivesOnTheRightInOppositeDirections) {
  // Each road carries two lanes, one each way, each on the right of its
  // own traffic.
  for (const auto& node : city().nodes) {
    const auto& next = city().nodes[node.next];
    const glm::vec3 d = next.position - node.position;
    // The direction of travel turned a quarter to the right, seen with z ahead and x to the right:
    // driving along (0,0,1) gives (1,0,0), so that node must have a larger x than its road's
    // centre. Only the sign of the dot product counts, so nothing is normalized.
    const glm::vec3 right{d.z, 0, -d.x};
    const glm::vec3 fromCentre = node.position - node.roadCentre;
    EXPECT_GT(right.x * fromCentre.x + right.z * fromCentre.z, 0.0f);
  }
}

TEST_P(CityTest, EveryRoadCarriesTrafficBothWaysAndBranchesGoStraightOn) {
  const auto& c = city();
  for (size_t r = 0; r < c.roads.size(); ++r) {
    const Road& road = c.roads[r];
    bool forward = false, backward = false;
    for (const auto& n : c.nodes) {
      // Nodes on the road's very edge are left out, so one on the line between a road and its
      // intersection is not required to run straight.
      if (!road.area.Shrunk(0.01f).Contains(n.position)) continue;
      const glm::vec3 d = c.nodes[n.next].position - n.position;
      // The sign along the road's axis picks which of the two flags is set.
      const float along = road.alongZ ? d.z : d.x;
      (along > 0 ? forward : backward) = true;
      EXPECT_NEAR(road.alongZ ? d.x : d.z, 0.0f, 1e-3f);  // lanes run straight along the road
    }
    EXPECT_TRUE(forward && backward) << "road " << r;
  }
  int branches = 0;
  for (const auto& n : c.nodes) {
    // The direction a car arrives in, against which every branch is measured.
    const glm::vec3 in = n.position - c.nodes[n.previous].position;
    for (int b : n.branches) {
      const glm::vec3 on = c.nodes[b].position - n.position;
      // A zero cross product means the same line and a positive dot product the same way. Arriving
      // by (0,0,5) and leaving by (0,0,10) gives 0 and 50, while a turn onto (10,0,0) gives -50
      // and 0 and fails both.
      EXPECT_NEAR(in.x * on.z - in.z * on.x, 0.0f, 1e-2f);  // same line
      EXPECT_GT(in.x * on.x + in.z * on.z, 0.0f);          // same way
      // Across the intersection, no further.
      EXPECT_LE(std::hypot(on.x, on.z), c.tuning.RoadWidth());
      EXPECT_TRUE(IsOnRoad(c, (n.position + c.nodes[b].position) * 0.5f));
      ++branches;
    }
  }
  const int bx = c.tuning.blocksX, bz = c.tuning.blocksZ;
  // Two branches for each road piece with a block on both sides: (bx - 1) * bz pieces along z and
  // bx * (bz - 1) along x. For 10 by 9 blocks that is 2 * 81 + 2 * 80 = 322.
  EXPECT_EQ(branches, 2 * (bx - 1) * bz + 2 * bx * (bz - 1));
}

TEST_P(CityTest, BuildingsStayOffRoadsSidewalksWaterAndEachOther) {
  const auto& c = city();
  ASSERT_GT(c.buildings.size(), 100u);
  for (size_t i = 0; i < c.buildings.size(); ++i) {
    const Building& b = c.buildings[i];
    EXPECT_TRUE(b.footprint.Valid());
    EXPECT_EQ(b.tag, "building");
    EXPECT_TRUE(b.layer == 12 || b.layer == 23);
    for (const auto& r : c.roads) EXPECT_FALSE(b.footprint.Overlaps(r.area)) << "building " << i;
    for (const auto& r : c.intersections) EXPECT_FALSE(b.footprint.Overlaps(r.area)) << "building " << i;
    for (const auto& s : c.sidewalks) EXPECT_FALSE(b.footprint.Overlaps(s)) << "building " << i;
    for (const auto& w : c.water) EXPECT_FALSE(b.footprint.Overlaps(w.area)) << "building " << i;
    for (const auto& p : c.parks) EXPECT_FALSE(b.footprint.Overlaps(p.area)) << "building " << i;
    // Starting at i + 1 tests each pair once and never a building against itself.
    for (size_t j = i + 1; j < c.buildings.size(); ++j)
      EXPECT_FALSE(b.footprint.Overlaps(c.buildings[j].footprint)) << i << " and " << j;
  }
}

TEST_P(CityTest, HeightsVaryAndUseBothLayers) {
  float lo = 1e9f, hi = 0;
  std::set<int> layers;
  for (const auto& b : city().buildings) {
    // Recorded before the skip below, so the buildings of the places count toward the layers too.
    layers.insert(b.layer);
    if (b.place >= 0) continue;  // the places have their own sizes
    lo = std::min(lo, b.height);
    hi = std::max(hi, b.height);
  }
  EXPECT_GE(lo, city().tuning.heightMin - 1e-3f);
  // The tallest has to be more than four times the lowest: with a lowest of 8 it must pass 32.
  EXPECT_GT(hi, lo * 4);
  EXPECT_EQ(layers, (std::set<int>{12, 23}));
}

TEST_P(CityTest, HeroStartsOnASidewalkOutsideEveryBuilding) {
  EXPECT_TRUE(IsOnSidewalk(city(), city().heroStart));
  EXPECT_FALSE(IsInBuilding(city(), city().heroStart));
  EXPECT_FALSE(IsOnRoad(city(), city().heroStart));
  EXPECT_FALSE(IsInWater(city(), city().heroStart));
}

TEST_P(CityTest, EverySpecialPlaceOnceWithItsEntranceOnASidewalk) {
  const auto& c = city();
  ASSERT_EQ(c.places.size(), static_cast<size_t>(kPlaceKindCount));
  std::set<PlaceKind> kinds;
  for (const auto& p : c.places) {
    // A kind seen before makes the insert fail. Together with the count above, this means that no
    // kind is missing either.
    EXPECT_TRUE(kinds.insert(p.kind).second) << p.name << " twice";
    EXPECT_TRUE(IsOnSidewalk(c, p.entrance)) << p.name;
    EXPECT_FALSE(IsInBuilding(c, p.entrance)) << p.name;
    ASSERT_GE(p.building, 0);
    const Building& b = c.buildings[p.building];
    // Place and building refer to each other by index, and following both must lead back to the
    // same kind.
    EXPECT_EQ(c.places[b.place].kind, p.kind);
    // The door is on the building's outline, the way out leads to the entrance.
    const Rect& f = b.footprint;
    EXPECT_TRUE(f.Contains(p.door)) << p.name;
    // Inside the footprint but outside the same footprint drawn in by a centimetre leaves only the
    // outline.
    EXPECT_FALSE(f.Shrunk(0.01f).Contains(p.door)) << p.name;
    // Degrees to radians. A facing of 0 looks along z and 90 along x, so at 90 the entrance lies
    // half a sidewalk's width from the door in x and level with it in z.
    const float rad = p.facing / 57.29577951308232f;
    const glm::vec3 out = p.entrance - p.door;
    EXPECT_NEAR(out.x, std::sin(rad) * c.tuning.sidewalkWidth * 0.5f, 1e-3f) << p.name;
    EXPECT_NEAR(out.z, std::cos(rad) * c.tuning.sidewalkWidth * 0.5f, 1e-3f) << p.name;
    EXPECT_TRUE(f.Contains(p.interior.Centre())) << p.name;
  }
  EXPECT_TRUE(c.Place(PlaceKind::House)->hasInterior);
}

TEST_P(CityTest, LakeHasShallowWaterAroundDeepWaterInAPark) {
  const auto& c = city();
  const WaterVolume* shallow = nullptr;
  const WaterVolume* deep = nullptr;
  // Whatever is not tagged "pool" lands in shallow, which is why its tag is checked afterwards.
  for (const auto& w : c.water) (w.tag == "pool" ? deep : shallow) = &w;
  ASSERT_TRUE(shallow && deep);
  EXPECT_EQ(shallow->tag, "water");
  EXPECT_LT(deep->bottomY, shallow->bottomY);
  const glm::vec3 middle = deep->area.Centre();
  // WaterAt answers with a pointer into the layout's own list, so addresses are compared. In the
  // middle of the lake the deep volume has to be the answer.
  EXPECT_EQ(WaterAt(c, middle), deep);
  const glm::vec3 wading{shallow->area.minX + 1, 0, middle.z};
  EXPECT_EQ(WaterAt(c, wading), shallow);
  EXPECT_FALSE(IsOnRoad(c, middle));
  EXPECT_EQ(c.blocks[BlockAt(c, middle)].park >= 0, true);
}

TEST_P(CityTest, PropsRampsAndVehiclesAreWhereTheyBelong) {
  const auto& c = city();
  ASSERT_GE(c.ramps.size(), 3u);
  for (const auto& r : c.ramps) {
    EXPECT_FALSE(IsOnRoad(c, r.position));
    EXPECT_FALSE(IsInBuilding(c, r.position));
    EXPECT_FALSE(IsInWater(c, r.position));
  }
  std::set<PropKind> kinds;
  for (const auto& p : c.props) {
    kinds.insert(p.kind);
    EXPECT_FALSE(IsOnRoad(c, p.position));
    EXPECT_FALSE(IsInBuilding(c, p.position));
    EXPECT_FALSE(IsInWater(c, p.position));
  }
  EXPECT_EQ(kinds.size(), 4u);
  int traffic = 0;
  for (const auto& v : c.vehicles) {
    // Cars on show stand inside their building, so they leave before the node and road checks.
    if (v.kind == VehicleSpawnKind::Showroom) {
      EXPECT_TRUE(c.buildings[c.Place(PlaceKind::Showroom)->building].footprint.Contains(v.position));
      continue;
    }
    ASSERT_GE(v.node, 0);
    if (v.kind == VehicleSpawnKind::Parked) {
      // At the kerb beside its lane, on the sidewalk, clear of the hero.
      EXPECT_TRUE(IsOnSidewalk(c, v.position));
      EXPECT_FALSE(IsOnRoad(c, v.position));
      EXPECT_FALSE(IsInBuilding(c, v.position));
      EXPECT_LT(std::hypot(v.position.x - c.nodes[v.node].position.x, v.position.z - c.nodes[v.node].position.z), 25.f);
      EXPECT_GT(std::hypot(v.position.x - c.heroStart.x, v.position.z - c.heroStart.z), 3.f);
      continue;
    }
    // Traffic starts exactly on its node, with no offset, so the positions compare equal without a
    // tolerance.
    EXPECT_EQ(v.position, c.nodes[v.node].position);
    EXPECT_TRUE(IsOnRoad(c, v.position));
    traffic += v.kind == VehicleSpawnKind::Traffic;
  }
  EXPECT_GE(traffic, 4);
  EXPECT_TRUE(c.bounds.Contains(c.heroStart));
}

// A car standing on a lane holds up the traffic behind it for good (the AI
// does not overtake), so nothing parked or on show is within a lane's width
// of any lane's centre line.
TEST_P(CityTest, ParkedCarsStandClearOfTheLanes) {
  const auto& c = city();
  int parked = 0;
  for (const auto& v : c.vehicles) {
    if (v.kind == VehicleSpawnKind::Traffic) continue;
    parked += v.kind == VehicleSpawnKind::Parked;
    const glm::vec2 p{v.position.x, v.position.z};
    for (const PathNode& n : c.nodes) {
      const glm::vec2 a{n.position.x, n.position.z};
      const glm::vec2 b{c.nodes[n.next].position.x, c.nodes[n.next].position.z};
      const glm::vec2 ab = b - a;
      // How far along the lane piece from a to b the point nearest to p lies. With a (0,0), b
      // (10,0) and p (4,3), t is 40 / 100 = 0.4 and the distance 3. For p (12,3), t is 1.2 and is
      // held at 1, so the distance is taken to b. The lower limit on the divisor avoids dividing
      // by zero when two nodes coincide.
      const float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.f, 1.f);
      EXPECT_GE(glm::length(p - (a + ab * t)), c.tuning.laneWidth)
          << "spawn at " << v.position.x << "," << v.position.z << " by the lane from node " << (&n - c.nodes.data());
    }
  }
  // Without a parked car the loop above would have proved little, so at least one is required.
  EXPECT_GE(parked, 1);
}

TEST_P(CityTest, QueriesAgreeWithTheLayout) {
  const auto& c = city();
  // Block numbers are positions in the list, so reordering blocks without changing the lookup
  // fails here.
  for (size_t i = 0; i < c.blocks.size(); ++i) {
    EXPECT_EQ(BlockAt(c, c.blocks[i].area.Centre()), static_cast<int>(i));
  }
  EXPECT_EQ(BlockAt(c, c.intersections[0].area.Centre()), -1);
  EXPECT_TRUE(IsOnRoad(c, c.roads[3].area.Centre()));
  EXPECT_FALSE(IsOnSidewalk(c, c.roads[3].area.Centre()));
  const Building& b = c.buildings.back();
  EXPECT_TRUE(IsInBuilding(c, b.footprint.Centre()));
  const PathNode& n = c.nodes[17];
  // Five metres up and a little aside, so the query has to find the nearest node and not an exact
  // match.
  EXPECT_EQ(NearestRoadNode(c, n.position + glm::vec3(0.2f, 5, -0.2f)), 17);
}

INSTANTIATE_TEST_SUITE_P(Seeds, CityTest, ::testing::Values(1u, 7u, 2026u, 0xC17Bu));

}  // namespace
}  // namespace content
