// The proximity culling in small cities of boxes: what the sweep switches
// off, what a pass brings back and what it must leave alone.
#include "game/world/CullingObject.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameController.h"
#include "game/world/FollowsMainPlayer.h"
#include "game/world/SceneObjectController.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::vec3;
using engine::render::MeshRenderer;

class CullingObjectTest : public testing_support::SceneFixture {
 protected:
  // A drawn box with its own collider: the city's rule for culled meshes.
  MeshRenderer& Drawn(engine::Scene& s, const char* name, vec3 at, engine::SceneObject* parent, vec3 size = vec3(2)) {
    auto& box = Box(s, name, at, size);
    if (parent) box.transform().SetParent(&parent->transform());
    return box.object().AddComponent<MeshRenderer>(engine::render::Mesh::Box(size), engine::render::Material{});
  }
  // A gameplay controller whose open-world set-up makes `city` its world
  // root, the hero standing at the origin, and the culling on a follower.
  void City(engine::Scene& s) {
    city = &s.CreateObject("City");
    hero = &s.CreateObject("Hero");
    gc = &s.CreateObject("GameController").AddComponent<GameController>();
    gc->openWorldHandler.enviorment = *city;
    gc->player.push_back(*hero);
    auto& point = s.CreateObject("Culling Point");
    point.AddComponent<FollowsMainPlayer>();
    culling = &point.AddComponent<CullingObject>();
  }
  engine::SceneObject* city = nullptr;
  engine::SceneObject* hero = nullptr;
  GameController* gc = nullptr;
  CullingObject* culling = nullptr;
};

// The distance counts to the collider, not to the mesh's centre: a 2 m box
// whose near face is 99 m away comes on, one at 101 m stays off.
TEST_F(CullingObjectTest, SweepAfterThreeSecondsThenThePassLightsWhatIsInRange) {
  struct Case {
    const char* name;
    float nearFace;
    bool drawn;
  };
  const Case cases[] = {{"near face at 99 m", 99.f, true}, {"near face at 101 m", 101.f, false}};
  std::vector<MeshRenderer*> boxes;
  LoadScene([&](engine::Scene& s) {
    City(s);
    for (const Case& c : cases) boxes.push_back(&Drawn(s, c.name, vec3(c.nearFace + 1.f, 1, 0), city));
  });
  StepSeconds(2.9f);
  for (MeshRenderer* b : boxes) EXPECT_TRUE(b->enabled()) << "everything is drawn for the first seconds";
  StepSeconds(0.2f);
  ASSERT_TRUE(culling->started());
  for (size_t i = 0; i < boxes.size(); ++i) EXPECT_EQ(boxes[i]->enabled(), cases[i].drawn) << cases[i].name;
}

// A coin's model has no collider of its own (its pick-up trigger sits on the
// parent): it comes back by its own mesh's bounds, where the colliders alone
// would have left it dark for good.
TEST_F(CullingObjectTest, AMeshWithoutItsOwnColliderComesBackByItsBounds) {
  MeshRenderer *nearModel = nullptr, *farModel = nullptr;
  LoadScene([&](engine::Scene& s) {
    City(s);
    for (float x : {50.f, 300.f}) {
      auto& coin = Box(s, "Coin", vec3(x, 1, 0), vec3(1));
      coin.transform().SetParent(&city->transform());
      auto& model = s.CreateObject("Model");
      model.transform().SetParent(&coin.transform(), false);
      auto& r = model.AddComponent<MeshRenderer>(engine::render::Mesh::Box(vec3(1)), engine::render::Material{});
      (x < 100.f ? nearModel : farModel) = &r;
    }
  });
  StepSeconds(3.1f);
  ASSERT_TRUE(culling->started());
  EXPECT_TRUE(nearModel->enabled());
  EXPECT_FALSE(farModel->enabled());
  hero->transform().SetPosition(vec3(250, 0, 0));
  StepSeconds(0.25f);
  EXPECT_TRUE(farModel->enabled());
  EXPECT_EQ(culling->stillOff(), 0u);
}

TEST_F(CullingObjectTest, MovingAwayKeepsTheFirstAreaDrawnAndLightsTheNewOneWithinAPass) {
  MeshRenderer *first = nullptr, *second = nullptr;
  LoadScene([&](engine::Scene& s) {
    City(s);
    first = &Drawn(s, "Here", vec3(20, 1, 0), city);
    second = &Drawn(s, "There", vec3(500, 1, 0), city);
  });
  StepSeconds(3.1f);
  EXPECT_TRUE(first->enabled());
  EXPECT_FALSE(second->enabled());
  hero->transform().SetPosition(vec3(480, 0, 0));
  StepSeconds(0.25f);
  EXPECT_TRUE(second->enabled()) << "the next pass, 0.2 s on, lights the new street";
  EXPECT_TRUE(first->enabled()) << "drawing never goes off again";
  EXPECT_EQ(culling->stillOff(), 0u);
}

