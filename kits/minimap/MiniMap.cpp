#include "kits/minimap/MiniMap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "kits/minimap/MiniMapItem.h"

namespace kits {
namespace {

// Items unregister in OnDisable and again in their destructor, so nothing
// listed here outlives its component.
std::vector<MiniMapItem*>& Items() {
  static std::vector<MiniMapItem*> items;
  return items;
}

}  // namespace

using engine::vec2;
using engine::vec3;
namespace Mathf = engine::Mathf;

vec2 MiniMap::WorldToMap(const MapView& view, const vec3& world) {
  const float h = view.heading * Mathf::Deg2Rad;
  const float c = std::cos(h), s = std::sin(h);
  const float dx = world.x - view.centre.x, dz = world.z - view.centre.z;
  // Turn the world by -heading about +y, so the heading's direction
  // (sin h, cos h) lands on +y and its right (cos h, -sin h) on +x.
  return vec2(dx * c - dz * s, dx * s + dz * c) * view.zoom;
}

vec3 MiniMap::MapToWorld(const MapView& view, const vec2& map, float height) {
  const float h = view.heading * Mathf::Deg2Rad;
  const float c = std::cos(h), s = std::sin(h);
  const vec2 m = map / view.zoom;
  return vec3(view.centre.x + m.x * c + m.y * s, height, view.centre.z - m.x * s + m.y * c);
}

float MiniMap::IconAngle(const MapView& view, const MiniMapItem& item) {
  if (!item.rotateWithObject) return 0.f;
  const vec3 f = item.transform().forward();
  const float yaw = std::atan2(f.x, f.z) * Mathf::Rad2Deg;
  return Mathf::Repeat(yaw - view.heading, 360.f);
}

std::vector<MiniMapItem*> MiniMap::VisibleItems() {
  std::vector<MiniMapItem*> out;
  for (MiniMapItem* i : Items())
    if (i->visible() && i->isActiveAndEnabled()) out.push_back(i);
  return out;
}

std::vector<MapMark> MiniMap::Marks(const MapView& view, float halfExtent) {
  std::vector<MapMark> out;
  for (MiniMapItem* i : VisibleItems()) {
    const vec2 p = WorldToMap(view, i->transform().position());
    if (std::abs(p.x) > halfExtent || std::abs(p.y) > halfExtent) continue;
    out.push_back({i, p, IconAngle(view, *i)});
  }
  return out;
}

void MiniMap::Register(MiniMapItem& item) {
  auto& v = Items();
  if (std::find(v.begin(), v.end(), &item) == v.end()) v.push_back(&item);
}

void MiniMap::Unregister(MiniMapItem& item) {
  auto& v = Items();
  v.erase(std::remove(v.begin(), v.end(), &item), v.end());
}

size_t MiniMap::registeredCount() { return Items().size(); }

}  // namespace kits
