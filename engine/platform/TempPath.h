#pragma once
// A file is written under a temporary name and renamed into place, so a
// reader never sees half of it. The temporary name must be this writer's
// own: two game processes filling the same cache (tests run side by side,
// or the game twice) would otherwise write into one temporary file and
// rename a mix of both.
#include <string>

namespace engine {

// `path` with a suffix no other process or thread uses at the same time.
std::string TempPathBeside(const std::string& path);

}  // namespace engine
