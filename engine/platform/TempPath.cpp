/*
 * Builds a temporary name beside a path from process id, thread hash and a counter, as in
 * "a.ini.812-4711-0.part".
 */
#include "engine/platform/TempPath.h"

#include <unistd.h>

#include <atomic>
#include <functional>
#include <thread>

namespace engine {

std::string TempPathBeside(const std::string& path) {
  static std::atomic<unsigned> serial{0};
  return path + "." + std::to_string(::getpid()) + "-" +
         std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id()) % 100000) + "-" +
         std::to_string(serial++) + ".part";
}

}  // namespace engine
