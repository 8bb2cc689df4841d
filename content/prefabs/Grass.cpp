#include "content/prefabs/Grass.h"

#include <cmath>
#include <memory>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/vehicles/WavingAnimationScript.h"

namespace content {
namespace {

using engine::vec2;
using engine::vec3;
using engine::vec4;
using engine::render::Mesh;

// Blades stand on the mesh's origin, so the sway (which grows with the
// height above it) leaves their roots in the ground.
std::shared_ptr<Mesh> TuftMesh() {
  static std::shared_ptr<Mesh> mesh = [] {
    auto m = std::make_shared<Mesh>();
    const float blades[][4] = {
        // x, z, height, lean (degrees)
        {0.f, 0.f, 0.75f, 4.f},      {0.09f, 0.04f, 0.6f, 14.f},   {-0.08f, 0.05f, 0.65f, -12.f},
        {0.03f, -0.09f, 0.55f, 9.f}, {-0.05f, -0.06f, 0.7f, -6.f}, {0.1f, -0.03f, 0.5f, 18.f},
    };
    int i = 0;
    for (const auto& b : blades) {
      glm::mat4 at = glm::translate(glm::mat4(1), vec3(b[0], 0, b[1]));
      at = glm::rotate(at, glm::radians(float(i) * 61.f), vec3(0, 1, 0));
      at = glm::rotate(at, glm::radians(b[3]), vec3(0, 0, 1));
      at = glm::translate(at, vec3(0, b[2] * 0.5f, 0));
      const float shade = 0.85f + 0.05f * float(i % 3);
      m->Append(*Mesh::Box(vec3(0.06f, b[2], 0.015f)), at, vec4(shade, shade, shade, 1));
      ++i;
    }
    return m;
  }();
  return mesh;
}

uint32_t Step(uint32_t& s) {
  s ^= s << 13;
  s ^= s >> 17;
  s ^= s << 5;
  return s;
}
float Unit(uint32_t& s) { return float(Step(s) >> 8) / float(1u << 24); }

}  // namespace

engine::SceneObject& GrassTuft(engine::Scene& s, vec3 at, float yaw, engine::Transform* parent) {
  auto& o = s.CreateObject("Grass", parent);
  o.transform().SetPosition(at);
  o.transform().SetEulerAngles(vec3(0, yaw, 0));
  // Knee to hip high on a grown-up: tall enough to read from a car.
  o.transform().SetLocalScale(vec3(1.6f));
  auto& r = o.AddComponent<engine::render::MeshRenderer>();
  r.mesh = TuftMesh();
  r.castShadows = false;
  // Phase from the position, so neighbours start out of step.
  const float phase = std::fmod(at.x * 0.131f + at.z * 0.173f, 1.f);
  r.material.color = vec4(0.36f + 0.1f * phase, 0.58f, 0.22f, 1);
  r.material.waveAndDistance = vec4(phase, 1.f - phase, 0.12f, 0.6f);
  o.AddComponent<WavingAnimationScript>();
  // A trigger of its own, off the layers rays look at: the world's culling
  // finds a renderer through its collider, and nothing should stand on or
  // bump into a tuft of grass.
  o.SetLayer(2);
  auto& box = o.AddComponent<engine::BoxCollider>();
  box.SetTrigger(true);
  box.size = vec3(0.3f, 0.75f, 0.3f);
  box.center = vec3(0, 0.375f, 0);
  return o;
}

void ScatterGrass(engine::Scene& s, engine::Transform* parent, vec2 min, vec2 max, float y, int count,
                  uint32_t seed, vec2 keepClearMin, vec2 keepClearMax) {
  uint32_t rng = seed ? seed : 1u;
  const bool clear = keepClearMax.x > keepClearMin.x && keepClearMax.y > keepClearMin.y;
  for (int i = 0; i < count; ++i) {
    const vec2 p = min + (max - min) * vec2(Unit(rng), Unit(rng));
    const float yaw = Unit(rng) * 360.f;
    if (clear && p.x > keepClearMin.x && p.x < keepClearMax.x && p.y > keepClearMin.y && p.y < keepClearMax.y)
      continue;
    GrassTuft(s, vec3(p.x, y, p.y), yaw, parent);
  }
}

}  // namespace content
