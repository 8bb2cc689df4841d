#include "content/city/CityBuildKit.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"

namespace content::citybuild {

using engine::render::Mesh;
using engine::render::Texture;
using glm::vec3;
using glm::vec4;

namespace {

glm::mat4 At(vec3 p) { return glm::translate(glm::mat4(1), p); }

void AppendBox(Mesh& m, vec3 centre, vec3 size, vec4 colour) { m.Append(*Mesh::Box(size), At(centre), colour); }

// The road runs along +z, its top at y = 0: dark asphalt, a dashed centre
// line, solid edge lines and a zebra at each end where people cross.
std::shared_ptr<Mesh> RoadMesh(const CityTuning& t) {
  auto m = std::make_shared<Mesh>();
  const float w = t.RoadWidth(), len = t.blockSize;
  const vec4 asphalt(0.20f, 0.20f, 0.22f, 1), paint(0.92f, 0.92f, 0.88f, 1), yellow(0.95f, 0.78f, 0.2f, 1);
  AppendBox(*m, {0, -0.15f, 0}, {w, 0.3f, len}, asphalt);
  const float zebra = 3.0f;  // the crossing strip at each end
  for (float z = -len / 2 + zebra + 2; z + 3 < len / 2 - zebra - 1; z += 6)
    AppendBox(*m, {0, 0.005f, z + 1.5f}, {0.15f, 0.01f, 3}, yellow);
  for (float side : {-1.f, 1.f})
    AppendBox(*m, {side * (w / 2 - 0.3f), 0.005f, 0}, {0.12f, 0.01f, len - 2 * zebra}, paint);
  for (float end : {-1.f, 1.f})
    for (float x = -w / 2 + 0.45f; x < w / 2 - 0.3f; x += 1.0f)
      AppendBox(*m, {x + 0.25f, 0.005f, end * (len / 2 - zebra / 2)}, {0.5f, 0.01f, zebra - 0.6f}, paint);
  return m;
}

std::shared_ptr<Mesh> IntersectionMesh(const CityTuning& t) {
  auto m = std::make_shared<Mesh>();
  const float w = t.RoadWidth();
  AppendBox(*m, {0, -0.15f, 0}, {w, 0.3f, w}, vec4(0.21f, 0.21f, 0.23f, 1));
  // Stop lines just inside each mouth.
  for (float s : {-1.f, 1.f}) {
    AppendBox(*m, {s * w / 4, 0.005f, s * (w / 2 - 0.2f)}, {w / 2, 0.01f, 0.3f}, vec4(0.92f, 0.92f, 0.88f, 1));
    AppendBox(*m, {-s * (w / 2 - 0.2f), 0.005f, s * w / 4}, {0.3f, 0.01f, w / 2}, vec4(0.92f, 0.92f, 0.88f, 1));
  }
  return m;
}

// A unit box for a building whose depth is `ratio` times its width: the
// object's scale stretches it to the footprint, the material's texture
// scale sets the bays across the front, and the sides get `ratio` times as
// many so their windows keep the front's width. Roofs sample the wall corner
// of the texture and are shaded darker.
std::shared_ptr<Mesh> BuildingMesh(float ratio) {
  auto m = Mesh::Box(vec3(1));
  for (size_t i = 0; i < m->vertices.size(); ++i) {
    auto& v = m->vertices[i];
    const size_t face = i / 4;  // +x, -x, +y, -y, +z, -z
    if (face < 2) v.uv.x *= ratio;
    if (face == 2 || face == 3) v.uv = glm::vec2(0), v.color = vec4(0.62f, 0.62f, 0.64f, 1);
  }
  m->MarkChanged();
  return m;
}

// One window bay: wall round a pane, the lintel a little darker. The corner
// texel is wall, which the roofs use.
std::shared_ptr<Texture> WindowTexture() {
  const int n = 32;
  auto t = std::make_shared<Texture>(n, n);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      vec4 c(1, 1, 1, 1);
      const bool pane = x >= 7 && x < 25 && y >= 8 && y < 26;
      if (pane) c = (x == 16) ? vec4(0.55f, 0.58f, 0.62f, 1) : vec4(0.32f, 0.42f, 0.55f, 1) + vec4(0.012f * float(y - 8));
      else if (y >= 26 && y < 28 && x >= 6 && x < 26) c = vec4(0.82f, 0.82f, 0.82f, 1);
      t->SetPixel(x, y, c);
    }
  return t;
}

std::shared_ptr<Mesh> BenchMesh() {
  auto m = std::make_shared<Mesh>();
  const vec4 wood(0.55f, 0.36f, 0.2f, 1), iron(0.2f, 0.2f, 0.22f, 1);
  AppendBox(*m, {0, 0.45f, 0}, {1.8f, 0.08f, 0.5f}, wood);
  AppendBox(*m, {0, 0.75f, -0.22f}, {1.8f, 0.4f, 0.06f}, wood);
  for (float x : {-0.75f, 0.75f}) AppendBox(*m, {x, 0.22f, 0}, {0.08f, 0.45f, 0.45f}, iron);
  return m;
}

std::shared_ptr<Mesh> HydrantMesh() {
  auto m = std::make_shared<Mesh>();
  const vec4 red(0.8f, 0.12f, 0.1f, 1);
  m->Append(*Mesh::Cylinder(0.16f, 0.7f, 10), At({0, 0.35f, 0}), red);
  m->Append(*Mesh::Sphere(0.17f, 8), At({0, 0.72f, 0}), red);
  m->Append(*Mesh::Cylinder(0.07f, 0.42f, 6), At({0, 0.45f, 0}) * glm::rotate(glm::mat4(1), 1.5708f, vec3(0, 0, 1)), red);
  return m;
}

}  // namespace

