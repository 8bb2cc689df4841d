// The shooting range is seen from behind the shooter: the hero's follow
// camera has the view, turned to the level's heading, with the hero and the
// level's targets ahead of it.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "content/SceneRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "game/core/GameController.h"
#include "game/core/GlobalConstant.h"
#include "kits/vehicles/VehicleCamera.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::vec3;

class OpenShootingSceneTest : public testing_support::SceneFixture {};

// Within the camera's view cone (a margin inside the vertical field of view).
bool InView(const engine::render::Camera& cam, const vec3& point) {
  const vec3 from = cam.transform().position();
  const vec3 to = glm::normalize(point - from);
  const float cosHalf = std::cos(glm::radians(cam.fieldOfView * 0.5f));
  return glm::dot(cam.transform().forward(), to) > cosHalf;
}

TEST_F(OpenShootingSceneTest, TheMainCameraFramesTheHeroAndTargetsAtEveryHeading) {
  content::RegisterScenes(engine().scenes());
  // Headings 0, 45, 180 and -90 of the level table.
  for (int level : {0, 2, 4, 6}) {
    SCOPED_TRACE(level);
    GlobalConstant::Reset();
    GlobalConstant::Mode = GameMode::Shooting;
    GlobalConstant::currentLevel = level;
    ASSERT_TRUE(engine().scenes().LoadNow("OpenShooting"));
    StepSeconds(3.f);
    GameController* gc = GameController::Instance.get();
    ASSERT_TRUE(gc);

    engine::render::Camera* cam = engine::render::Camera::main();
    ASSERT_TRUE(cam);
    // The car camera has nothing to follow on foot.
    ASSERT_TRUE(gc->vehicleCamera);
    EXPECT_FALSE(gc->vehicleCamera->enabled());
    EXPECT_NE(&cam->object(), gc->camera.get());

    std::vector<engine::SceneObject*> heroes = scene().FindGameObjectsWithTag("Player");
    ASSERT_EQ(heroes.size(), 1u);
    const vec3 hero = heroes[0]->transform().position() + vec3(0, 1, 0);
    EXPECT_TRUE(InView(*cam, hero));
    // Behind the hero, not on top of or past him.
    const float distance = glm::distance(cam->transform().position(), hero);
    EXPECT_GT(distance, 1.5f);
    EXPECT_LT(distance, 12.f);

    ASSERT_LT(size_t(level), gc->shootingModeHandler.shootObject.size());
    engine::SceneObject& targets = *gc->shootingModeHandler.shootObject[size_t(level)];
    ASSERT_TRUE(targets.activeInHierarchy());
    for (engine::Transform* t : targets.transform().children())
      EXPECT_TRUE(InView(*cam, t->position())) << t->object().name();
  }
}

}  // namespace
