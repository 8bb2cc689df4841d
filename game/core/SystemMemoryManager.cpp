/*
 * Turns a memory size in MB into a quality level at start, applies it and logs both.
 */
#include "game/core/SystemMemoryManager.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Quality.h"

int SystemMemoryManager::QualityForMemory(int megabytes) {
  // Both limits are exclusive: 2048 MB gives 1 and 1500 MB gives 0.
  if (megabytes > 2048) return 2;
  if (megabytes > 1500) return 1;
  return 0;
}

void SystemMemoryManager::Start() {
  const int mb = memorySize ? memorySize() : engine::Application::systemMemorySize();
  const int level = QualityForMemory(mb);
  // SetLevel applies the whole level, expensive changes (shadows, draw
  // distance) included.
  engine::Quality::SetLevel(level);
  engine::Log::Info("quality ", level, " for ", mb, " MB");
}
