#pragma once
// A synthesized clip as the audio layer plays it. Synthesis takes a while,
// so every scene of a run shares one copy of each clip.
#include <string>

#include "engine/audio/AudioClip.h"

namespace content {

engine::AudioClipPtr SharedClip(const std::string& name);
// Forgets every shared clip, as a new process would start (benchmarks of
// cold and warm loads).
void ClearSharedClips();

}  // namespace content
