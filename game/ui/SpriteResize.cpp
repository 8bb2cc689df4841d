/*
 * Sizes the backdrop once, at start, by dividing the camera's view by the mesh's extent; later
 * changes of screen or camera are not followed.
 */
#include "game/ui/SpriteResize.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Screen.h"

engine::vec2 SpriteResize::FillScale(engine::vec2 spriteSize, float orthographicSize, float screenWidth,
                                     float screenHeight) {
  if (spriteSize.x <= 0.f || spriteSize.y <= 0.f || screenHeight <= 0.f) return {1, 1};
  const float viewHeight = 2.f * orthographicSize;
  // With orthographic size 5 on a 1920 by 1080 screen the view is 10 high and about 17.78 wide, so
  // a 1 by 1 sprite gets about 17.8 by 10.
  const float viewWidth = viewHeight / screenHeight * screenWidth;
  return {viewWidth / spriteSize.x + 0.02f, viewHeight / spriteSize.y};
}

void SpriteResize::Start() {
  auto* sprite = GetComponent<engine::render::MeshRenderer>();
  if (!sprite || !sprite->mesh) return;
  engine::Transform& t = transform();
  t.SetLocalScale(engine::vec3(1));
  const engine::render::Camera* view = engine::render::Camera::main();
  if (!view) return;
  engine::vec3 lo, hi;
  sprite->mesh->Bounds(lo, hi);
  const engine::vec3 extent = hi - lo;
  // A mesh without height lies flat, so its depth takes the vertical scale and y stays 1.
  const bool flat = extent.y < 1e-4f;
  const engine::vec2 size(extent.x, flat ? extent.z : extent.y);
  const engine::vec2 scale = FillScale(size, view->orthographicSize, float(engine::ui::Screen::width()),
                                       float(engine::ui::Screen::height()));
  t.SetLocalScale(flat ? engine::vec3(scale.x, 1, scale.y) : engine::vec3(scale.x, scale.y, 1));
}
