// A street tree beside the follow camera's rest: the trunk stops cars and
// people, but the crown spreads round it at the camera's height, and the
// lens used to come to rest among the leaves.
#include <gtest/gtest.h>

#include "content/city/CityBuild.h"
#include "content/city/CityBuildKit.h"
#include "content/city/CityLayout.h"
#include "content/prefabs/PlayerCameraRig.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "game/core/GlobalConstant.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::vec3;

// The leaves Mesh::Tree draws: a ball of 1 m (1.1 tall) at 2.2 m and one of
// 0.7 m above it, in the tree's own frame.
bool AmongTheLeaves(vec3 p, vec3 tree) {
  const vec3 d = p - tree - vec3(0, 2.2f, 0);
  return glm::length(vec3(d.x, d.y / 1.1f, d.z)) < 1.0f || glm::length(p - tree - vec3(0.3f, 3.0f, 0.1f)) < 0.7f;
}

class TreeCrownTest : public testing_support::SceneFixture {
 protected:
  void Build(vec3 treeAt) {
    GlobalConstant::Reset();
    layout.props = {{content::PropKind::Tree, treeAt, 0.f}};
    options.renderers = false;
    LoadScene([this](engine::Scene& s) {
      content::citybuild::Kit kit{s, layout, options, content::citybuild::MakeCityMeshes(layout.tuning)};
      content::citybuild::BuildRampsAndProps(kit, nullptr, built);
      engine::SceneObject& hero = s.CreateObject("Hero");
      hero.SetTag("Player");
      hero.SetLayer(15);
      auto& capsule = hero.AddComponent<engine::CapsuleCollider>();
      capsule.center = {0, 0.9f, 0};
      capsule.radius = 0.35f;
      capsule.height = 1.8f;
      hero_ = &hero;
      camera_ = content::BuildPlayerCameraRig(s, content::PlayerCameraRestPosition(vec3(0), 0.f), 0.f).camera;
    });
  }

  content::CityLayout layout;
  content::CityBuildOptions options;
  content::BuiltCity built;
  engine::SceneObject* hero_ = nullptr;
  engine::SceneObject* camera_ = nullptr;
};

TEST_F(TreeCrownTest, TheLensStopsOutsideTheLeavesAndNothingElseMeetsThem) {
  // Half a metre beside the camera's line of sight: the trunk's box misses
  // that line, the leaves hold the resting lens.
  const vec3 rest = content::PlayerCameraRestPosition(vec3(0), 0.f);
  const vec3 tree(rest.x + 0.5f, 0.f, rest.z);
  Build(tree);
  ASSERT_TRUE(AmongTheLeaves(rest, tree));
  Step(120);
  EXPECT_FALSE(AmongTheLeaves(camera_->transform().position(), tree)) << "lens at z " << camera_->transform().position().z;
  EXPECT_GT(camera_->transform().position().z, rest.z) << "pulled in toward the hero";

  // The crown is the camera's alone: a shot or a sensor through the leaves
  // (every layer but the camera's own) meets nothing there.
  engine::RaycastHit hit;
  const vec3 from = tree + vec3(-3, 2.2f, 0.6f);
  EXPECT_FALSE(engine::Physics::Raycast(from, vec3(1, 0, 0), hit, 6.f, ~((1u << 2) | (1u << content::kCameraOnlyLayer))));
  EXPECT_TRUE(engine::Physics::Raycast(from, vec3(1, 0, 0), hit, 6.f, content::kCameraLineOfSightMask));
}

}  // namespace
