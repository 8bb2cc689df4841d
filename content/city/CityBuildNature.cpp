// The lake (a basin, its two trigger volumes, the deep one starting the
// hero's swim, and a see-through surface), the jump ramps and the street
// furniture.
#include <algorithm>

#include "content/city/CityBuildKit.h"
#include "content/prefabs/CameraOnlyLayer.h"
#include "content/prefabs/PoolSwimStart.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavWalkable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"

namespace content::citybuild {
namespace {

// The trunk's box stops cars and people; the crown spreads a metre round it
// from head height up, and without a shape of its own the follow camera's
// line of sight slipped past the trunk and put the lens among the leaves.
// The crown is for the camera alone: a trigger on the camera-only layer,
// which touches nothing and which no other ray's mask names.
void TreeCrown(engine::Scene& scene, engine::SceneObject& tree) {
  KeepCameraOnlyLayerApart();
  // Mesh::Tree's leaves: a 1 m ball 1.1 tall at 2.2 m, a 0.7 m one above it.
  // Each shape a little larger, so the lens stops just outside the leaves.
  struct Ball {
    glm::vec3 centre;
    float radius;
  };
  for (const Ball& b : {Ball{{0, 2.2f, 0}, 1.15f}, Ball{{0.3f, 3.0f, 0.1f}, 0.8f}}) {
    auto& crown = scene.CreateObject("Crown", &tree.transform());
    crown.SetLayer(kCameraOnlyLayer);
    crown.transform().SetLocalPosition(b.centre);
    auto& sphere = crown.AddComponent<engine::SphereCollider>();
    sphere.radius = b.radius;
    sphere.SetTrigger(true);
  }
}

}  // namespace


using engine::SceneObject;
using engine::Transform;
using glm::vec3;
using glm::vec4;

namespace {

// The parts of `outer` not covered by `hole` (a hole inside it): four slabs.
std::vector<Rect> Ring(const Rect& outer, const Rect& hole) {
  return {{outer.minX, outer.minZ, outer.maxX, hole.minZ},
          {outer.minX, hole.maxZ, outer.maxX, outer.maxZ},
          {outer.minX, hole.minZ, hole.minX, hole.maxZ},
          {hole.maxX, hole.minZ, outer.maxX, hole.maxZ}};
}

SceneObject& Slab(Kit& kit, Transform* parent, const char* name, const Rect& r, float bottom, float top, vec4 colour,
                  int layer) {
  return kit.Solid(parent, name, r.Centre((bottom + top) / 2), {r.Width(), top - bottom, r.Depth()}, colour, "ground", layer);
}

}  // namespace

void BuildWater(Kit& kit, Transform* env, BuiltCity& out) {
  const CityLayout& c = kit.city;
  const CityTuning& t = c.tuning;
  const WaterVolume* shallow = nullptr;
  const WaterVolume* deep = nullptr;
  for (const auto& w : c.water) (w.tag == "pool" ? deep : shallow) = &w;
  auto& group = kit.Group("Lake", env);

  for (const Park& p : c.parks) {
    if (!p.hasLake || !shallow) continue;
    const float bottom = (deep ? deep->bottomY : shallow->bottomY) - 0.3f;
    // The shore: grass round the lake, deep enough that its sides are the
    // basin's walls. People walk it; the water is cut out of the floor.
    auto& shore = kit.Group("Shore", &group.transform());
    shore.AddComponent<engine::NavWalkable>().area = CityNavAreas::kPark;
    for (const Rect& r : Ring(p.area, shallow->area))
      if (r.Valid()) Slab(kit, &shore.transform(), "Shore", r, bottom, t.sidewalkHeight, vec4(0.40f, 0.60f, 0.30f, 1), kit.options.sidewalkLayer);
    const vec4 sand(0.72f, 0.66f, 0.48f, 1), mud(0.22f, 0.3f, 0.3f, 1);
    if (deep) {
      for (const Rect& r : Ring(shallow->area, deep->area))
        if (r.Valid()) Slab(kit, &group.transform(), "Lake Shallows", r, bottom, shallow->bottomY, sand, kit.options.groundLayer);
      Slab(kit, &group.transform(), "Lake Bed", deep->area, bottom - 0.3f, deep->bottomY, mud, kit.options.groundLayer);
    } else {
      Slab(kit, &group.transform(), "Lake Bed", shallow->area, bottom, shallow->bottomY, sand, kit.options.groundLayer);
    }
  }

  for (const WaterVolume& w : c.water) {
    auto& v = kit.Trigger(&group.transform(), w.tag == "pool" ? "Deep Water" : "Shallow Water",
                          w.area.Centre((w.bottomY + w.topY) / 2), {w.area.Width(), w.topY - w.bottomY, w.area.Depth()},
                          w.tag, kit.options.waterLayer);
    // Deep water starts the swim as the hero wades in off the shallows.
    AttachWaterBehaviour(v);
    out.water.push_back(v);
    // One see-through surface, on the shallow volume (it covers the lake),
    // a little under the shore's top.
    if (w.tag == "water" && kit.options.renderers) {
      auto mesh = engine::render::Mesh::Plane({w.area.Width(), w.area.Depth()}, {w.area.Width() / 6, w.area.Depth() / 6});
      const float y = t.sidewalkHeight - 0.1f - (w.bottomY + w.topY) / 2;
      for (auto& vert : mesh->vertices) vert.position.y += y;
      mesh->MarkChanged();
      engine::render::Material m;
      m.color = vec4(0.25f, 0.5f, 0.62f, 0.62f);
      m.texture = kit.meshes.paving;
      kit.Draw(v, mesh, m, false);
    }
  }
}

void BuildRampsAndProps(Kit& kit, Transform* env, BuiltCity& out) {
  const CityLayout& c = kit.city;
  // Ramps are obstacles to the crowd (no walkable mark), floor to cars.
  auto& ramps = kit.Group("Ramps", env);
  for (const Ramp& r : c.ramps) {
    auto& o = kit.scene.CreateObject("Ramp", &ramps.transform());
    o.SetTag("ground");
    o.SetLayer(kit.options.groundLayer);
    o.transform().SetPosition(r.position);
    o.transform().SetEulerAngles({0, r.heading, 0});
    auto mesh = engine::render::Mesh::Ramp({r.width, r.height, r.length});
    auto& col = o.AddComponent<engine::MeshCollider>();
    for (const auto& v : mesh->vertices) col.vertices.push_back(v.position);
    for (uint32_t i : mesh->indices) col.indices.push_back(int(i));
    engine::render::Material m;
    m.color = vec4(0.78f, 0.55f, 0.3f, 1);
    kit.Draw(o, mesh, m);
    out.ramps.push_back(o);
  }

  if (!kit.options.props) return;
  auto& props = kit.Group("Props", env);
  for (const Prop& p : c.props) {
    const char* name = "Lamp";
    std::shared_ptr<engine::render::Mesh> mesh = kit.meshes.lamp;
    vec3 size(0.25f, 5.0f, 0.25f);
    switch (p.kind) {
      case PropKind::Lamp: break;
      case PropKind::Tree: name = "Tree", mesh = kit.meshes.tree, size = {0.4f, 3.0f, 0.4f}; break;
      case PropKind::Bench: name = "Bench", mesh = kit.meshes.bench, size = {1.8f, 0.9f, 0.5f}; break;
      case PropKind::Hydrant: name = "Hydrant", mesh = kit.meshes.hydrant, size = {0.35f, 0.8f, 0.35f}; break;
    }
    auto& o = kit.scene.CreateObject(name, &props.transform());
    o.SetLayer(kit.options.propLayer);
    // Lamps, benches and hydrants go over when a car hits them; a tree stands.
    if (p.kind != PropKind::Tree) o.SetTag("Props");
    o.transform().SetPosition(p.position);
    o.transform().SetEulerAngles({0, p.heading, 0});
    auto& box = o.AddComponent<engine::BoxCollider>();
    box.size = size;
    box.center = {0, size.y / 2, 0};
    kit.Draw(o, mesh, {});
    if (p.kind == PropKind::Tree) TreeCrown(kit.scene, o);
    ++out.propCount;
  }
}

}  // namespace content::citybuild
