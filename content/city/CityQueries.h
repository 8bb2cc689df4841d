#pragma once
// Questions about a generated city. Points are tested on the ground plane;
// their height is ignored except for water.
#include "content/city/CityLayout.h"

namespace content {

int BlockAt(const CityLayout& city, const glm::vec3& p);  // index into blocks, or -1
int NearestRoadNode(const CityLayout& city, const glm::vec3& p);  // or -1 without nodes
bool IsOnRoad(const CityLayout& city, const glm::vec3& p);  // a road or an intersection
bool IsOnSidewalk(const CityLayout& city, const glm::vec3& p);
bool IsInBuilding(const CityLayout& city, const glm::vec3& p);
// The deepest water volume holding p on the ground plane ("pool" before
// "water"), or nullptr.
const WaterVolume* WaterAt(const CityLayout& city, const glm::vec3& p);
inline bool IsInWater(const CityLayout& city, const glm::vec3& p) { return WaterAt(city, p) != nullptr; }

}  // namespace content
