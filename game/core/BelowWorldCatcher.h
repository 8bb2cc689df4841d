#pragma once
// The last net under an open map. The map's edge keeps everything on it, but
// what still gets below the world (through a seam, tunnelling at speed, a
// blast) would fall for ever: the hero, or his car with him in it, is put
// back on the road nearest to where he fell; people, traffic and loose
// objects are taken away, each counted once. Nothing about the level ends.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Mathf.h"

namespace engine {
class SceneObject;
}

class BelowWorldCatcher : public engine::Component {
 public:
  float floorY = -20.f;  // world height; well under the lowest floor of the map
  // Where the hero may be put back: points on the lanes of the roads.
  std::vector<engine::vec3> roadPoints;
  float lift = 0.6f;         // put back this far above the road, to settle onto it
  float checkEvery = 0.25f;  // game seconds between looks at everything else

  int heroReturns = 0;  // times the hero (or his car) was put back
  int removed = 0;      // objects taken away after falling

  void Update() override;

 private:
  void PutBack(engine::SceneObject& root);
  float nextSweep_ = 0.f;
};
