/*
 * Lays out a small fixed town under the given root: ground, two crossing roads, a table of solid
 * boxes tagged and layered as buildings, then lamps and trees along the road that runs in z.
 * Nothing is random, so each call gives the same layout. The table and the rows are placed for
 * roads centred on the origin, so they must move if a road does.
 */
#include "content/scenes/CityBlock.h"

#include "content/scenes/ScenePieces.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Mesh.h"

namespace content {
namespace {

using engine::vec2;
using engine::vec3;
using engine::vec4;

struct Building {
  vec3 pos;
  vec3 size;
  vec4 color;
};
// Four blocks round a crossroads at the origin.
constexpr Building kBuildings[] = {
    {{-22, 0, -22}, {14, 24, 14}, {0.78f, 0.72f, 0.62f, 1}}, {{-22, 0, 22}, {12, 12, 16}, {0.62f, 0.66f, 0.72f, 1}},
    {{22, 0, -22}, {16, 36, 12}, {0.74f, 0.6f, 0.52f, 1}},   {{22, 0, 22}, {14, 18, 14}, {0.7f, 0.7f, 0.68f, 1}},
    {{-40, 0, -22}, {10, 9, 12}, {0.82f, 0.8f, 0.74f, 1}},   {{40, 0, 22}, {10, 28, 10}, {0.55f, 0.6f, 0.66f, 1}},
    {{-40, 0, 24}, {12, 15, 12}, {0.7f, 0.55f, 0.5f, 1}},    {{40, 0, -24}, {12, 20, 12}, {0.66f, 0.7f, 0.6f, 1}},
};
constexpr int kBuildingLayer = 12;

}  // namespace

void BuildOpenWorldCity(engine::Scene& s, engine::Transform& root) {
  Ground(s, vec2(200), vec4(0.45f, 0.6f, 0.38f, 1), &root);
  // 0.04 thick and centred at 0.02, the slab has its underside at 0 and its top at 0.04.
  Prop(s, "Road", engine::render::Mesh::Box(vec3(10, 0.04f, 200)), vec4(0.28f, 0.28f, 0.3f, 1), vec3(0, 0.02f, 0), 0, &root);
  Prop(s, "Road", engine::render::Mesh::Box(vec3(200, 0.04f, 10)), vec4(0.28f, 0.28f, 0.3f, 1), vec3(0, 0.02f, 0), 0, &root);
  for (const Building& b : kBuildings) {
    auto& o = SolidBox(s, "Building", b.size, b.color, b.pos, 0, &root);
    o.SetTag("building");
    o.SetLayer(kBuildingLayer);
  }
  // Lamps run from z -35 to 35, 1.5 outside the road's edge at x 5.
  for (int i = 0; i < 8; ++i)
    Prop(s, "Street Lamp", engine::render::Mesh::StreetLamp(), vec4(1), vec3(6.5f, 0, -35 + i * 10.f), 90, &root);
  for (int i = 0; i < 6; ++i)
    Prop(s, "Tree", engine::render::Mesh::Tree(), vec4(1), vec3(-7, 0, -30 + i * 12.f), i * 50.f, &root);
}

}  // namespace content
