#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderWorld.h"

namespace engine::render {

void Camera::OnEnable() { RenderWorld::Add(scene().System<RenderWorld>().cameras, this); }
void Camera::OnDisable() { RenderWorld::Remove(scene().System<RenderWorld>().cameras, this); }

Camera* Camera::main() {
  Engine* e = Engine::Current();
  if (!e) return nullptr;
  RenderWorld* w = e->scene().FindSystem<RenderWorld>();
  if (!w) return nullptr;
  Camera* first = nullptr;
  for (Camera* c : w->cameras) {
    if (c->object().CompareTag("MainCamera")) return c;
    if (!first) first = c;
  }
  return first;
}

glm::mat4 Camera::viewMatrix() const {
  // The engine's axes are left-handed (x right, y up, z forward); GL's eye
  // space looks down -z, so the inverse camera pose is mirrored in z. Faces
  // wound counter-clockwise by the right-hand rule then show clockwise on
  // screen, which is why the renderer culls with glFrontFace(GL_CW).
  const Transform& t = transform();
  glm::mat4 pose = glm::translate(glm::mat4(1), t.position()) * glm::mat4_cast(t.rotation());
  return glm::scale(glm::mat4(1), vec3(1, 1, -1)) * glm::inverse(pose);
}

glm::mat4 Camera::projectionMatrix(float aspect) const {
  if (orthographic) {
    float h = orthographicSize, w = h * aspect;
    return glm::ortho(-w, w, -h, h, nearClip, farClip);
  }
  return glm::perspective(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

glm::ivec4 Camera::pixelRect(glm::ivec2 f) const {
  int x = int(viewport.x * f.x + 0.5f), y = int(viewport.y * f.y + 0.5f);
  int w = int(viewport.z * f.x + 0.5f), h = int(viewport.w * f.y + 0.5f);
  return {x, y, std::max(1, w), std::max(1, h)};
}

vec3 Camera::WorldToScreenPoint(const vec3& world, glm::ivec2 frame) const {
  glm::ivec4 r = pixelRect(frame);
  glm::vec4 clip = projectionMatrix(float(r.z) / float(r.w)) * viewMatrix() * vec4(world, 1);
  vec3 local = transform().InverseTransformPoint(world);
  if (clip.w == 0) return vec3(0, 0, local.z);
  vec3 ndc = vec3(clip) / clip.w;
  return vec3(r.x + (ndc.x * 0.5f + 0.5f) * r.z, r.y + (ndc.y * 0.5f + 0.5f) * r.w, local.z);
}

}  // namespace engine::render
