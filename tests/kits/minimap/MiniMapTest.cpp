/*
 * Checks the map's projection in both directions, which items are listed or marked, and how far an
 * icon turns. The projection test passes a MapView straight to static calls and needs no scene.
 * The other tests load an empty scene, add items through the fixture and step a frame before
 * asking MiniMap about them, since a new item has to wake first.
 */
#include "kits/minimap/MiniMap.h"

#include "engine/core/Scene.h"
#include "kits/minimap/MiniMapItem.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::vec2;
using engine::vec3;
using kits::MapView;
using kits::MiniMap;
using kits::MiniMapItem;

class MiniMapTest : public testing_support::SceneFixture {
 protected:
  MiniMapItem& AddItem(const char* name, vec3 at, int icon) {
    auto& o = scene().CreateObject(name);
    o.transform().SetPosition(at);
    auto& item = o.AddComponent<MiniMapItem>();
    item.iconId = icon;
    return item;
  }
};

void ExpectNear(vec2 a, vec2 b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}

TEST_F(MiniMapTest, WorldPointsLandWhereTheViewPutsThem) {
  struct Case {
    const char* what;
    MapView view;
    vec3 world;
    vec2 map;
  };
  // Each view reads as centre, scale, heading in degrees. In the last row z = 5 is doubled to 10,
  // and the half turn puts it at -10 on the map. In the first row the world height of 5 leaves no
  // trace in the result.
  const std::vector<Case> cases = {
      {"north-up, ahead is up", {{0, 0, 0}, 1, 0}, {0, 5, 10}, {0, 10}},
      {"north-up, +x is right", {{0, 0, 0}, 1, 0}, {3, 0, 0}, {3, 0}},
      {"centre moves the origin", {{10, 0, 10}, 1, 0}, {12, 0, 7}, {2, -3}},
      {"zoom scales", {{0, 0, 0}, 0.5f, 0}, {4, 0, -8}, {2, -4}},
      {"heading east: east is up", {{0, 0, 0}, 1, 90}, {10, 0, 0}, {0, 10}},
      {"heading east: south is right", {{0, 0, 0}, 1, 90}, {0, 0, -10}, {10, 0}},
      {"heading south: north is down", {{0, 0, 0}, 2, 180}, {0, 0, 5}, {0, -10}},
  };
  for (const auto& c : cases) {
    ExpectNear(MiniMap::WorldToMap(c.view, c.world), c.map, c.what);
    // Only x and z are compared on the way back, because a map point carries no height: the first
    // case starts at y = 5.
    vec3 back = MiniMap::MapToWorld(c.view, c.map);
    EXPECT_NEAR(back.x, c.world.x, 1e-3f) << c.what;
    EXPECT_NEAR(back.z, c.world.z, 1e-3f) << c.what;
  }
}

TEST_F(MiniMapTest, HiddenDisabledAndDestroyedItemsLeaveTheMap) {
  LoadScene([](engine::Scene&) {});
  auto& guide = AddItem("GuidePoint", {0, 0, 10}, 1);
  auto& car = AddItem("Car", {5, 0, 0}, 2);
  auto& far = AddItem("Far", {500, 0, 0}, 3);
  Step(1);  // new components wake at the start of the next frame
  EXPECT_EQ(MiniMap::VisibleItems().size(), 3u);

  // At scale 1 the guide lies 10 and the car 5 from the centre, inside the range of 50, while the
  // far item lies 500 out. It stays in VisibleItems all the same, so being visible and being
  // marked are separate tests.
  auto marks = MiniMap::Marks(MapView{{0, 0, 0}, 1, 0}, 50.f);
  ASSERT_EQ(marks.size(), 2u) << "the far item is off the picture";
  EXPECT_EQ(marks[0].item, &guide);
  ExpectNear(marks[0].position, {0, 10}, "guide mark");

  guide.Hide();  // reached: its icon goes, the point stays
  EXPECT_TRUE(guide.object().activeInHierarchy());
  // No step runs before the list is read again, so hiding an item and deactivating its object must
  // both take effect at once.
  car.object().SetActive(false);
  auto visible = MiniMap::VisibleItems();
  EXPECT_EQ(visible, std::vector<MiniMapItem*>{&far});

  guide.Show();
  car.object().SetActive(true);
  EXPECT_EQ(MiniMap::VisibleItems().size(), 3u);

  scene().Destroy(car.object());
  Step(1);
  // Whole vectors are compared, so the remaining items must also keep the order in which they were
  // added.
  EXPECT_EQ(MiniMap::VisibleItems(), (std::vector<MiniMapItem*>{&guide, &far}));
  EXPECT_EQ(MiniMap::registeredCount(), 2u);
}

TEST_F(MiniMapTest, IconsTurnWithTheirObjectRelativeToTheView) {
  LoadScene([](engine::Scene&) {});
  auto& car = AddItem("Car", {0, 0, 0}, 2);
  car.transform().SetEulerAngles({0, 90, 0});
  Step(1);
  MapView northUp{{0, 0, 0}, 1, 0};
  MapView headingEast{{0, 0, 0}, 1, 90};
  EXPECT_NEAR(MiniMap::IconAngle(northUp, car), 0.f, 1e-3f) << "icons that do not turn";
  car.rotateWithObject = true;
  // The angle is the object's heading less the view's: 90 - 0 = 90 here, and 90 - 90 = 0 for the
  // view heading east.
  EXPECT_NEAR(MiniMap::IconAngle(northUp, car), 90.f, 1e-3f);
  EXPECT_NEAR(MiniMap::IconAngle(headingEast, car), 0.f, 1e-3f) << "driving up the picture";
}

}  // namespace
