#pragma once
// The city as the map cameras see it once the proximity culling has
// switched its far streets off: every sizeable renderer under the world
// root copied, in its own colours, into a few flat tiles pressed under the
// lowest floor, on a layer only the map cameras draw. Where the real city
// is drawn it covers the stand-in; where it is culled the map still shows
// roads, blocks and roofs.
#include "engine/core/Ref.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace content {

// Street-level cameras leave this layer out of their culling mask.
inline constexpr int kMapStandInLayer = 31;

struct MapStandInStyle {
  float tileSize = 160.f;  // metres; the minimap sees a tile or four, the big map them all
  float minSize = 2.f;     // metres across: smaller things do not show at map scale
  float top = -4.2f;       // the stand-in's highest point, under the lake bed
  float squash = 0.02f;    // height kept per metre, so roofs still cover the roads round them
};

// Built from the renderers that are enabled on active objects under `root`
// now; loose objects (with a moving rigid body) are left out, as they would
// not stay where the map shows them. Returns the stand-in's root.
engine::SceneObject& BuildMapStandIn(engine::Scene& s, const engine::SceneObject& root,
                                     const MapStandInStyle& style = {});

}  // namespace content
