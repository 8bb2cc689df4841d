/*
 * Builds a camera and a gun in code, feeds a short key press, then steps time and looks the bullet
 * up by name to check its birth, path and removal.
 */
#include "game/player/ShootingController.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "tests/support/SceneFixture.h"

namespace {

class ShootingControllerTest : public testing_support::SceneFixture {};

// F sends one bullet from the main camera along its view at `speed`; it is
// gone two seconds later.
TEST_F(ShootingControllerTest, FSpawnsABulletAlongTheCameraThatDiesInTwoSeconds) {
  LoadScene([](engine::Scene& s) {
    auto& cam = s.CreateObject("Camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<engine::render::Camera>();
    cam.transform().SetPosition(engine::vec3(0, 5, 0));
    cam.transform().SetEulerAngles(engine::vec3(0, 90, 0));  // looking along +x
    auto& gun = s.CreateObject("Test Gun").AddComponent<ShootingController>();
    gun.speed = 20;
    gun.bullet = Prefab("Bullet", [](engine::Scene& sc) -> engine::SceneObject& {
      auto& b = sc.CreateObject("Bullet");
      b.AddComponent<engine::SphereCollider>().radius = 0.05f;
      b.AddComponent<engine::RigidBody>().useGravity = false;
      return b;
    });
  });
  Step(1);
  // The prefab must not be found under this name before the key press, or the later lookups would
  // prove nothing.
  EXPECT_EQ(scene().Find("Bullet"), nullptr);
  PlayInput("0 down F\n0.05 up F\n");
  StepSeconds(0.5f);
  engine::SceneObject* bullet = scene().Find("Bullet");
  ASSERT_NE(bullet, nullptr);
  // At 20 units a second, half a second covers about 10 units, so 5 leaves room for frame timing.
  EXPECT_GT(bullet->transform().position().x, 5.f);
  EXPECT_NEAR(bullet->transform().position().z, 0.f, 0.01f);
  // Brings the total to 2.1 s after the input starts, just past the two-second life.
  StepSeconds(1.6f);
  EXPECT_EQ(scene().Find("Bullet"), nullptr);
}

}  // namespace
