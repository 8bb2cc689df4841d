#include "content/sound/SharedClips.h"

#include <map>

#include "content/sound/ClipDiskCache.h"
#include "content/sound/SoundLibrary.h"

namespace content {

namespace {
std::map<std::string, engine::AudioClipPtr>& Made() {
  static std::map<std::string, engine::AudioClipPtr> made;
  return made;
}
}  // namespace

void ClearSharedClips() { Made().clear(); }

engine::AudioClipPtr SharedClip(const std::string& name) {
  auto& slot = Made()[name];
  if (!slot) {
    // Made here, on the main thread, as ever: only the rendering is skipped
    // when the disk has this very recipe already.
    SoundClip c;
    if (!LoadCachedClip(name, c)) {
      c = MakeClip(name);
      StoreCachedClip(c);
    }
    slot = engine::AudioClip::FromFloat(name, std::move(c.samples), c.channels, c.sampleRate);
  }
  return slot;
}

}  // namespace content
