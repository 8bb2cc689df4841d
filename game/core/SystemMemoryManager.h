#pragma once
// Picks the graphics quality from the device's memory when its scene
// starts. The menu later applies the player's stored choice, which wins.
#include <functional>

#include "engine/core/Component.h"

class SystemMemoryManager : public engine::Component {
 public:
  // Where the memory size (MB) comes from; empty means the device's own.
  // Tests put a fixed size here.
  static inline std::function<int()> memorySize;

  // 2 above 2048 MB, 1 above 1500 MB, otherwise 0.
  static int QualityForMemory(int megabytes);

  void Start() override;
};
