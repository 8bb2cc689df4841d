// The heavy chassis on a street built the way the city builds its own: thin
// road and intersection slabs end to end, raised sidewalks either side, wide
// grass slabs beyond. Trucks and vans once sat at full throttle and 0 km/h
// there, so the city's traffic could not use them.
#include <gtest/gtest.h>

#include "tests/kits/vehicles/VehicleFixture.h"

using namespace engine;
using kits::PathNode;
using kits::VehicleShape;
using vehicles_test::VehicleFixture;

namespace {

class HeavyChassisTest : public VehicleFixture {
 protected:
  static constexpr float kLane = 3.5f, kBlock = 64.f, kSlab = 0.3f, kCurb = 0.15f, kWalk = 4.f;
  std::vector<PathNode*> nodes;

  // A 600 m street along z: 7 m road slabs a block long, 7 m intersections
  // between them, sidewalks a curb up, grass to either side.
  static void Street(Scene& s) {
    const float road = 2 * kLane, pitch = kBlock + road;
    for (int i = -4; i < 4; ++i) {
      const float z0 = i * pitch;
      Box(s, "Intersection", {0, -kSlab / 2, z0 + road / 2}, {road, kSlab, road}).object().SetTag("ground");
      auto& r = s.CreateObject("Road");
      r.SetTag("ground");
      r.transform().SetPosition({0, 0, z0 + road + kBlock / 2});
      auto& b = r.AddComponent<BoxCollider>();
      b.size = {road, kSlab, kBlock};
      b.center = {0, -kSlab / 2, 0};
    }
    for (float side : {-1.f, 1.f}) {
      const float x = side * (kLane + kWalk / 2);
      Box(s, "Sidewalk", {x, kCurb - kSlab / 2 - kCurb / 2, 0}, {kWalk, kSlab + kCurb, 8 * pitch})
          .object()
          .SetTag("ground");
      Box(s, "Grass", {side * (kLane + kWalk + 150.f), -kSlab / 2, 0}, {300.f, kSlab, 8 * pitch})
          .object()
          .SetTag("ground");
    }
  }

  void Lane(Scene& s) {
    nodes.clear();
    for (int i = 0; i < 30; ++i) {
      auto& o = s.CreateObject("node");
      o.transform().SetPosition({kLane / 2, 0, -250.f + i * 16.f});
      nodes.push_back(&o.AddComponent<PathNode>());
    }
    for (size_t i = 0; i + 1 < nodes.size(); ++i) PathNode::Link(*nodes[i], *nodes[i + 1]);
  }
};

TEST_F(HeavyChassisTest, TrucksAndVansPullAwayOnTheCityStreet) {
  for (VehicleShape shape : {VehicleShape::Truck, VehicleShape::Van, VehicleShape::Sedan}) {
    SCOPED_TRACE(static_cast<int>(shape));
    kits::VehicleParts pedalled, driven;
    LoadScene([&](Scene& s) {
      Street(s);
      Lane(s);
      // One on the throttle by hand, in the other lane...
      pedalled = Manual(s, shape, {-kLane / 2, 0, -240.f});
      // ...one on the traffic AI in its lane, as city traffic is spawned.
      kits::VehicleRecipe r;
      r.shape = shape;
      r.status = kits::VehicleStatus::AI;
      driven = kits::BuildVehicle(s, r);
      driven.ai->laneMode = kits::LaneMode::Centre;
      driven.ai->cruiseSpeedKmh = 40.f;
      driven.ai->PlaceOnPath(*nodes[1]);
    });
    pedalled.drive->throttle = 1.f;
    float topPedalled = 0.f, topDriven = 0.f;
    for (int i = 0; i < 60 * 6; ++i) {
      Step();
      topPedalled = std::max(topPedalled, pedalled.drive->speed());
      topDriven = std::max(topDriven, driven.drive->speed());
    }
    EXPECT_GE(topPedalled, 30.f) << "full throttle reaches 30 km/h within 6 s";
    EXPECT_GE(topDriven, 30.f) << "the traffic AI gets it up to 30 km/h within 6 s";
    EXPECT_EQ(driven.drive->groundedWheels(), 4);
    EXPECT_GT(driven.root->transform().up().y, 0.95f);
  }
}

}  // namespace
