#pragma once
// The edge of a driving map: a line of barriers round its ground and the
// sea beyond them. The sea is water the player's car may not enter (a trigger
// with the game's Pool), and under everything a last net ends the level if
// the car still gets below the ground.
#include "engine/core/Mathf.h"

namespace engine {
class Scene;
class SceneObject;
class Transform;
}  // namespace engine

namespace content {

struct MapBoundsStyle {
  float groundTop = 0.f;       // height of the ground the barriers stand on
  float barrierHeight = 1.2f;  // a car's bumper and a little more: it stops, it does not vault
  float barrierThickness = 0.8f;
  float barrierSegment = 8.f;  // painted stripes alternate per segment
  float seaLevel = -1.5f;      // the water surface, below the ground's edge
  float seaReach = 700.f;      // how far the sea goes beyond the edge, past the fog
  float netBelow = 15.f;       // the last net, this far under the ground
  bool barriers = true;
};

// Barriers along the rectangle's four edges (inside it, against the edge),
// the sea round it and the net under it, all under parent. Returns the
// group that holds them.
engine::SceneObject& BoundMap(engine::Scene& s, engine::Transform* parent, engine::vec2 min, engine::vec2 max,
                              const MapBoundsStyle& style = {});

// One straight run of barriers from a to b (on the ground, heights from
// style), e.g. along a deck's sides.
void BarrierLine(engine::Scene& s, engine::Transform* parent, engine::vec3 a, engine::vec3 b,
                 const MapBoundsStyle& style = {});

// Sea: the water surface and a Pool trigger over the rectangle, from deep
// below up to just over the surface.
engine::SceneObject& Sea(engine::Scene& s, engine::Transform* parent, engine::vec2 min, engine::vec2 max,
                         float seaLevel);

// Flat ground tagged "ground" over the rectangle, its top at `top`, laid in
// tiles: wheels read a long box's top as bumpy.
engine::SceneObject& TiledGround(engine::Scene& s, engine::Transform* parent, engine::vec2 min,
                                 engine::vec2 max, engine::vec4 colour, float top = 0.f);

}  // namespace content
