// The generated city as scene objects: what the game's rays, triggers and
// crowd will meet when they look for buildings, water, the ground and the
// places.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "content/city/CityBuild.h"
#include "content/city/CityGenerator.h"
#include "content/city/CityQueries.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/SceneFixture.h"

namespace {

using content::BuiltCity;
using content::CityLayout;
using content::PlaceKind;
using engine::vec3;

constexpr uint32_t kSolidMask = ~(1u << 2 | 1u << 4);  // without the trigger and water layers

class CityBuildTest : public testing_support::SceneFixture, public ::testing::WithParamInterface<uint64_t> {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    static std::map<uint64_t, CityLayout> layouts;
    auto it = layouts.find(GetParam());
    if (it == layouts.end()) it = layouts.emplace(GetParam(), content::GenerateCity(GetParam())).first;
    city = &it->second;
    LoadScene([this](engine::Scene& s) {
      s.System<engine::NavWorld>().cacheDirectory = ::testing::TempDir() + "citybuild-navcache";
      content::CityBuildOptions o;
      o.renderers = false;  // nothing draws in these tests; colliders and floor are the same
      built = content::BuildCity(s, *city, o);
    });
  }

  bool RayDown(float x, float z, engine::RaycastHit& hit, uint32_t mask = kSolidMask) {
    return engine::Physics::Raycast(vec3(x, 500, z), vec3(0, -1, 0), hit, 1000, mask);
  }

  const CityLayout* city = nullptr;
  BuiltCity built;
};

TEST_P(CityBuildTest, EveryLayoutBuildingIsOneObjectOnItsLayerTaggedBuilding) {
  ASSERT_EQ(built.buildings.size(), city->buildings.size());
  for (size_t i = 0; i < city->buildings.size(); ++i) {
    ASSERT_TRUE(built.buildings[i]) << "building " << i;
    EXPECT_EQ(built.buildings[i]->tag(), "building");
    EXPECT_EQ(built.buildings[i]->layer(), city->buildings[i].layer);
  }
  // Both building layers are used, and nothing tagged a building sits anywhere else.
  const auto tagged = scene().FindGameObjectsWithTag("building");
  EXPECT_GE(tagged.size(), city->buildings.size());
  bool low = false, high = false;
  for (const auto* o : tagged) {
    EXPECT_TRUE(o->layer() == 12 || o->layer() == 23) << o->name() << " on layer " << o->layer();
    low |= o->layer() == 12, high |= o->layer() == 23;
  }
  EXPECT_TRUE(low && high);
}

TEST_P(CityBuildTest, WaterAndPoolAreTriggersAndTheFloorIsGround) {
  for (const char* tag : {"building", "water", "pool", "ground"}) EXPECT_NE(scene().FindWithTag(tag), nullptr) << tag;
  ASSERT_EQ(built.water.size(), city->water.size());
  for (const auto& w : built.water) {
    auto* box = w->GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isTrigger()) << w->tag();
  }
  // A point in the deep water is inside both volumes.
  const content::WaterVolume* pool = nullptr;
  for (const auto& w : city->water)
    if (w.tag == "pool") pool = &w;
  ASSERT_NE(pool, nullptr);
  const auto inside = engine::Physics::OverlapSphere(pool->area.Centre(-0.3f), 0.2f);
  std::vector<std::string> tags;
  for (auto* c : inside) tags.push_back(c->object().tag());
  EXPECT_NE(std::find(tags.begin(), tags.end(), "pool"), tags.end());
  EXPECT_NE(std::find(tags.begin(), tags.end(), "water"), tags.end());
}

