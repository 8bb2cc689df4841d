#pragma once
// Clips made off the main thread while a scene builds. Every clip is a pure
// function of its recipe (its own seeded noise, no shared state), so a
// worker makes the very samples the main thread would; the clip handed out
// waits for them on its first read, which for music is the first play.
#include <functional>
#include <future>
#include <string>

#include "engine/audio/AudioClip.h"

namespace content {

struct ClipOnWorker {
  std::future<engine::AudioClip::Body> body;
  // Makes the clip on the calling thread if no worker has begun it yet.
  std::function<void()> hasten;
};

// Queues the clip: read from the disk cache in `cacheDirectory` when it
// holds this recipe, otherwise rendered and stored there (empty: no cache).
// Jobs start in the order they are asked for.
ClipOnWorker MakeClipOnWorker(const std::string& name, const std::string& cacheDirectory);

// Returns once every queued clip is made and stored (benchmarks and tests
// that empty the cache folder between loads).
void WaitForClipWorkers();

}  // namespace content
