#pragma once
// SDL's key names, without SDL in the header: scripts and bindings spell keys
// the way SDL_GetKeyName does ("W", "Left Shift", "Space", "Return").
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The canonical SDL name for a key name in any case ("w" -> "W",
// "left shift" -> "Left Shift"); nothing when SDL knows no such key.
std::optional<std::string> CanonicalKeyName(std::string_view name);

}  // namespace engine
