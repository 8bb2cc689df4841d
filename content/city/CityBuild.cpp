// The city builder's entry point and its flat parts: ground, roads,
// crossings, sidewalks and the floors of the blocks.
#include "content/city/CityBuild.h"

#include <algorithm>
#include <cmath>

#include "content/city/CityBuildKit.h"
#include "content/city/CityQueries.h"
#include "content/prefabs/Grass.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavWalkable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Quality.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"

namespace content {

using engine::SceneObject;
using engine::Transform;
using glm::vec3;
using glm::vec4;

namespace citybuild {
namespace {

constexpr float kSlab = 0.3f;  // how far floors reach below their top
constexpr int kParkGrassTufts = 60;

void Walkable(SceneObject& o, int area) { o.AddComponent<engine::NavWalkable>().area = area; }

void Textured(SceneObject& o, std::shared_ptr<engine::render::Texture> tex, glm::vec2 scale) {
  if (auto* r = o.GetComponent<engine::render::MeshRenderer>()) {
    r->material.texture = std::move(tex);
    r->material.textureScale = scale;
  }
}

// A flat floor over a rectangle, its top at y.
SceneObject& Floor(Kit& kit, Transform* parent, const std::string& name, const Rect& r, float top, float depth,
                   vec4 colour, int layer) {
  return kit.Solid(parent, name, r.Centre(top - depth / 2), {r.Width(), depth, r.Depth()}, colour, "ground", layer);
}

// A render-only plane: the land beyond the city's edge, so it never floats.
void HorizonPiece(Kit& kit, Transform* parent, const Rect& r) {
  if (!r.Valid()) return;
  auto& o = kit.scene.CreateObject("Horizon", parent);
  o.transform().SetLocalPosition(r.Centre(-0.02f));
  o.transform().SetLocalScale({r.Width(), 1, r.Depth()});
  engine::render::Material m;
  m.color = vec4(0.40f, 0.55f, 0.33f, 1);
  kit.Draw(o, kit.meshes.waterSurface, m, false);
}

}  // namespace

void BuildStreets(Kit& kit, Transform* env) {
  const CityLayout& c = kit.city;
  const CityTuning& t = c.tuning;
  const int layer = kit.options.groundLayer;

  // The grass margin round the outer road: four slabs flush with the road.
  auto& ground = kit.Group("Ground", env);
  ground.SetTag("ground");
  const Rect g = c.ground, s = c.streets;
  const vec4 grass(0.42f, 0.58f, 0.32f, 1);
  const Rect margin[] = {{g.minX, g.minZ, g.maxX, s.minZ}, {g.minX, s.maxZ, g.maxX, g.maxZ},
                         {g.minX, s.minZ, s.minX, s.maxZ}, {s.maxX, s.minZ, g.maxX, s.maxZ}};
  for (const Rect& r : margin)
    if (r.Valid()) Textured(Floor(kit, &ground.transform(), "Grass", r, 0, kSlab, grass, layer), kit.meshes.grass, {r.Width() / 8, r.Depth() / 8});

  // Roads and intersections: one shared mesh each, turned for the roads
  // along x; their colliders are the same slab.
  auto& roads = kit.Group("Roads", env);
  Walkable(roads, CityNavAreas::kRoad);
  auto& crossings = kit.Group("Crossings", env);
  Walkable(crossings, CityNavAreas::kCrossing);
  const float zebra = 3.0f;
  for (const Road& r : c.roads) {
    const float length = r.alongZ ? r.area.Depth() : r.area.Width();
    auto& o = kit.scene.CreateObject("Road", &roads.transform());
    o.SetTag("ground");
    o.SetLayer(layer);
    o.transform().SetLocalPosition(r.area.Centre(0));
    o.transform().SetLocalEulerAngles({0, r.alongZ ? 0.f : 90.f, 0});
    o.transform().SetLocalScale({1, 1, length / t.blockSize});
    auto& box = o.AddComponent<engine::BoxCollider>();
    box.size = {t.RoadWidth(), kSlab, t.blockSize};
    box.center = {0, -kSlab / 2, 0};
    engine::render::Material m;
    kit.Draw(o, kit.meshes.road, m, false);

    // The zebras people cross on: flush with the road, so nothing to trip
    // on, but their own area on the navigation mesh.
    for (float end : {-1.f, 1.f}) {
      const vec3 along = r.alongZ ? vec3(0, 0, 1) : vec3(1, 0, 0);
      const vec3 centre = r.area.Centre(-kSlab / 2) + along * (end * (length / 2 - zebra / 2));
      auto& z = kit.scene.CreateObject("Crossing", &crossings.transform());
      z.SetTag("ground");
      z.SetLayer(layer);
      z.transform().SetLocalPosition(centre);
      auto& zb = z.AddComponent<engine::BoxCollider>();
      zb.size = r.alongZ ? vec3(t.RoadWidth(), kSlab, zebra) : vec3(zebra, kSlab, t.RoadWidth());
    }
  }
  for (const Intersection& i : c.intersections) {
    auto& o = kit.scene.CreateObject("Intersection", &roads.transform());
    o.SetTag("ground");
    o.SetLayer(layer);
    o.transform().SetLocalPosition(i.area.Centre(0));
    auto& box = o.AddComponent<engine::BoxCollider>();
    box.size = {i.area.Width(), kSlab, i.area.Depth()};
    box.center = {0, -kSlab / 2, 0};
    kit.Draw(o, kit.meshes.intersection, {}, false);
  }

  // Sidewalks stand a curb above the road.
  auto& walks = kit.Group("Sidewalks", env);
  Walkable(walks, CityNavAreas::kSidewalk);
  for (const Rect& r : c.sidewalks)
    Textured(Floor(kit, &walks.transform(), "Sidewalk", r, t.sidewalkHeight, t.sidewalkHeight + kSlab,
                   vec4(0.68f, 0.67f, 0.64f, 1), kit.options.sidewalkLayer),
             kit.meshes.paving, {r.Width() / 2, r.Depth() / 2});
}

void BuildHorizon(Kit& kit) {
  // Outside the environment root: it has no collider, so the proximity
  // culling, which switches renderers back on through their colliders,
  // would hide it for good.
  auto& horizon = kit.Group("Horizon", nullptr);
  const Rect g = kit.city.ground;
  const float far = 1500.f;
  HorizonPiece(kit, &horizon.transform(), {g.minX - far, g.minZ - far, g.maxX + far, g.minZ});
  HorizonPiece(kit, &horizon.transform(), {g.minX - far, g.maxZ, g.maxX + far, g.maxZ + far});
  HorizonPiece(kit, &horizon.transform(), {g.minX - far, g.minZ, g.minX, g.maxZ});
  HorizonPiece(kit, &horizon.transform(), {g.maxX, g.minZ, g.maxX + far, g.maxZ});
}

void BuildBlocks(Kit& kit, Transform* env) {
  const CityLayout& c = kit.city;
  const CityTuning& t = c.tuning;
  auto& blocks = kit.Group("Blocks", env);
  for (const Block& b : c.blocks) {
    if (b.park >= 0) {
      const Park& p = c.parks[size_t(b.park)];
      if (p.hasLake) continue;  // its floor is cut round the water (BuildWater)
      auto& floor = Floor(kit, &blocks.transform(), "Park", b.interior, t.sidewalkHeight, t.sidewalkHeight + kSlab,
                          vec4(0.40f, 0.60f, 0.30f, 1), kit.options.sidewalkLayer);
      Textured(floor, kit.meshes.grass, {b.interior.Width() / 8, b.interior.Depth() / 8});
      Walkable(floor, CityNavAreas::kPark);
      if (kit.options.renderers) {
        // Tall grass round the edges; the ramp plaza in the middle stays clear.
        const Rect plaza = p.hasRamps ? b.interior.Shrunk(6.f) : b.interior.Shrunk(b.interior.Width() * 0.25f);
        ScatterGrass(kit.scene, &blocks.transform(), {b.interior.minX + 1, b.interior.minZ + 1},
                     {b.interior.maxX - 1, b.interior.maxZ - 1}, t.sidewalkHeight, kParkGrassTufts,
                     uint32_t(c.seed * 31 + uint64_t(b.park) + 1), {plaza.minX, plaza.minZ}, {plaza.maxX, plaza.maxZ});
      }
      continue;
    }
    // Courtyards and alleys between the lots: paved, solid, not for crowds.
    Textured(Floor(kit, &blocks.transform(), "Lot", b.interior, t.sidewalkHeight, t.sidewalkHeight + kSlab,
                   vec4(0.55f, 0.54f, 0.52f, 1), kit.options.sidewalkLayer),
             kit.meshes.paving, {b.interior.Width() / 3, b.interior.Depth() / 3});
  }
}

}  // namespace citybuild

const char* PlaceEntranceTag(PlaceKind kind) {
  switch (kind) {
    case PlaceKind::Gym: return "GymDoor";
    case PlaceKind::DanceClub: return "ClubDoor";
    case PlaceKind::House: return "HouseDoor";
    case PlaceKind::GunShop: return "GunShopingPoint";
    case PlaceKind::Showroom: return "ShowRoom";
    case PlaceKind::Garage: return "Garage";
    case PlaceKind::PizzaShop: return "PizzaShop";
  }
  return "Untagged";
}

namespace {

void Light(engine::Scene& scene, BuiltCity& out) {
  auto& env = scene.System<engine::render::RenderWorld>().environment;
  env.skyZenith = vec4(0.30f, 0.52f, 0.86f, 1);
  env.skyHorizon = vec4(0.80f, 0.86f, 0.92f, 1);
  // Below the horizon the sky fades to this hazy green, the colour of far
  // fields in the fog, so the land past the draw distance does not end in a
  // brown band; it is also the light bounced up from the ground.
  env.groundColor = vec4(0.60f, 0.66f, 0.62f, 1);
  env.ambientIntensity = 0.5f;
  env.fog = engine::render::FogMode::Linear;
  env.fogColor = env.skyHorizon;
  // Thick by the draw distance, so nothing is cut off by the far plane.
  env.fogEnd = std::min(650.f, engine::Quality::current().drawDistance);
  env.fogStart = env.fogEnd * 0.3f;
  auto& sun = scene.CreateObject("Sun");
  sun.transform().SetEulerAngles({48, 35, 0});
  auto& light = sun.AddComponent<engine::render::Light>();
  light.shadowDistance = 140;
  light.shadowStrength = 0.6f;
  out.sun = sun;
}

SceneObject& Marker(engine::Scene& scene, const std::string& name, const vec3& at, float heading,
                    Transform* parent = nullptr) {
  auto& o = scene.CreateObject(name, parent);
  o.transform().SetPosition(at);
  o.transform().SetEulerAngles({0, heading, 0});
  return o;
}

// A few metres along the sidewalk from the hero, away from the house door,
// so the first thing the arrow shows is close by.
vec3 FirstGuidePoint(const CityLayout& c) {
  const SpecialPlace* house = c.Place(PlaceKind::House);
  if (!house) return c.heroStart;
  vec3 along = c.heroStart - house->entrance;
  along.y = 0;
  if (glm::length(along) < 0.01f) return c.heroStart;
  along = glm::normalize(along);
  for (float d : {9.f, 6.f, 3.f}) {
    const vec3 p = c.heroStart + along * d;
    if (IsOnSidewalk(c, p)) return p;
  }
  // The hero starts by the kerb, so straight out from the house is the
  // road: walk him along the pavement instead. A point under his feet
  // would leave the guide arrow pointing at the ground.
  const vec3 kerbwise(-along.z, 0.f, along.x);
  for (float d : {12.f, 9.f, 6.f})
    for (float side : {1.f, -1.f}) {
      const vec3 p = c.heroStart + kerbwise * (d * side);
      if (IsOnSidewalk(c, p)) return p;
    }
  return c.heroStart;
}

}  // namespace

BuiltCity BuildCity(engine::Scene& scene, const CityLayout& layout, const CityBuildOptions& options) {
  BuiltCity out;
  citybuild::Kit kit{scene, layout, options, citybuild::MakeCityMeshes(layout.tuning)};
  if (options.environmentLighting) Light(scene, out);

  auto& env = scene.CreateObject("enviorment");
  out.environment = env;
  Transform* root = &env.transform();
  citybuild::BuildStreets(kit, root);
  citybuild::BuildBlocks(kit, root);
  citybuild::BuildBuildings(kit, root, out);
  citybuild::BuildPlaces(kit, root, out);
  citybuild::BuildWater(kit, root, out);
  citybuild::BuildRampsAndProps(kit, root, out);
  if (options.renderers && options.horizon) citybuild::BuildHorizon(kit);

  // Markers and the empty spawner sit outside the environment: an interior
  // hides the city, and must not take these with it.
  out.heroStart = Marker(scene, "HeroStart", layout.heroStart, layout.heroHeading);
  citybuild::BuildPickups(kit, out);
  auto& spawns = scene.CreateObject("VehicleSpawns");
  for (const VehicleSpawn& v : layout.vehicles) {
    const char* kind = v.kind == VehicleSpawnKind::Parked ? "Parked" : v.kind == VehicleSpawnKind::Showroom ? "Showroom" : "Traffic";
    auto& p = Marker(scene, std::string("VehicleSpawn ") + kind, v.position, v.heading, &spawns.transform());
    out.vehicleSpawns.push_back({v.kind, p, v.node});
  }
  out.firstGuidePointPosition = FirstGuidePoint(layout);
  auto& guide = Marker(scene, "FirstGuidePoint", out.firstGuidePointPosition, 0);
  guide.SetActive(false);  // the gameplay controller shows it at start
  out.firstGuidePoint = guide;

  auto& ai = scene.CreateObject("AIControl");
  ai.SetActive(false);  // the gameplay controller switches it on at start
  out.trafficSpawner = ai;
  // The traffic kit's path nodes go under here: kits/traffic's
  // RoadNetworkBuilder turns layout.nodes into PathNode objects; the
  // gameplay scene builders call it with this root once that kit lands.
  out.pathNodes = scene.CreateObject("PathNodes");
  return out;
}

}  // namespace content