TEST_P(CityBuildTest, EveryPlaceHasAnOpenDoorATriggerInFrontAndARoom) {
  for (PlaceKind kind : {PlaceKind::Gym, PlaceKind::DanceClub, PlaceKind::House, PlaceKind::GunShop,
                         PlaceKind::Showroom, PlaceKind::Garage, PlaceKind::PizzaShop}) {
    const content::SpecialPlace* laid = city->Place(kind);
    const content::BuiltPlace* place = built.Place(kind);
    ASSERT_NE(laid, nullptr);
    ASSERT_NE(place, nullptr);
    SCOPED_TRACE(place->name);
    ASSERT_TRUE(place->entrance && place->interior && place->inside && place->building);
    auto* trigger = place->entrance->GetComponent<engine::BoxCollider>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->isTrigger());
    EXPECT_EQ(place->entrance->tag(), content::PlaceEntranceTag(kind));
    const vec3 at = place->entrance->transform().position();
    EXPECT_LT(glm::length(vec3(at.x, 0, at.z) - vec3(laid->entrance.x, 0, laid->entrance.z)), 0.01f);

    // Walking in through the door meets nothing until the back of the room.
    const float rad = glm::radians(laid->facing);
    const vec3 in = -vec3(std::sin(rad), 0, std::cos(rad));
    const content::Rect& f = city->buildings[size_t(laid->building)].footprint;
    const float depth = std::abs(in.x) > 0.5f ? f.Width() : f.Depth();
    engine::RaycastHit hit;
    const vec3 from = laid->entrance + vec3(0, 1.0f, 0);
    const float toDoor = glm::length(laid->entrance - laid->door);
    if (engine::Physics::Raycast(from, in, hit, toDoor + depth, kSolidMask)) {
      EXPECT_GT(hit.distance, toDoor + depth * 0.5f) << "blocked by " << hit.collider->object().name();
    }
  }
  EXPECT_EQ(built.Place(PlaceKind::GunShop)->entrance->tag(), "GunShopingPoint");
  // The rooms behind a fade start hidden and have a way out.
  for (PlaceKind kind : {PlaceKind::Gym, PlaceKind::DanceClub, PlaceKind::House}) {
    EXPECT_FALSE(built.Place(kind)->interior->activeSelf());
    EXPECT_TRUE(built.Place(kind)->exit);
  }
}

TEST_P(CityBuildTest, RaysFromTheSkyHitGroundOverRoadsAndBuildingsOverBuildings) {
  int checked = 0;
  for (size_t i = 0; i < city->roads.size(); i += 7, ++checked) {
    engine::RaycastHit hit;
    const vec3 c = city->roads[i].area.Centre();
    ASSERT_TRUE(RayDown(c.x, c.z, hit));
    EXPECT_EQ(hit.collider->object().layer(), 9);
    EXPECT_EQ(hit.collider->object().tag(), "ground");
    EXPECT_NEAR(hit.point.y, 0.f, 0.05f);
  }
  for (size_t i = 0; i < city->buildings.size(); i += 5, ++checked) {
    const auto& b = city->buildings[i];
    engine::RaycastHit hit;
    const vec3 c = b.footprint.Centre();
    ASSERT_TRUE(RayDown(c.x, c.z, hit));
    EXPECT_TRUE(hit.collider->object().layer() == 12 || hit.collider->object().layer() == 23);
    EXPECT_EQ(hit.collider->object().tag(), "building");
    EXPECT_NEAR(hit.point.y, city->tuning.sidewalkHeight + b.height, 0.05f);
  }
  EXPECT_GT(checked, 20);
}

TEST_P(CityBuildTest, HeroStartsOnTheWalkableMeshWithRoomToStand) {
  ASSERT_TRUE(built.heroStart);
  const vec3 start = built.heroStart->transform().position();
  auto& nav = scene().System<engine::NavWorld>();
  engine::NavMeshHit hit;
  ASSERT_TRUE(nav.SamplePosition(start, 1.0f, content::CityNavAreas::kPedestrianMask, hit));
  EXPECT_LT(glm::length(vec3(hit.position.x - start.x, 0, hit.position.z - start.z)), 0.3f);
  EXPECT_NEAR(hit.position.y, start.y, 0.3f);
  for (auto* c : engine::Physics::OverlapSphere(start + vec3(0, 1.0f, 0), 0.4f, kSolidMask))
    ADD_FAILURE() << "the hero would start inside " << c->object().name();
  // The first guide point is a short walk away on the same sidewalk.
  EXPECT_TRUE(content::IsOnSidewalk(*city, built.firstGuidePointPosition));
  EXPECT_LT(glm::length(built.firstGuidePointPosition - start), 15.f);
  // Far enough that the guide arrow over the hero points along the street,
  // not down at his feet.
  vec3 away = built.firstGuidePointPosition - start;
  away.y = 0;
  EXPECT_GT(glm::length(away), 3.f);
}

