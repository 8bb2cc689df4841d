/*
 * Builds the road network's scene objects from a generated city and holds them against the layout
 * they came from. Node i of the network must mirror node i of the layout: links, position, lane
 * width, junction flag and branches, with indices turned into pointers. A second pass then walks
 * the built links alone, from each loop's start, to show that the loops close and together cover
 * the network.
 */
#include "content/city/RoadNetworkBuilder.h"

#include <set>

#include "content/city/CityGenerator.h"
#include "engine/core/SceneObject.h"
#include "kits/vehicles/PathNode.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::vec3;

class RoadNetworkBuilderTest : public testing_support::SceneFixture {};

TEST_F(RoadNetworkBuilderTest, CityNodesLinkBothWaysAndEveryLoopCloses) {
  const content::CityLayout city = content::GenerateCity(1234);
  ASSERT_FALSE(city.nodes.empty());
  content::RoadNetwork net;
  LoadScene([&](engine::Scene& s) { net = content::BuildRoadNetwork(s, city); });
  ASSERT_EQ(net.nodes.size(), city.nodes.size());
  ASSERT_EQ(net.loopStarts.size(), size_t(city.loopCount));

  for (size_t i = 0; i < city.nodes.size(); ++i) {
    const auto& src = city.nodes[i];
    kits::PathNode* n = net.nodes[i];
    ASSERT_TRUE(n->next) << i;
    ASSERT_TRUE(n->previous) << i;
    EXPECT_EQ(n->next.get(), net.nodes[size_t(src.next)]);
    EXPECT_EQ(n->next->previous.get(), n) << "node " << i << ": next does not point back";
    EXPECT_EQ(n->previous->next.get(), n);
    EXPECT_NEAR(glm::distance(n->transform().position(), src.position), 0.f, 1e-4f);
    EXPECT_FLOAT_EQ(n->laneWidth, src.laneWidth);
    EXPECT_EQ(n->isJunction, !src.branches.empty());
    ASSERT_EQ(net.branches[i].size(), src.branches.size());
    for (size_t b = 0; b < src.branches.size(); ++b)
      EXPECT_EQ(net.branches[i][b], net.nodes[size_t(src.branches[b])]);
    // Facing along the lane.
    const vec3 along = glm::normalize(n->next->transform().position() - n->transform().position());
    // Both vectors have length one, so the dot product is the cosine of the angle between them,
    // and 0.99 allows about 8 degrees.
    EXPECT_GT(glm::dot(n->transform().forward(), along), 0.99f);
  }

  // Walking next from each loop's start comes back to it, through nodes of
  // that loop only, and the loops share no node.
  std::set<kits::PathNode*> visited;
  // The visited set is kept across all loops, so a node reached from two starts fails at its
  // second insert.
  for (kits::PathNode* start : net.loopStarts) {
    kits::PathNode* n = start;
    size_t steps = 0;
    do {
      EXPECT_TRUE(visited.insert(n).second) << "a node in two loops";
      n = n->next.get();
      // Ends a walk that never gets back to its start.
      ASSERT_LE(++steps, net.nodes.size());
    } while (n != start);
  }
  EXPECT_EQ(visited.size(), net.nodes.size()) << "every node belongs to a loop";
}

}  // namespace
