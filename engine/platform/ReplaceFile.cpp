/*
 * Fills a temporary file and renames it over the target, reporting success only if both steps
 * worked.
 */
#include "engine/platform/ReplaceFile.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

namespace engine {
namespace {

// `path` with a suffix no other process or thread uses at the same time.
std::string TempPathBeside(const std::string& path) {
  // Shared by all threads, so names differ even when two thread hashes agree in their last five
  // digits.
  static std::atomic<unsigned> serial{0};
  return path + "." + std::to_string(::getpid()) + "-" +
         std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id()) % 100000) + "-" +
         std::to_string(serial++) + ".part";
}

}  // namespace

bool ReplaceFile(const std::string& path, const std::function<void(std::ostream&)>& write) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path target(path);
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  const std::string temp = TempPathBeside(path);
  bool written = false;
  {
    // The inner block closes the stream before the rename.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (out) {
      write(out);
      out.flush();
      // Read after the flush, so a disk that fills up on buffered data counts as a failure.
      written = bool(out);
    }
  }
  if (written) fs::rename(temp, target, ec);
  if (!written || ec) {
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace engine
