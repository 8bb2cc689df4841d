#include "content/sound/SharedClips.h"

#include <map>

#include "content/sound/SoundLibrary.h"

namespace content {

engine::AudioClipPtr SharedClip(const std::string& name) {
  static std::map<std::string, engine::AudioClipPtr> made;
  auto& slot = made[name];
  if (!slot) {
    SoundClip c = MakeClip(name);
    slot = engine::AudioClip::FromFloat(name, std::move(c.samples), c.channels, c.sampleRate);
  }
  return slot;
}

}  // namespace content
