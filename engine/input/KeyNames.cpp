#include "engine/input/KeyNames.h"

#include <SDL.h>

namespace engine {

std::optional<std::string> CanonicalKeyName(std::string_view name) {
  if (name.empty()) return std::nullopt;
  std::string text(name);
  // Both calls read SDL's built-in tables; no SDL_Init is needed, so this
  // works headless.
  SDL_Keycode key = SDL_GetKeyFromName(text.c_str());
  if (key == SDLK_UNKNOWN) return std::nullopt;
  const char* canonical = SDL_GetKeyName(key);
  if (!canonical || !*canonical) return text;
  return std::string(canonical);
}

}  // namespace engine
