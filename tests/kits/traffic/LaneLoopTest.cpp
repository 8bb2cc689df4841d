#include "kits/traffic/LaneLoop.h"

#include "engine/core/SceneObject.h"
#include "kits/vehicles/PathNode.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::vec3;

class LaneLoopTest : public testing_support::SceneFixture {};

TEST_F(LaneLoopTest, LaneLoopFromPointsIsClosedAndEvenlySplit) {
  std::vector<kits::PathNode*> loop, open;
  LoadScene([&](engine::Scene& s) {
    kits::LaneLoopSettings settings;
    settings.spacing = 10.f;
    settings.laneWidth = 4.f;
    loop = kits::BuildLaneLoop(s, kits::RectangleLoop(vec3(0), 40, 20), settings);
    settings.closed = false;
    open = kits::BuildLaneLoop(s, {vec3(0, 0, 0), vec3(0, 0, 25)}, settings);
  });
  // 40 m sides in 4 legs of 10, 20 m sides in 2: 12 nodes round.
  ASSERT_EQ(loop.size(), 12u);
  for (size_t i = 0; i < loop.size(); ++i) {
    kits::PathNode* n = loop[i];
    EXPECT_EQ(n->next.get(), loop[(i + 1) % loop.size()]);
    EXPECT_EQ(n->previous.get(), loop[(i + loop.size() - 1) % loop.size()]);
    EXPECT_FLOAT_EQ(n->laneWidth, 4.f);
    EXPECT_LE(glm::distance(n->transform().position(), n->next->transform().position()), 10.f + 1e-3f);
  }
  // Driving round, the centre stays on the right.
  for (kits::PathNode* n : loop) {
    const vec3 toCentre = -n->transform().position();
    EXPECT_GT(glm::dot(n->transform().right(), toCentre), 0.f);
  }
  // An open lane: 25 m in three pieces plus its end; no wrap-around.
  ASSERT_EQ(open.size(), 4u);
  EXPECT_FALSE(open.front()->previous);
  EXPECT_FALSE(open.back()->next);
  EXPECT_EQ(open.back()->previous.get(), open[2]);
}

}  // namespace
