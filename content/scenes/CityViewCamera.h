#pragma once
// Moves its camera between fixed viewpoints of the city when a number key
// (1, 2, 3...) or Tab is pressed. A looking tool for the CityView scene, not
// part of play.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Mathf.h"

namespace content {

class CityViewCamera : public engine::Component {
 public:
  struct Viewpoint {
    engine::vec3 position;
    engine::vec3 lookAt;
  };
  std::vector<Viewpoint> viewpoints;
  int current = 0;

  void Start() override;
  void Update() override;
  void Show(int index);
};

}  // namespace content
