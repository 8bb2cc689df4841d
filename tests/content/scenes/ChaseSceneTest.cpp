// The chase levels on their real map: each starts in a lane with open road
// ahead (nothing solid for a block), its finish gate armed alone, and the
// guidance arrow over the car aimed at that gate.
#include <gtest/gtest.h>

#include <string>

#include "content/SceneRegistry.h"
#include "content/scenes/ModeScenes.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "game/core/GameController.h"
#include "game/core/GlobalConstant.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::vec3;

class ChaseSceneTest : public testing_support::SceneFixture {};

TEST_F(ChaseSceneTest, EveryLevelFacesOpenRoadWithItsGateArmedAndTheArrowOnIt) {
  content::RegisterScenes(engine().scenes());
  for (int level = 0; level < content::kChaseLevels; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    GlobalConstant::Reset();
    GlobalConstant::Mode = GameMode::Chase;
    GlobalConstant::currentLevel = level;
    ASSERT_TRUE(engine().scenes().LoadNow("Chasing"));
    Step(3);
    GameController* gc = GameController::Instance.get();
    ASSERT_TRUE(gc && gc->MainPlayer);
    const engine::Transform& car = gc->MainPlayer->transform();

    // A block of road ahead, at bumper height (the car starts just over
    // the road): no wall, no building, no barrier.
    const vec3 from = car.position() + vec3(0, 0.2f, 0) + car.forward() * 3.f;
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(from, car.forward(), 60.f))
      if (hit.collider && !hit.collider->isTrigger() && !hit.rigidbody)
        ADD_FAILURE() << hit.collider->object().name() << " " << hit.distance << " m ahead";

    const auto& gates = gc->chaseModeHandler.finisedPoint;
    for (size_t i = 0; i < gates.size(); ++i)
      EXPECT_EQ(gates[i]->activeSelf(), int(i) == level) << "gate " << i;

    engine::SceneObject* arrow = scene().Find("Guide Arrow");
    ASSERT_TRUE(arrow);
    EXPECT_GT(arrow->transform().position().y, car.position().y + 2.f) << "rides over the car";
    vec3 toGate = gates[size_t(level)]->transform().position() - arrow->transform().position();
    EXPECT_GT(glm::dot(glm::normalize(toGate), arrow->transform().forward()), 0.99f);
  }
}

}  // namespace
