#include "engine/core/UrgentWork.h"

#include <condition_variable>
#include <mutex>

namespace engine {
namespace {

struct State {
  std::mutex mutex;
  std::condition_variable done;
  int held = 0;
};

// Never freed: background threads may ask while the process exits.
State& Shared() {
  static State* s = new State;
  return *s;
}

}  // namespace

UrgentWork::UrgentWork() {
  std::lock_guard lock(Shared().mutex);
  ++Shared().held;
}

UrgentWork::~UrgentWork() {
  State& s = Shared();
  {
    std::lock_guard lock(s.mutex);
    --s.held;
  }
  s.done.notify_all();
}

void WaitOutUrgentWork() {
  State& s = Shared();
  std::unique_lock lock(s.mutex);
  s.done.wait(lock, [&] { return s.held == 0; });
}

}  // namespace engine
