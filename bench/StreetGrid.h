#pragma once
// The crowd benchmarks' ground: blocks of `block` metres on a `pitch` grid,
// streets walkable between them.
#include "engine/nav/NavMeshBuilder.h"

namespace bench_support {

inline engine::NavInputGeometry StreetGrid(float size, float pitch, float block) {
  engine::NavInputGeometry g;
  g.AddQuad(engine::vec3(0, 0, 0), engine::vec3(size, 0, size), 0);
  for (float x = (pitch - block) * 0.5f; x + block < size; x += pitch)
    for (float z = (pitch - block) * 0.5f; z + block < size; z += pitch)
      g.AddBox(engine::vec3(x, 0, z), engine::vec3(x + block, 12.f, z + block), -1);
  return g;
}

}  // namespace bench_support
