#include "content/sound/SharedClips.h"

#include <map>

#include "content/sound/ClipDiskCache.h"
#include "content/sound/ClipWorkers.h"

namespace content {

namespace {
std::map<std::string, engine::AudioClipPtr>& Made() {
  static std::map<std::string, engine::AudioClipPtr> made;
  return made;
}
}  // namespace

void ClearSharedClips() {
  WaitForClipWorkers();
  Made().clear();
}

engine::AudioClipPtr SharedClip(const std::string& name) {
  auto& slot = Made()[name];
  // Handed out at once and made on a worker while the scene goes on
  // building; the first play waits for it if it is not done by then, or
  // makes it itself if no worker has taken it up.
  if (!slot) {
    ClipOnWorker job = MakeClipOnWorker(name, ClipCacheDirectory());
    slot = engine::AudioClip::Deferred(name, std::move(job.body), std::move(job.hasten));
  }
  return slot;
}

}  // namespace content
