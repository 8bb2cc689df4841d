#pragma once
// Timed calls and resumable routines of one scene. Both run on game time
// (frozen at time scale 0) except the real-time wait, and both die with the
// component that owns them.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;

using RoutineId = uint64_t;

class Scheduler {
 public:
  ~Scheduler();

  // key identifies the called member so it can be cancelled by name.
  void AddTimedCall(Component& owner, const void* key, float delay, float repeatRate,
                    std::function<void()> call);
  void CancelTimedCalls(const Component& owner, const void* key);  // key null: all
  bool HasTimedCall(const Component& owner, const void* key) const;

  RoutineId Start(Component& owner, Routine routine);
  void Stop(RoutineId id);
  void StopAll(const Component& owner);
  bool IsRunning(RoutineId id) const;
  size_t runningCount() const;

  // Once per frame after the frame update.
  void RunTimedCalls();
  void RunRoutines();
  // The owner is going away: drop everything it scheduled.
  void Forget(const Component& owner);

 private:
  struct TimedCall {
    Ref<Component> owner;
    const Component* ownerKey;
    const void* key;
    double due;
    float repeat;
    std::function<void()> call;
    bool cancelled = false;
  };
  struct Task {
    RoutineId id;
    Ref<Component> owner;
    const Component* ownerKey;
    Routine routine;
    detail::RoutineWait wait;
    bool stopped = false;
  };
  bool Resume(Task& task);  // false once the routine is over
  void Reap();

  std::vector<TimedCall> calls_;
  std::vector<Task*> tasks_;
  RoutineId nextId_ = 1;
  int depth_ = 0;  // routine resumes in progress; frames are freed only at 0
};

}  // namespace engine
