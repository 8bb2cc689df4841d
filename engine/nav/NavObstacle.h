#pragma once
// Something that moves (a car, a cart) which agents steer around. It does
// not cut the mesh: it joins the crowd as a body that never steers, so the
// avoidance treats it like a person standing there.
#include "engine/core/Component.h"
#include "engine/core/Mathf.h"

namespace engine {

class NavObstacle : public Component {
 public:
  vec3 size{1.f, 2.f, 1.f};  // local box; the crowd sees the circle around it
  vec3 center{0.f};

  float worldRadius() const;
  vec3 worldCenter() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class NavWorld;
  int crowdIndex_ = -1;
  vec3 lastPosition_{0.f};
};

}  // namespace engine
