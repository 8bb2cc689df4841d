/*
 * Builds the ground of a rectangular map and what lies round its edge. BoundMap is the one that
 * joins the pieces: it runs BarrierLine along the four sides if the style asks for barriers, calls
 * Sea for four strips of water outside them, and hangs a watch below the ground. TiledGround
 * stands apart, so the caller must give both the same rectangle and a top equal to the style's
 * groundTop if they are to meet.
 */
#include "content/scenes/MapBounds.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/scenes/ScenePieces.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/missions/BelowGroundWatch.h"
#include "game/vehicles/Pool.h"

namespace content {

using engine::vec2;
using engine::vec3;
using engine::vec4;

namespace {

constexpr vec4 kBarrierRed{0.82f, 0.16f, 0.14f, 1};
constexpr vec4 kBarrierWhite{0.93f, 0.93f, 0.9f, 1};
constexpr vec4 kSeaColour{0.16f, 0.38f, 0.58f, 1};
constexpr float kTile = 100.f;  // ground tiles: wheels stay smooth on boxes this size

}  // namespace

void BarrierLine(engine::Scene& s, engine::Transform* parent, vec3 a, vec3 b, const MapBoundsStyle& st) {
  vec3 d = b - a;
  d.y = 0;
  const float length = glm::length(d);
  if (length < 0.1f) return;
  // Each piece has its length along its own z, so yaw is measured from +z: a line towards +x gets
  // 90 degrees.
  const float yaw = std::atan2(d.x, d.z) * engine::Mathf::Rad2Deg;
  // Rounds to whole pieces and stretches them to fit: 25 m with a barrierSegment of 4 gives 6
  // pieces of about 4.17 m. At least one is built, however short the line.
  const int count = std::max(1, int(std::round(length / st.barrierSegment)));
  const float piece = length / float(count);
  for (int i = 0; i < count; ++i) {
    const vec3 at = a + d * ((float(i) + 0.5f) / float(count));
    SolidBox(s, "Barrier", vec3(st.barrierThickness, st.barrierHeight, piece),
             i % 2 ? kBarrierWhite : kBarrierRed, vec3(at.x, a.y, at.z), yaw, parent);
  }
}

engine::SceneObject& Sea(engine::Scene& s, engine::Transform* parent, vec2 min, vec2 max, float seaLevel) {
  const vec2 size = max - min;
  const vec2 centre = (min + max) * 0.5f;
  auto& water = Prop(s, "Sea", engine::render::Mesh::Plane(size, size / 12.f), kSeaColour,
                     vec3(centre.x, seaLevel, centre.y), 0, parent);
  if (auto* r = water.GetComponent<engine::render::MeshRenderer>()) r->castShadows = false;
  water.SetTag("water");
  // Deep enough that a car falling from any ramp passes through it.
  auto& trigger = water.AddComponent<engine::BoxCollider>();
  trigger.SetTrigger(true);
  const float depth = 40.f;
  trigger.size = vec3(size.x, depth + 0.6f, size.y);
  // Puts the top of the trigger 0.6 above the water and its bottom 40 below: the centre is at
  // -19.7 and half the height is 20.3.
  trigger.center = vec3(0, -depth * 0.5f + 0.3f, 0);
  water.AddComponent<Pool>();
  // A sea bed under the trigger, so a car that went in comes to rest in
  // view instead of falling for ever behind the end panel.
  auto& bed = s.CreateObject("Sea Bed", &water.transform());
  // The bed's upper face is 11.5 below the surface, well inside the trigger, so a car resting on
  // it is still in the water.
  bed.transform().SetLocalPosition(vec3(0, -12.f, 0));
  bed.AddComponent<engine::BoxCollider>().size = vec3(size.x, 1, size.y);
  return water;
}

engine::SceneObject& TiledGround(engine::Scene& s, engine::Transform* parent, vec2 min, vec2 max, vec4 colour,
                                 float top) {
  auto& group = s.CreateObject("Ground", parent);
  group.SetTag("ground");
  // Rounding up keeps a tile within kTile: a 250 m side gives 3 tiles of about 83.3 m.
  const int nx = std::max(1, int(std::ceil((max.x - min.x) / kTile)));
  const int nz = std::max(1, int(std::ceil((max.y - min.y) / kTile)));
  const float wx = (max.x - min.x) / float(nx), wz = (max.y - min.y) / float(nz);
  for (int ix = 0; ix < nx; ++ix)
    for (int iz = 0; iz < nz; ++iz) {
      // A faint checker so speed reads from the ground going by.
      const float shade = (ix + iz) % 2 ? 1.f : 0.94f;
      vec4 c = colour * shade;
      // The shade has scaled alpha too, so the caller's alpha is put back.
      c.a = colour.a;
      const vec3 centre(min.x + wx * (float(ix) + 0.5f), top, min.y + wz * (float(iz) + 0.5f));
      auto& tile = Prop(s, "Ground Tile", engine::render::Mesh::Plane(vec2(wx, wz), vec2(wx, wz) / 8.f), c,
                        centre, 0, &group.transform());
      tile.SetTag("ground");
      auto& box = tile.AddComponent<engine::BoxCollider>();
      box.size = vec3(wx, 1, wz);
      // Sinks the 1 m thick box so that its upper face is level with the visible plane.
      box.center = vec3(0, -0.5f, 0);
    }
  return group;
}

engine::SceneObject& BoundMap(engine::Scene& s, engine::Transform* parent, vec2 min, vec2 max,
                              const MapBoundsStyle& st) {
  auto& group = s.CreateObject("Map Edge", parent);
  engine::Transform* g = &group.transform();
  if (st.barriers) {
    const float in = st.barrierThickness * 0.5f;
    const float y = st.groundTop;
    // Corners are drawn in by half the thickness, which puts the barriers' outer faces on the
    // map's edge and not over the sea.
    const vec3 sw(min.x + in, y, min.y + in), se(max.x - in, y, min.y + in);
    const vec3 nw(min.x + in, y, max.y - in), ne(max.x - in, y, max.y - in);
    BarrierLine(s, g, sw, se, st);
    BarrierLine(s, g, se, ne, st);
    BarrierLine(s, g, ne, nw, st);
    BarrierLine(s, g, nw, sw, st);
  }
  // Four strips of sea round the rectangle, meeting at the corners.
  const float r = st.seaReach;
  // The first two strips take in the corners and the other two fill only the sides between, so
  // none overlap. For a map from 0 to 100 with a reach of 50, this one spans x -50 to 150 and the
  // third spans z 0 to 100.
  Sea(s, g, vec2(min.x - r, min.y - r), vec2(max.x + r, min.y), st.seaLevel);
  Sea(s, g, vec2(min.x - r, max.y), vec2(max.x + r, max.y + r), st.seaLevel);
  Sea(s, g, vec2(min.x - r, min.y), vec2(min.x, max.y), st.seaLevel);
  Sea(s, g, vec2(max.x, min.y), vec2(max.x + r, max.y), st.seaLevel);
  auto& net = s.CreateObject("Below Ground Watch", g);
  net.AddComponent<BelowGroundWatch>().floorY = st.groundTop - st.netBelow;
  return group;
}

}  // namespace content
