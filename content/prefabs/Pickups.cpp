#include "content/prefabs/Pickups.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace content {
namespace {

using engine::vec3;
using engine::vec4;
using engine::render::Mesh;

// Knee high: a pick-up is touched by walking over it, not by a precise step.
constexpr float kTriggerHeight = 0.8f;

void Part(engine::SceneObject& parent, const char* name, std::shared_ptr<Mesh> mesh, vec4 colour, vec3 at) {
  auto& o = parent.scene().CreateObject(name, &parent.transform());
  o.transform().SetLocalPosition(at);
  engine::render::Material m;
  m.color = colour;
  o.AddComponent<engine::render::MeshRenderer>(std::move(mesh), m);
}

// A tagged trigger box standing on the object's origin.
engine::SceneObject& Pickup(engine::Scene& s, const char* name, const char* tag, vec3 footprint) {
  auto& o = s.CreateObject(name);
  o.SetTag(tag);
  auto& box = o.AddComponent<engine::BoxCollider>();
  box.SetTrigger(true);
  box.size = vec3(footprint.x, kTriggerHeight, footprint.z);
  box.center = vec3(0, kTriggerHeight * 0.5f, 0);
  return o;
}

}  // namespace

Prefab HealthBagPrefab() {
  return Prefab("Health Bag", [](engine::Scene& s) -> engine::SceneObject& {
    auto& bag = Pickup(s, "Health Bag", "healthBag", vec3(0.7f, 0, 0.5f));
    // A red case with a white cross on its lid and front, readable from the camera.
    const vec3 caseSize(0.5f, 0.3f, 0.32f);
    Part(bag, "Case", Mesh::Box(caseSize), vec4(0.8f, 0.1f, 0.1f, 1), vec3(0, caseSize.y * 0.5f, 0));
    const vec4 white(0.95f, 0.95f, 0.95f, 1);
    Part(bag, "Cross Bar", Mesh::Box(vec3(0.26f, 0.02f, 0.07f)), white, vec3(0, caseSize.y + 0.01f, 0));
    Part(bag, "Cross Post", Mesh::Box(vec3(0.07f, 0.02f, 0.26f)), white, vec3(0, caseSize.y + 0.01f, 0));
    Part(bag, "Front Cross", Mesh::Box(vec3(0.16f, 0.16f, 0.02f)), white,
         vec3(0, caseSize.y * 0.5f, caseSize.z * 0.5f));
    return bag;
  });
}

Prefab MoneyPrefab() {
  return Prefab("Money", [](engine::Scene& s) -> engine::SceneObject& {
    auto& money = Pickup(s, "Money", "money", vec3(0.6f, 0, 0.6f));
    // Three green bundles stacked crosswise.
    const vec4 green(0.25f, 0.62f, 0.3f, 1);
    for (int i = 0; i < 3; ++i) {
      const bool across = i % 2 == 1;
      Part(money, "Bundle", Mesh::Box(across ? vec3(0.16f, 0.06f, 0.34f) : vec3(0.34f, 0.06f, 0.16f)), green,
           vec3(0, 0.03f + 0.06f * float(i), 0));
    }
    return money;
  });
}

}  // namespace content
