#pragma once
// Synthesized clips kept on disk beside the navigation cache, so a scene
// load reads its music instead of rendering it again. A clip's file is
// named after its recipe's key: change the recipe or the synthesizer's
// version and the old file is simply never asked for.
#include <cstdint>
#include <string>

#include "content/sound/SoundClip.h"

namespace content {

// Bumped whenever the rendering code changes what any clip sounds like.
inline constexpr uint32_t kSynthesizerVersion = 2;

// The folder the clips live in; empty turns the cache off. Starts as
// "soundcache" in the game's data folder.
std::string ClipCacheDirectory();
void SetClipCacheDirectory(std::string directory);

// A hash of everything a clip is made from: its name, its recipe (tempo,
// chords, patterns, gains, seed for music; length and loop for effects)
// and the synthesizer's version.
uint64_t ClipRecipeKey(const std::string& name);

// False when there is no file for the key or it is damaged.
bool LoadCachedClip(const std::string& name, SoundClip& out);
// Written to a temporary name and moved into place, so a reader never sees
// half a file; a folder that cannot be written is quietly skipped. Files of
// the same clip under another key (an older recipe or synthesizer) go.
void StoreCachedClip(const SoundClip& clip);
// The same in a folder of the caller's, for workers, which must not read
// the folder setting while the main thread may change it.
bool LoadCachedClip(const std::string& directory, const std::string& name, SoundClip& out);
void StoreCachedClip(const std::string& directory, const SoundClip& clip);

}  // namespace content
