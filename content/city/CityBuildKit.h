#pragma once
// What the parts of the city builder share: the scene, the layout, the
// options, the meshes every copy of a thing draws with (so the renderer
// instances them) and a few ways to make a solid box.
#include <array>
#include <memory>
#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "content/city/CityBuild.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {
class Transform;
}

namespace content::citybuild {

struct CityMeshes {
  std::shared_ptr<engine::render::Mesh> unitBox;
  // One road and one intersection: every block is the same size, so every
  // stretch of road is too, markings and zebras included.
  std::shared_ptr<engine::render::Mesh> road, intersection;
  // Unit boxes whose side faces repeat the window bay in proportion to a
  // footprint's depth over width (see BuildingMesh); roofs are plain.
  static constexpr std::array<float, 7> kBuildingRatios = {0.4f, 0.6f, 0.8f, 1.0f, 1.25f, 1.65f, 2.5f};
  std::array<std::shared_ptr<engine::render::Mesh>, 7> buildings;
  std::shared_ptr<engine::render::Mesh> tree, lamp, bench, hydrant, waterSurface;
  std::shared_ptr<engine::render::Texture> windows, paving, grass;
};

CityMeshes MakeCityMeshes(const CityTuning& tuning);

struct Kit {
  engine::Scene& scene;
  const CityLayout& city;
  const CityBuildOptions& options;
  CityMeshes meshes;

  engine::SceneObject& Group(const std::string& name, engine::Transform* parent);
  // A static box: collider and (unless renderers are off) a unit-box
  // renderer, both scaled by the object. Returns the object.
  engine::SceneObject& Solid(engine::Transform* parent, const std::string& name, const glm::vec3& centre,
                             const glm::vec3& size, const glm::vec4& colour, const std::string& tag, int layer);
  // A trigger box, drawn by nothing.
  engine::SceneObject& Trigger(engine::Transform* parent, const std::string& name, const glm::vec3& centre,
                               const glm::vec3& size, const std::string& tag, int layer);
  void Draw(engine::SceneObject& o, std::shared_ptr<engine::render::Mesh> mesh, engine::render::Material m,
            bool castShadows = true);
};

// The parts, in the order BuildCity runs them.
void BuildStreets(Kit& kit, engine::Transform* environment);
void BuildBlocks(Kit& kit, engine::Transform* environment);
void BuildHorizon(Kit& kit);
void BuildBuildings(Kit& kit, engine::Transform* environment, BuiltCity& out);
void BuildPlaces(Kit& kit, engine::Transform* environment, BuiltCity& out);
void BuildWater(Kit& kit, engine::Transform* environment, BuiltCity& out);
void BuildRampsAndProps(Kit& kit, engine::Transform* environment, BuiltCity& out);
void BuildPickups(Kit& kit, BuiltCity& out);

}  // namespace content::citybuild
