#include "content/sound/ClipWorkers.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "content/sound/ClipDiskCache.h"
#include "content/sound/MusicRecipes.h"
#include "content/sound/SoundLibrary.h"
#include "engine/core/UrgentWork.h"

namespace content {
namespace {

// A handful of threads: a scene asks for some thirty clips, eight of them
// music loops of a tenth of a second or more each; more threads than that
// would only fight the navigation build for the cores.
constexpr unsigned kMostWorkers = 4;

class Pool {
 public:
  Pool() {
    // The recipes must outlive the workers: made first, they are destroyed
    // after the pool has joined its threads at exit.
    (void)MusicRecipes();
    (void)SoundCatalogue();
    const unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, kMostWorkers);
    for (unsigned i = 0; i < n; ++i) threads_.emplace_back([this] { Work(); });
  }
  // A process that ends early drops what nobody has started; clips being
  // made are finished, so no cache file is left half written.
  ~Pool() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
      jobs_.clear();
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
  }

  void Add(std::function<void()> job) {
    {
      std::lock_guard lock(mutex_);
      jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
  }

  void WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && busy_ == 0; });
  }

 private:
  void Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (jobs_.empty()) return;  // stopping
      std::function<void()> job = std::move(jobs_.front());
      jobs_.pop_front();
      ++busy_;
      lock.unlock();
      // The navigation build a load waits for has the cores first; a clip
      // wanted meanwhile is made by its reader (the job's claim settles who).
      engine::WaitOutUrgentWork();
      job();
      lock.lock();
      --busy_;
      if (jobs_.empty() && busy_ == 0) idle_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<std::function<void()>> jobs_;
  int busy_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

Pool& Workers() {
  static Pool pool;
  return pool;
}

}  // namespace

ClipOnWorker MakeClipOnWorker(const std::string& name, const std::string& cacheDirectory) {
  // Whoever claims the job first makes it: a worker, or the thread that
  // wants the clip before any worker reached it.
  struct Job {
    std::string name, directory;
    std::promise<engine::AudioClip::Body> made;
    std::atomic<bool> claimed{false};
    void Run() {
      if (claimed.exchange(true)) return;
      // A failure (out of memory) reaches whoever reads the clip, on the
      // main thread, where callbacks' failures are caught and logged.
      try {
        SoundClip c;
        if (!LoadCachedClip(directory, name, c)) {
          c = MakeClip(name);
          StoreCachedClip(directory, c);
        }
        made.set_value({std::move(c.samples), c.channels, c.sampleRate});
      } catch (...) {
        made.set_exception(std::current_exception());
      }
    }
  };
  auto job = std::make_shared<Job>();
  job->name = name;
  job->directory = cacheDirectory;
  ClipOnWorker out{job->made.get_future(), [job] { job->Run(); }};
  Workers().Add([job] { job->Run(); });
  return out;
}

void WaitForClipWorkers() { Workers().WaitIdle(); }

}  // namespace content
