/*
 * Merges the meshes of accepted renderers into grid tiles, tracking the highest point on the way.
 * Flattening waits for a second pass because the base height depends on that maximum.
 */
#include "content/city/CityMapStandIn.h"

#include <cmath>
#include <map>
#include <memory>
#include <utility>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"

namespace content {

using engine::vec3;
using engine::vec4;
using engine::render::Mesh;
using engine::render::MeshRenderer;

engine::SceneObject& BuildMapStandIn(engine::Scene& s, const engine::SceneObject& root, const MapStandInStyle& style) {
  std::map<std::pair<int, int>, std::shared_ptr<Mesh>> tiles;
  float highest = 0.f;
  for (const MeshRenderer* r : root.GetComponentsInChildren<MeshRenderer>()) {
    if (!r->enabled() || !r->mesh || r->mesh->indices.empty()) continue;
    if (const auto* body = r->GetComponent<engine::RigidBody>(); body && !body->isKinematic) continue;
    const glm::mat4& m = r->transform().localToWorldMatrix();
    vec3 lo, hi;
    r->mesh->Bounds(lo, hi);
    const vec3 a = vec3(m * vec4(lo, 1)), b = vec3(m * vec4(hi, 1));
    // A turned object can swap which corner is larger, so the extent needs the absolute value.
    const vec3 size = glm::abs(b - a);
    if (std::max(size.x, size.z) < style.minSize) continue;
    const vec3 centre = (a + b) * 0.5f;
    // Floor keeps cells even across zero: with 160 m tiles, x = -10 falls in cell -1, where a
    // plain cast would put it in cell 0 beside x = 10.
    const std::pair<int, int> key{int(std::floor(centre.x / style.tileSize)), int(std::floor(centre.z / style.tileSize))};
    auto& tile = tiles[key];
    if (!tile) tile = std::make_shared<Mesh>();
    vec4 tint = r->material.color;
    tint.a = 1.f;  // water and glass read as solid colour on a map
    tile->Append(*r->mesh, m, tint);
    highest = std::max(highest, std::max(a.y, b.y));
  }
  // Pressed flat under the lowest floor: from above the order of heights
  // stays (a roof over its courtyard), from the street nothing shows.
  const float base = style.top - highest * style.squash;
  auto& out = s.CreateObject("Map Stand-In");
  out.SetLayer(kMapStandInLayer);
  for (auto& [key, mesh] : tiles) {
    // The vertices already hold world heights. With top -4.2, squash 0.02 and a highest point of
    // 50, base is -5.2: a 50 m roof lands at -4.2 and ground at 0 lands at -5.2.
    for (auto& v : mesh->vertices) v.position.y = base + v.position.y * style.squash;
    mesh->MarkChanged();
    auto& tile = s.CreateObject("Map Tile", &out.transform());
    tile.SetLayer(kMapStandInLayer);
    engine::render::Material plain;
    auto& mr = tile.AddComponent<MeshRenderer>(mesh, plain);
    mr.castShadows = false;
  }
  return out;
}

}  // namespace content