// Only what the sweep switched off comes back: a renderer the content keeps
// off stays off, and renderers outside the world root are never touched.
TEST_F(CullingObjectTest, LeavesRenderersItDidNotSwitchOffAsTheyAre) {
  MeshRenderer *hidden = nullptr, *outsideOn = nullptr, *outsideOff = nullptr, *farOutside = nullptr;
  LoadScene([&](engine::Scene& s) {
    City(s);
    hidden = &Drawn(s, "Hidden Sign", vec3(5, 1, 0), city);
    hidden->SetEnabled(false);
    outsideOn = &Drawn(s, "Car", vec3(6, 1, 0), nullptr);
    outsideOff = &Drawn(s, "Spare Wheel", vec3(7, 1, 0), nullptr);
    outsideOff->SetEnabled(false);
    farOutside = &Drawn(s, "Far Car", vec3(600, 1, 0), nullptr);
  });
  StepSeconds(3.5f);
  EXPECT_FALSE(hidden->enabled()) << "kept off by the content";
  EXPECT_TRUE(outsideOn->enabled());
  EXPECT_FALSE(outsideOff->enabled());
  EXPECT_TRUE(farOutside->enabled()) << "outside the root: never swept";
  EXPECT_EQ(culling->allSceneObject.size(), 1u) << "only the root's renderers are the culling's";
}

// The follower keeps the culling on the hero on foot, and in a car, where
// he rides in its seat, and on the car a mode hands the player.
TEST_F(CullingObjectTest, FollowsTheHeroOnFootAndInACar) {
  MeshRenderer *street = nullptr, *road = nullptr, *track = nullptr;
  engine::SceneObject* car = nullptr;
  LoadScene([&](engine::Scene& s) {
    City(s);
    street = &Drawn(s, "Street", vec3(300, 1, 0), city);
    road = &Drawn(s, "Road", vec3(0, 1, 600), city);
    track = &Drawn(s, "Track", vec3(-700, 1, 0), city);
    car = &s.CreateObject("Car");
    car->transform().SetPosition(vec3(250, 0, 0));
    s.CreateObject("Seat", &car->transform()).transform().SetLocalPosition(vec3(0.4f, 0.5f, 0));
  });
  StepSeconds(3.1f);
  EXPECT_FALSE(street->enabled());
  hero->transform().SetPosition(vec3(250, 0, 0));  // walks to the car
  StepSeconds(0.25f);
  EXPECT_TRUE(street->enabled()) << "on foot";
  hero->transform().SetParent(car->transform().Find("Seat"), false);
  hero->transform().SetLocalPosition(vec3(0));
  car->transform().SetPosition(vec3(0, 0, 560));  // drives off
  StepSeconds(0.25f);
  EXPECT_TRUE(road->enabled()) << "in the car's seat";
  gc->MainPlayer = *car;  // a mode's car is the player's root itself
  car->transform().SetPosition(vec3(-660, 0, 0));
  StepSeconds(0.25f);
  EXPECT_TRUE(track->enabled()) << "as the player's car";
}

TEST_F(CullingObjectTest, WithoutAGameplayControllerNothingIsSwitchedOff) {
  MeshRenderer* far = nullptr;
  LoadScene([&](engine::Scene& s) {
    far = &Drawn(s, "Far", vec3(900, 1, 0), nullptr);
    s.CreateObject("Culling Point").AddComponent<CullingObject>();
  });
  StepSeconds(4.f);
  EXPECT_TRUE(far->enabled());
  EXPECT_FALSE(scene().FindObjectOfType<CullingObject>()->started());
}

TEST_F(CullingObjectTest, ScanListsOnlySectionsTaggedSceneNearItsCentre) {
  SceneObjectController* scan = nullptr;
  engine::SceneObject *near = nullptr, *centre = nullptr;
  LoadScene([&](engine::Scene& s) {
    near = &Box(s, "Block A", vec3(10, 0, 0), vec3(4)).object();
    near->SetTag("scene");
    Box(s, "Lamp", vec3(12, 0, 0), vec3(1)).object().SetTag("Untagged");
    Box(s, "Block Far", vec3(80, 0, 0), vec3(4)).object().SetTag("scene");
    centre = &s.CreateObject("Centre");
    scan = &s.CreateObject("Sections").AddComponent<SceneObjectController>();
    scan->areaCenterPoint = *centre;
  });
  Step(2);
  ASSERT_EQ(scan->AllOnObject.size(), 1u);
  EXPECT_EQ(scan->AllOnObject[0].get(), near);
  centre->transform().SetPosition(vec3(80, 0, 0));
  StepSeconds(0.25f);
  ASSERT_EQ(scan->AllOnObject.size(), 1u) << "scanned again 0.2 s on";
  EXPECT_EQ(scan->AllOnObject[0]->name(), "Block Far");
}

}  // namespace