CityMeshes MakeCityMeshes(const CityTuning& t) {
  CityMeshes m;
  m.unitBox = Mesh::Box(vec3(1));
  m.road = RoadMesh(t);
  m.intersection = IntersectionMesh(t);
  for (size_t i = 0; i < m.buildings.size(); ++i) m.buildings[i] = BuildingMesh(CityMeshes::kBuildingRatios[i]);
  m.tree = Mesh::Tree();
  m.lamp = Mesh::StreetLamp();
  m.bench = BenchMesh();
  m.hydrant = HydrantMesh();
  m.waterSurface = Mesh::Plane(glm::vec2(1), glm::vec2(1));
  m.windows = WindowTexture();
  m.paving = Texture::Checker(32, 2, vec4(1), vec4(0.9f, 0.9f, 0.88f, 1));
  m.grass = Texture::Checker(64, 4, vec4(1), vec4(0.92f, 0.95f, 0.9f, 1));
  return m;
}

engine::SceneObject& Kit::Group(const std::string& name, engine::Transform* parent) {
  return scene.CreateObject(name, parent);
}

engine::SceneObject& Kit::Solid(engine::Transform* parent, const std::string& name, const vec3& centre,
                                const vec3& size, const vec4& colour, const std::string& tag, int layer) {
  auto& o = scene.CreateObject(name, parent);
  o.transform().SetLocalPosition(centre);
  o.transform().SetLocalScale(size);
  o.SetTag(tag);
  o.SetLayer(layer);
  o.AddComponent<engine::BoxCollider>();
  if (options.renderers) {
    engine::render::Material m;
    m.color = colour;
    o.AddComponent<engine::render::MeshRenderer>(meshes.unitBox, m);
  }
  return o;
}

engine::SceneObject& Kit::Trigger(engine::Transform* parent, const std::string& name, const vec3& centre,
                                  const vec3& size, const std::string& tag, int layer) {
  auto& o = scene.CreateObject(name, parent);
  o.transform().SetLocalPosition(centre);
  o.SetTag(tag);
  o.SetLayer(layer);
  auto& box = o.AddComponent<engine::BoxCollider>();
  box.size = size;
  box.SetTrigger(true);
  return o;
}

void Kit::Draw(engine::SceneObject& o, std::shared_ptr<Mesh> mesh, engine::render::Material m, bool castShadows) {
  if (!options.renderers) return;
  auto& r = o.AddComponent<engine::render::MeshRenderer>(std::move(mesh), std::move(m));
  r.castShadows = castShadows;
}

}  // namespace content::citybuild
