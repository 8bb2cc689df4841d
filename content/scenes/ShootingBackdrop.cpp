#include "content/scenes/ShootingBackdrop.h"

#include <vector>

#include "content/city/CityBuild.h"
#include "content/city/CityGenerator.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

namespace content {
namespace {

// The district is its own seed: the range never changes with --seed.
constexpr uint64_t kRangeSeed = 23;

CityTuning RangeTuning(float yardSize) {
  CityTuning t;
  t.blocksX = 3;
  t.blocksZ = 3;
  // The middle block must hold the yard with room to spare inside its
  // sidewalks.
  t.blockSize = yardSize + 30.f;
  t.heightDowntown = 80.f;
  t.heightOutskirts = 30.f;
  t.startVehicles = 0;
  for (PlaceTuning& p : t.places) p.hasInterior = false;
  return t;
}

// Switches off every drawn or solid piece of the district that stands in
// the cleared area; the groups that hold them stay.
void Clear(engine::SceneObject& o, const Rect& area) {
  const bool piece = o.GetComponent<engine::render::MeshRenderer>() || o.GetComponent<engine::Collider>();
  if (piece && area.Contains(o.transform().position())) {
    o.SetActive(false);
    return;
  }
  std::vector<engine::Transform*> children;
  for (size_t i = 0; i < o.transform().childCount(); ++i) children.push_back(&o.transform().GetChild(i));
  for (engine::Transform* c : children) Clear(c->object(), area);
}

}  // namespace

engine::vec3 BuildShootingBackdrop(engine::Scene& s, engine::Transform& parent, float yardSize) {
  const CityLayout city = GenerateCity(kRangeSeed, RangeTuning(yardSize));
  CityBuildOptions options;
  options.environmentLighting = false;  // the gameplay rig has its sun
  options.hideFadeInteriors = true;
  BuiltCity built = BuildCity(s, city, options);
  const int middle = (city.tuning.blocksZ / 2) * city.tuning.blocksX + city.tuning.blocksX / 2;
  const Block& block = city.blocks[size_t(middle)];
  if (built.environment) {
    Clear(*built.environment, block.interior);
    built.environment->transform().SetParent(&parent);
  }
  // The district's loose markers and its empty traffic spawner are not
  // needed round a yard; they go with the range.
  for (const auto& marker : {built.heroStart, built.firstGuidePoint, built.trafficSpawner})
    if (marker) marker->transform().SetParent(&parent);
  return block.interior.Centre(0);
}

}  // namespace content
