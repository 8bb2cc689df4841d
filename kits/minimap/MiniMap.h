#pragma once
// The items the maps show and the math that places them. The minimap and
// big-map pictures are cameras the game sets up; this is what is drawn over
// them: for a view centred on a world point, at a zoom and turned to a
// heading, where each visible icon lands and how it is turned.
//
// Map coordinates: origin at the view's centre, +x to the right of the
// picture, +y up the picture, in map units (world metres times zoom). The
// world direction of yaw `heading` (the player camera's yaw on the minimap,
// 0 for a north-up big map) points up the picture.
#include <limits>
#include <vector>

#include "engine/core/Mathf.h"

namespace kits {

class MiniMapItem;

struct MapView {
  engine::vec3 centre{0};  // world point at the middle of the picture (y unused)
  float zoom = 1.f;        // map units per world metre
  float heading = 0.f;     // degrees of world yaw that points up the picture
};

struct MapMark {
  MiniMapItem* item = nullptr;
  engine::vec2 position{0};  // map coordinates
  float angle = 0.f;         // icon turn, degrees clockwise on the picture
};

class MiniMap {
 public:
  static engine::vec2 WorldToMap(const MapView& view, const engine::vec3& world);
  static engine::vec3 MapToWorld(const MapView& view, const engine::vec2& map, float height = 0.f);
  static float IconAngle(const MapView& view, const MiniMapItem& item);

  // Items that are enabled, on active objects and not hidden, in the order
  // they appeared.
  static std::vector<MiniMapItem*> VisibleItems();
  // Their marks for a view, keeping those within halfExtent map units of
  // the centre on both axes (the picture's edge).
  static std::vector<MapMark> Marks(const MapView& view,
                                    float halfExtent = std::numeric_limits<float>::infinity());

  static void Register(MiniMapItem& item);
  static void Unregister(MiniMapItem& item);
  static size_t registeredCount();
};

}  // namespace kits
