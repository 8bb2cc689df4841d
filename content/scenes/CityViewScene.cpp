#include "content/scenes/CityViewScene.h"

#include <algorithm>
#include <cmath>

#include "content/city/CityBuild.h"
#include "content/city/CityGenerator.h"
#include "content/scenes/CityViewCamera.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "game/ui/HelpText.h"

namespace content {
namespace {
// The city every look at it shows; the gameplay scenes choose their own.
constexpr uint64_t kCityViewSeed = 1;
}  // namespace

void BuildCityView(engine::Scene& scene) {
  const CityLayout city = GenerateCity(kCityViewSeed);
  const BuiltCity built = BuildCity(scene, city);

  auto& cam = scene.CreateObject("Main Camera");
  cam.SetTag("MainCamera");
  auto& camera = cam.AddComponent<engine::render::Camera>();
  camera.fieldOfView = 60;
  camera.farClip = 1500;
  auto& view = cam.AddComponent<CityViewCamera>();
  // The orbit's controls, written over the view until F1 hides them.
  view.help = scene.CreateObject("Help Text").AddComponent<HelpText>();

  // 1: on the sidewalk where the hero starts, eye height, looking down the
  // street past the first guide point.
  const glm::vec3 eye = city.heroStart + glm::vec3(0, 1.7f, 0);
  glm::vec3 along = built.firstGuidePointPosition - city.heroStart;
  along.y = 0;
  if (glm::length(along) < 0.1f) along = glm::vec3(0, 0, 1);
  along = glm::normalize(along);
  view.viewpoints.push_back({eye, eye + along * 60.f + glm::vec3(0, 4, 0)});

  // 2: on the edge of the tallest roof, looking out over downtown.
  const Building* tallest = nullptr;
  for (const Building& b : city.buildings)
    if (!tallest || b.height > tallest->height) tallest = &b;
  if (tallest) {
    const glm::vec3 top = tallest->footprint.Centre(city.tuning.sidewalkHeight + tallest->height + 1.7f);
    glm::vec3 out = -top;
    out.y = 0;
    if (glm::length(out) < 1.f) out = glm::vec3(1, 0, 1);
    out = glm::normalize(out);
    // From the roof's edge on that side, so the roof does not fill the view.
    const float edge = 0.5f * std::min(tallest->footprint.Width(), tallest->footprint.Depth()) - 0.5f;
    const glm::vec3 at = top + out * edge;
    view.viewpoints.push_back({at, at + out * 100.f - glm::vec3(0, tallest->height * 0.35f, 0)});
  }

  // 3: from the air over the south edge, looking north across the city (the
  // far side lies past the draw distance).
  const glm::vec3 south(0, 140, city.streets.minZ - 40);
  view.viewpoints.push_back({south, glm::vec3(0, 0, city.streets.minZ + 260)});

  // 4: the lake from a corner of its park.
  for (const Park& p : city.parks)
    if (p.hasLake) {
      const glm::vec3 corner(p.area.minX + 1, 7, p.area.minZ + 1);
      view.viewpoints.push_back({corner, p.area.Centre()});
    }
  // 5: the gun shop's front from the far side of its street, through the
  // door into the shop.
  if (const SpecialPlace* shop = city.Place(PlaceKind::GunShop)) {
    const float rad = glm::radians(shop->facing);
    const glm::vec3 out(std::sin(rad), 0, std::cos(rad));
    const glm::vec3 eye = shop->entrance + out * 12.f + glm::vec3(0, 2.f, 0);
    view.viewpoints.push_back({eye, shop->door + glm::vec3(0, 1.5f, 0)});
  }
  view.Show(0);
}

}  // namespace content
