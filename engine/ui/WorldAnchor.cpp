/*
 * Projects a target's world position through the main camera and writes the result, converted to
 * canvas units, as the element's anchored position on each late update.
 */
#include "engine/ui/WorldAnchor.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace engine::ui {

void WorldAnchor::LateUpdate() {
  auto* rect = GetComponent<RectTransform>();
  render::Camera* camera = render::Camera::main();
  if (!rect || !target || !camera) return;
  Canvas* canvas = rect->canvas();
  const float scale = canvas ? canvas->scaleFactor() : 1.f;
  const vec3 p = camera->WorldToScreenPoint(target->transform().position() + offset,
                                            {Screen::width(), Screen::height()});
  rect->SetAnchor({0, 0});
  // The scale test also protects the division below from zero.
  if (p.z <= 0.f || scale <= 0.f) {
    rect->anchoredPosition = {-10000.f, -10000.f};
    return;
  }
  // At scale 2, pixel 800 becomes canvas unit 400.
  rect->anchoredPosition = vec2(p.x, p.y) / scale;
}

}  // namespace engine::ui
