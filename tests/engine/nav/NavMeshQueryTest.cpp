// The mesh's shape and queries, built from raw triangles.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/nav/NavMeshBuilder.h"

using engine::NavInputGeometry;
using engine::NavMeshBuilder;
using engine::NavMeshHit;
using engine::vec3;
namespace NavAreas = engine::NavAreas;

namespace {

// A 40 x 40 street (area 0) beside a 10 x 40 park (area 1), with a building
// standing on the street and a walkable-marked deck nobody can climb onto.
NavInputGeometry Block() {
  NavInputGeometry g;
  g.AddQuad(vec3(0, 0, 0), vec3(40, 0, 40), 0);
  g.AddQuad(vec3(40, 0, 0), vec3(50, 0, 40), 1);
  g.AddBox(vec3(10, 0, 10), vec3(20, 6, 20), -1);  // building: roof and sealed floor
  g.AddBox(vec3(28, 0, 28), vec3(36, 3, 36), 0);   // deck: walkable top, 3 m up
  return g;
}

engine::NavBuildSettings SmallTiles() {
  engine::NavBuildSettings s;
  s.tileSize = 32;  // several tiles, so seams get crossed
  return s;
}

TEST(NavMeshQuery, SamplePositionFindsTheNearestPointWithinRange) {
  engine::NavBuildReport report;
  auto mesh = NavMeshBuilder::Build(Block(), SmallTiles(), &report);
  ASSERT_TRUE(mesh);
  EXPECT_GT(mesh->tileCount(), 4);

  struct Case {
    const char* what;
    vec3 point;
    float maxDistance;
    int mask;
    bool hit;
    vec3 expect;  // checked on a hit, to 0.35 m; edges sit a radius and a cell or two in
  } cases[] = {
      {"just above the street", vec3(5, 0.5f, 5), 1.f, NavAreas::kAllAreas, true, vec3(5, 0, 5)},
      {"far above the street", vec3(5, 3.f, 5), 1.f, NavAreas::kAllAreas, false, {}},
      {"beyond the edge, short reach", vec3(5, 0, -3), 1.f, NavAreas::kAllAreas, false, {}},
      {"beyond the edge, long reach", vec3(5, 0, -3), 5.f, NavAreas::kAllAreas, true, vec3(5, 0, 0.7f)},
      {"park, every area", vec3(45, 0.2f, 20), 1.f, NavAreas::kAllAreas, true, vec3(45, 0, 20)},
      {"park, street only", vec3(45, 0.2f, 20), 1.f, NavAreas::Mask(0), false, {}},
      {"street, street only", vec3(30, 0.2f, 5), 1.f, NavAreas::Mask(0), true, vec3(30, 0, 5)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NavMeshHit hit;
    EXPECT_EQ(mesh->SamplePosition(c.point, c.maxDistance, c.mask, hit), c.hit);
    EXPECT_EQ(hit.hit, c.hit);
    if (!c.hit) continue;
    EXPECT_NEAR(hit.position.x, c.expect.x, 0.35f);
    EXPECT_NEAR(hit.position.y, c.expect.y, 0.35f);
    EXPECT_NEAR(hit.position.z, c.expect.z, 0.35f);
    EXPECT_LE(hit.distance, c.maxDistance);
    EXPECT_NEAR(hit.distance, glm::distance(c.point, hit.position), 1e-3f);
  }
  NavMeshHit park;
  ASSERT_TRUE(mesh->SamplePosition(vec3(45, 0, 20), 1.f, NavAreas::kAllAreas, park));
  EXPECT_EQ(park.mask, NavAreas::Mask(1));
}

TEST(NavMeshQuery, RoofsSealedFloorsAndUnreachableDecksAreNotWalkable) {
  engine::NavBuildReport report;
  auto mesh = NavMeshBuilder::Build(Block(), SmallTiles(), &report);
  ASSERT_TRUE(mesh);
  NavMeshHit hit;
  EXPECT_FALSE(mesh->SamplePosition(vec3(15, 6.2f, 15), 1.f, NavAreas::kAllAreas, hit)) << "the roof";
  EXPECT_FALSE(mesh->SamplePosition(vec3(15, 0.2f, 15), 1.f, NavAreas::kAllAreas, hit)) << "inside the building";
  EXPECT_FALSE(mesh->SamplePosition(vec3(32, 3.2f, 32), 1.f, NavAreas::kAllAreas, hit)) << "the deck";
  EXPECT_GT(report.islandPolygonsCut, 0);
  // The sealed floor and the deck were walkable surfaces Recast found; the
  // cut took them out, leaving about street + park - the two footprints.
  EXPECT_LT(mesh->walkableArea(), 40.f * 40 + 10 * 40 - 100 - 64 + 1);
  EXPECT_GT(mesh->walkableArea(), 0.8f * (40.f * 40 + 10 * 40 - 100 - 64));

  // Keeping big islands brings back the deck (8 x 8 less the margin) and the
  // sealed floor: Recast did see them as floor; the cut is what removes them.
  engine::NavBuildSettings keep = SmallTiles();
  keep.keepIslandArea = 20.f;
  auto kept = NavMeshBuilder::Build(Block(), keep);
  ASSERT_TRUE(kept);
  EXPECT_TRUE(kept->SamplePosition(vec3(32, 3.2f, 32), 1.f, NavAreas::kAllAreas, hit));
  EXPECT_TRUE(kept->SamplePosition(vec3(15, 0.2f, 15), 1.f, NavAreas::kAllAreas, hit));
  EXPECT_FALSE(kept->SamplePosition(vec3(15, 6.2f, 15), 1.f, NavAreas::kAllAreas, hit)) << "a roof never is";
}

TEST(NavMeshQuery, PathsGoAroundBuildingsAndRandomPointsStayReachable) {
  auto mesh = NavMeshBuilder::Build(Block(), SmallTiles());
  ASSERT_TRUE(mesh);
  std::vector<vec3> corners;
  ASSERT_TRUE(mesh->CalculatePath(vec3(5, 0, 15), vec3(25, 0, 15), corners));
  ASSERT_GE(corners.size(), 3u) << "a straight line would cross the building";
  float length = 0;
  for (size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
  EXPECT_GT(length, 21.f);
  EXPECT_NEAR(corners.back().x, 25.f, 0.1f);

  engine::Random::Seed(7);
  const vec3 center(5, 0, 5);
  for (int i = 0; i < 50; ++i) {
    vec3 p;
    ASSERT_TRUE(mesh->RandomPointAround(center, 12.f, p));
    EXPECT_LE(glm::length(engine::vec2(p.x - center.x, p.z - center.z)), 12.f + 1e-3f);
    NavMeshHit hit;
    EXPECT_TRUE(mesh->SamplePosition(p, 0.1f, NavAreas::kAllAreas, hit));
    EXPECT_FALSE(p.x > 10 && p.x < 20 && p.z > 10 && p.z < 20) << "inside the building";
  }
  vec3 p;
  EXPECT_FALSE(mesh->RandomPointAround(vec3(200, 0, 200), 5.f, p)) << "off the mesh";
}

TEST(NavMeshQuery, NothingWalkableBuildsNothing) {
  NavInputGeometry g;
  g.AddBox(vec3(0, 0, 0), vec3(10, 5, 10), -1);
  EXPECT_EQ(NavMeshBuilder::Build(g), nullptr);
  EXPECT_EQ(NavMeshBuilder::Build(NavInputGeometry{}), nullptr);
}

}  // namespace
