#pragma once
// The CityView scene's camera: an orbit round a look-at point over the
// city. Moving the mouse moves the look-at point across the ground, the up
// and down arrows raise and lower it, a left drag orbits and a right drag
// zooms; a number key (1, 2, 3...) or Tab jumps to one of the fixed
// viewpoints, and the help action (F1) shows or hides the help lines. A
// looking tool, not part of play.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Mathf.h"
#include "engine/core/Ref.h"

class HelpText;

namespace content {

class CityViewCamera : public engine::Component {
 public:
  struct Viewpoint {
    engine::vec3 position;
    engine::vec3 lookAt;
  };
  std::vector<Viewpoint> viewpoints;
  int current = 0;
  engine::Ref<HelpText> help;

  // Degrees of orbit per pixel of a left drag.
  float orbitPerPixel = 0.3f;
  // Share of the distance the look-at point moves per pixel of mouse motion.
  float panPerPixel = 0.002f;
  // Share of the distance a right drag of one pixel zooms in or out.
  float zoomPerPixel = 0.01f;
  // Metres a second the arrows raise or lower the look-at point.
  float heightSpeed = 12.f;
  float minDistance = 2.f, maxDistance = 800.f;

  void Start() override;
  void Update() override;
  void Show(int index);

  const engine::vec3& lookAt() const { return pivot_; }
  float distance() const { return distance_; }

 private:
  void Place();

  engine::vec3 pivot_{0.f};
  float yaw_ = 0, pitch_ = 20, distance_ = 10;
};

}  // namespace content
