/*
 * Keeps the view as a pivot, yaw, pitch and distance, and derives the camera's transform from them
 * in Place. Update turns input into changes of those four values; Show sets them from a viewpoint,
 * so dragging carries on smoothly from wherever a jump landed.
 */
#include "content/scenes/CityViewCamera.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/ui/HelpText.h"

namespace content {

using engine::Input;
using engine::vec2;
using engine::vec3;

void CityViewCamera::Start() { Show(current); }

void CityViewCamera::Update() {
  if (Input::GetButtonDown("Help") && help) help->SetEnabled(!help->enabled());
  if (!viewpoints.empty()) {
    if (Input::GetButtonDown("NextView")) Show((current + 1) % int(viewpoints.size()));
    for (int i = 0; i < int(viewpoints.size()) && i < 9; ++i)
      if (Input::GetButtonDown("View" + std::to_string(i + 1))) Show(i);
  }

  const vec2 motion = Input::mouseDelta();  // pixels, y down
  if (Input::GetMouseButton(0)) {
    yaw_ += motion.x * orbitPerPixel;
    // The limits stop short of straight up or down, where yaw would no longer show in the look
    // direction.
    pitch_ = std::clamp(pitch_ + motion.y * orbitPerPixel, -80.f, 85.f);
  } else if (Input::GetMouseButton(1)) {
    // The exponential makes zoom proportional: at 0.01 a pixel, 100 pixels multiply the distance
    // by about 2.72, and dragging back undoes it unless a limit was hit.
    distance_ = std::clamp(distance_ * std::exp(motion.y * zoomPerPixel), minDistance, maxDistance);
  } else if (motion != vec2(0)) {
    // Across the ground as the camera faces: right is right, up the screen
    // is ahead.
    const float yaw = glm::radians(yaw_);
    const vec3 ahead(std::sin(yaw), 0, std::cos(yaw)), right(ahead.z, 0, -ahead.x);
    // Scaling by distance keeps the pan even on screen: at distance 100, a pixel moves the pivot
    // 0.2.
    pivot_ += (right * motion.x - ahead * motion.y) * (panPerPixel * distance_);
  }
  const float rise = (Input::GetKey("Up") ? 1.f : 0.f) - (Input::GetKey("Down") ? 1.f : 0.f);
  // Unscaled time keeps the arrows working when game time is slowed or stopped.
  pivot_.y += rise * heightSpeed * engine::Time::unscaledDeltaTime();
  Place();
}

void CityViewCamera::Show(int index) {
  if (index < 0 || index >= int(viewpoints.size())) return;
  current = index;
  const Viewpoint& v = viewpoints[size_t(index)];
  pivot_ = v.lookAt;
  const vec3 back = v.position - v.lookAt;
  distance_ = std::clamp(glm::length(back), minDistance, maxDistance);
  // A viewpoint that coincides with its target has no direction, so the old angles stay.
  if (glm::length(back) > 1e-4f) {
    yaw_ = glm::degrees(std::atan2(-back.x, -back.z));
    pitch_ = glm::degrees(std::asin(std::clamp(back.y / glm::length(back), -1.f, 1.f)));
  }
  Place();
}

void CityViewCamera::Place() {
  const float yaw = glm::radians(yaw_), pitch = glm::radians(pitch_);
  const vec3 look(std::sin(yaw) * std::cos(pitch), -std::sin(pitch), std::cos(yaw) * std::cos(pitch));
  transform().SetPosition(pivot_ - look * distance_);
  transform().LookAt(pivot_);
}

}  // namespace content
