/*
 * Assembles simple scene objects and returns them by reference, so callers can add more
 * components. The solid builders all draw through Prop and then add a box collider, on the object
 * itself or, for ramps, on a tilted child. Positions and yaws are world values even when a parent
 * is given.
 */
#include "content/scenes/ScenePieces.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"

namespace content {

using namespace engine;
using namespace engine::render;

SceneObject& Prop(Scene& s, const char* name, std::shared_ptr<Mesh> mesh, vec4 color, vec3 pos, float yaw,
                  Transform* parent) {
  auto& o = s.CreateObject(name, parent);
  o.transform().SetPosition(pos);
  o.transform().SetEulerAngles(vec3(0, yaw, 0));
  Material m;
  m.color = color;
  o.AddComponent<MeshRenderer>(std::move(mesh), m);
  return o;
}

SceneObject& SolidBox(Scene& s, const char* name, vec3 size, vec4 color, vec3 pos, float yaw, Transform* parent) {
  // The box is centred on its object, so a box 2 high placed at y = 0 has its centre at 1.
  auto& o = Prop(s, name, Mesh::Box(size), color, pos + vec3(0, size.y * 0.5f, 0), yaw, parent);
  o.AddComponent<BoxCollider>().size = size;
  return o;
}

SceneObject& SolidRamp(Scene& s, const char* name, vec3 size, vec4 color, vec3 pos, float yaw, Transform* parent) {
  auto& o = Prop(s, name, Mesh::Ramp(size), color, pos, yaw, parent);
  // The wedge rises along +z; a thin slab along its slope carries the cars.
  float slope = std::atan2(size.y, size.z);
  float length = std::sqrt(size.y * size.y + size.z * size.z);
  auto& deck = s.CreateObject(std::string(name) + " Deck", &o.transform());
  // Half the slab's 0.2 thickness comes off the height, which brings its upper face close to the
  // drawn slope. A ramp 1.2 high and 6 long gets a deck about 6.12 long, tilted 11.3 degrees.
  deck.transform().SetLocalPosition(vec3(0, size.y * 0.5f - 0.1f, 0));
  deck.transform().SetLocalEulerAngles(vec3(-slope * 180.f / 3.14159265f, 0, 0));
  deck.AddComponent<BoxCollider>().size = vec3(size.x, 0.2f, length);
  return o;
}

SceneObject& Marker(Scene& s, const char* name, vec3 pos, float yaw, Transform* parent) {
  auto& o = s.CreateObject(name, parent);
  o.transform().SetPosition(pos);
  o.transform().SetEulerAngles(vec3(0, yaw, 0));
  return o;
}

SceneObject& Ground(Scene& s, vec2 size, vec4 color, Transform* parent) {
  auto& g = Prop(s, "Ground", Mesh::Plane(size), color, vec3(0), 0, parent);
  g.SetTag("ground");
  auto& box = g.AddComponent<BoxCollider>();
  // The drawn plane has no thickness; the collider fills y from -1 to 0 beneath it.
  box.size = vec3(size.x, 1, size.y);
  box.center = vec3(0, -0.5f, 0);
  return g;
}

}  // namespace content
