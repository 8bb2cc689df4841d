#pragma once
// A view into the scene: perspective or orthographic, drawn into a
// normalized viewport rectangle of the frame. Cameras draw in ascending
// depth, so a minimap with a higher depth lands on top of the main view.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Mathf.h"

namespace engine::render {

enum class ClearMode { Sky, SolidColor, DepthOnly };

class Camera : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  bool orthographic = false;
  float fieldOfView = 60;        // vertical, degrees
  float orthographicSize = 10;   // half the view's height, metres
  float nearClip = 0.3f, farClip = 1000;
  vec4 viewport{0, 0, 1, 1};     // x, y, width, height as fractions of the frame; y from the bottom
  float depth = 0;
  ClearMode clear = ClearMode::Sky;
  vec4 backgroundColor{0.2f, 0.3f, 0.45f, 1};
  // The object layers whose mesh renderers this camera draws, one bit per
  // layer: a map camera can see a stand-in that the street view leaves out.
  // Lines and particles are drawn by every camera.
  uint32_t cullingMask = ~0u;
  // Whether the scene's fog hazes what this camera sees: a map camera high
  // over the city would see its far side sink into it.
  bool fog = true;

  // The enabled camera on an object tagged "MainCamera", else the first
  // enabled camera; null when the scene has none.
  static Camera* main();

  glm::mat4 viewMatrix() const;
  glm::mat4 projectionMatrix(float aspect) const;
  // The viewport in pixels of a frame of that size.
  glm::ivec4 pixelRect(glm::ivec2 frame) const;
  // A world point to viewport pixels (origin bottom left); z is the
  // distance in front of the camera (negative: behind).
  vec3 WorldToScreenPoint(const vec3& world, glm::ivec2 frame) const;
};

}  // namespace engine::render
