#pragma once
// A file is written under a temporary name beside it and renamed into
// place, so a reader never sees half of it. The temporary name is this
// writer's own: two game processes filling the same cache (tests run side
// by side, or the game twice) would otherwise write into one temporary file
// and rename a mix of both.
#include <functional>
#include <ostream>
#include <string>

namespace engine {

// Makes the folders up to `path`, lets `write` fill a binary stream on a
// temporary file beside it, and renames that over `path` if the stream
// still holds after a flush. False, with `path` as it was and no temporary
// left behind, when any of it fails.
bool ReplaceFile(const std::string& path, const std::function<void(std::ostream&)>& write);

}  // namespace engine