TEST_P(CityBuildTest, APedestrianCrossesTheRoadOnTheZebraAndNotBesideIt) {
  // A road along z; its far end's zebra joins the sidewalks on both sides.
  const content::Road* road = nullptr;
  for (const auto& r : city->roads)
    if (r.alongZ && r.area.minX > city->streets.minX + 1 && r.area.maxX < city->streets.maxX - 1) road = &r;
  ASSERT_NE(road, nullptr);
  const float zebraZ = road->area.maxZ - 1.5f;
  const float mid = (road->area.minX + road->area.maxX) / 2, half = road->area.Width() / 2;
  const float y = city->tuning.sidewalkHeight;
  // Ten metres back from the crossing on either side, on the sidewalks.
  const vec3 from(mid - half - 2, y, zebraZ - 10), to(mid + half + 2, y, zebraZ - 10);
  ASSERT_TRUE(content::IsOnSidewalk(*city, from));
  ASSERT_TRUE(content::IsOnSidewalk(*city, to));

  auto& walker = scene().CreateObject("Walker");
  walker.transform().SetPosition(from);
  auto& agent = walker.AddComponent<engine::NavAgent>();
  agent.areaMask = content::CityNavAreas::kPedestrianMask;
  Step(1);
  ASSERT_TRUE(agent.isOnNavMesh());
  ASSERT_TRUE(agent.SetDestination(to));
  bool strayed = false;
  for (int i = 0; i < 60 * 30 && glm::length(walker.transform().position() - to) > 0.8f; ++i) {
    Step(1);
    const vec3 p = walker.transform().position();
    // On the road but not on the zebra is jaywalking.
    if (content::IsOnRoad(*city, p) && std::abs(p.z - zebraZ) > 2.0f) strayed = true;
  }
  EXPECT_LT(glm::length(walker.transform().position() - to), 0.8f);
  EXPECT_FALSE(strayed);
}

INSTANTIATE_TEST_SUITE_P(Seeds, CityBuildTest, ::testing::Values(1u, 7u, 42u));

// Drawn: a few shared meshes (so the renderer instances thousands of
// objects into a few draws), and every renderer in the environment on an
// object with its own collider, which is how the proximity culling finds the
// renderers to switch back on.
class CityBuildDrawnTest : public testing_support::SceneFixture {};

TEST_F(CityBuildDrawnTest, FewSharedMeshesAndEveryEnvironmentRendererHasItsCollider) {
  const CityLayout layout = content::GenerateCity(3);
  BuiltCity built;
  LoadScene([&](engine::Scene& s) { built = content::BuildCity(s, layout); });
  ASSERT_TRUE(built.environment);
  const auto renderers = built.environment->GetComponentsInChildren<engine::render::MeshRenderer>();
  ASSERT_GT(renderers.size(), layout.buildings.size() + layout.roads.size());
  std::set<const void*> meshes;
  for (const auto* r : renderers) {
    meshes.insert(r->mesh.get());
    EXPECT_NE(r->GetComponent<engine::Collider>(), nullptr) << r->object().name() << " has no collider of its own";
  }
  EXPECT_LT(meshes.size(), 20u + layout.ramps.size());
  std::set<const void*> buildingMeshes;
  for (size_t i = 0; i < layout.buildings.size(); ++i)
    if (layout.buildings[i].place < 0)
      buildingMeshes.insert(built.buildings[i]->GetComponent<engine::render::MeshRenderer>()->mesh.get());
  EXPECT_LE(buildingMeshes.size(), 7u);
}

}  // namespace
