#pragma once
// Keeps a list of the scene sections (objects tagged "scene") whose
// colliders lie within `radius` of a point, scanned again every 0.2 s for as
// long as its object lives. Nothing switches sections by it yet; it is the
// list a section streamer would read.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Collider;
}

class SceneObjectController : public engine::Component {
 public:
  std::vector<engine::Ref<engine::SceneObject>> AllOnObject;  // sections found by the last scan
  float radius = 30.f;
  // The scan's centre; with none set, this object.
  engine::Ref<engine::SceneObject> areaCenterPoint;
  float scanEvery = 0.2f;

  // Called before the first frame: starts the scan.
  void Start() override;
  engine::Routine FindNearestObject();
  // One scan, in the order the query returns the colliders; an object with
  // several colliders is listed once.
  void Scan();

 private:
  std::vector<engine::Ref<engine::Collider>> objects;
};
