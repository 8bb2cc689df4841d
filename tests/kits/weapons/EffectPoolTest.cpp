/*
 * Checks that the pool hands out effect objects for a limited time, takes them back and reuses
 * them before building more. A counter in the prefab's build function tells a reused object from a
 * new one, while the pool's active and idle counts show where the objects are as time is stepped
 * forward.
 */
#include "kits/weapons/EffectPool.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "tests/support/SceneFixture.h"

namespace {

class EffectPoolTest : public testing_support::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    LoadScene([this](engine::Scene& s) { pool = &s.CreateObject("Pool").AddComponent<kits::EffectPool>(); });
    Step(1);
    // A prefab is a name, which the pool's counts are asked for by, and a function that builds one
    // instance.
    spark = {"spark", [this](engine::Scene& s) -> engine::SceneObject& {
               ++builds;
               return s.CreateObject("spark");
             }};
  }
  engine::SceneObject* Spawn(float life, engine::Transform* parent = nullptr) {
    return pool->Spawn(spark, {1, 2, 3}, engine::quat(1, 0, 0, 0), life, parent);
  }

  kits::EffectPool* pool = nullptr;
  kits::EffectPrefab spark;
  int builds = 0;
};

TEST_F(EffectPoolTest, ObjectsLiveTheirLifetimeThenAreReused) {
  ASSERT_EQ(kits::EffectPool::Instance(), pool);
  engine::SceneObject* a = Spawn(0.5f);
  engine::SceneObject* b = Spawn(1.0f);
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  EXPECT_EQ(pool->activeCount("spark"), 2);

  StepSeconds(0.4f);
  EXPECT_TRUE(a->activeSelf());
  // Both are now 0.6 s old: past a's 0.5 s, but short of b's 1.0 s.
  StepSeconds(0.2f);
  EXPECT_FALSE(a->activeSelf()) << "past its half second";
  EXPECT_TRUE(b->activeSelf());
  EXPECT_EQ(pool->idleCount("spark"), 1);

  engine::SceneObject* c = Spawn(0.5f);
  EXPECT_EQ(c, a) << "the idle instance comes back";
  EXPECT_TRUE(c->activeSelf());
  EXPECT_EQ(c->transform().position(), engine::vec3(1, 2, 3));
  // Three spawns so far but two builds, since c took over a.
  EXPECT_EQ(builds, 2);

  StepSeconds(1.0f);
  EXPECT_EQ(pool->activeCount("spark"), 0);
  EXPECT_EQ(pool->idleCount("spark"), 2);
  EXPECT_EQ(pool->builtCount("spark"), 2);
}

TEST_F(EffectPoolTest, ParentedEffectFollowsItsParentAndSurvivesItsRecycling) {
  auto& enemy = scene().CreateObject("Enemy");
  Step(1);
  engine::SceneObject* blood = Spawn(0.5f, &enemy.transform());
  EXPECT_EQ(&blood->transform().parent()->object(), &enemy);
  StepSeconds(0.6f);
  EXPECT_EQ(blood->transform().parent(), nullptr) << "taken off its parent";
  scene().Destroy(enemy);
  Step(1);
  EXPECT_EQ(Spawn(0.5f), blood);

  // An effect whose parent dies while it shows goes with it; the pool
  // builds a new one rather than handing out a dead object.
  auto& victim = scene().CreateObject("Victim");
  Step(1);
  // The first effect is still showing under the pool, so this one has to be built, the second
  // build in this test.
  Spawn(0.5f, &victim.transform());
  scene().Destroy(victim);
  StepSeconds(0.6f);
  EXPECT_EQ(pool->idleCount("spark"), 1) << "only the one that was under the pool";
  Spawn(0.1f);
  // No time passes between these two spawns, so the second cannot reuse the first.
  Spawn(0.1f);
  EXPECT_EQ(builds, 3) << "one reused, one new";
}

TEST_F(EffectPoolTest, EmptyPrefabSpawnsNothing) {
  EXPECT_EQ(pool->Spawn({}, {}, engine::quat(1, 0, 0, 0), 1.f), nullptr);
}

}  // namespace
