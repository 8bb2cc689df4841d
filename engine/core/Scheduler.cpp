/*
 * Drives a scene's delayed calls and coroutine routines by polling. A routine that suspends writes
 * what it waits for into the record that Resume published through g_current; RunRoutines tests
 * that record on later passes and resumes the stored handle once the condition holds. Timed calls
 * are entries with a due time that RunTimedCalls compares with the game clock. Cancelling or
 * stopping first sets a flag, and the entry is erased later: timed calls at the end of a pass,
 * routines in Reap once no resume is in progress.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace detail {
namespace {
RoutineWait* g_current = nullptr;
}
RoutineWait& CurrentWait() {
  assert(g_current && "a routine wait was awaited outside the scheduler");
  return *g_current;
}
// Assigning an empty record first drops what the previous wait left behind, such as a predicate
// and its captures. The handle stored as leaf is the one Resume continues.
void WaitGameSeconds(std::coroutine_handle<> h, float seconds) {
  auto& w = CurrentWait();
  w = {};
  w.kind = RoutineWait::Kind::GameTime;
  w.until = double(Time::time()) + seconds;
  w.leaf = h;
}
void WaitRealSeconds(std::coroutine_handle<> h, float seconds) {
  auto& w = CurrentWait();
  w = {};
  w.kind = RoutineWait::Kind::RealTime;
  w.until = Time::realtimeSinceStartup() + seconds;
  w.leaf = h;
}
void WaitNextFrame(std::coroutine_handle<> h) {
  auto& w = CurrentWait();
  w = {};
  w.kind = RoutineWait::Kind::Frame;
  // The current frame is stored and RunRoutines asks for a greater one, so a wait made in frame 7
  // ends in frame 8 at the earliest.
  w.frame = Time::frameCount();
  w.leaf = h;
}
void WaitUntilTrue(std::coroutine_handle<> h, std::function<bool()> pred) {
  auto& w = CurrentWait();
  w = {};
  w.kind = RoutineWait::Kind::Until;
  w.predicate = std::move(pred);
  w.leaf = h;
}
}  // namespace detail

Scheduler::~Scheduler() {
  for (Task* t : tasks_) delete t;
}

void Scheduler::AddTimedCall(Component& owner, const void* key, float delay, float repeatRate,
                             std::function<void()> call) {
  // The Ref tells whether the owner still exists, while the raw pointer beside it serves for
  // comparing identity. A negative delay counts as zero.
  calls_.push_back({Ref<Component>(owner), &owner, key, double(Time::time()) + std::max(0.f, delay),
                    repeatRate, std::move(call)});
}

void Scheduler::CancelTimedCalls(const Component& owner, const void* key) {
  for (auto& c : calls_)
    if (c.ownerKey == &owner && (!key || c.key == key)) c.cancelled = true;
}

bool Scheduler::HasTimedCall(const Component& owner, const void* key) const {
  for (auto& c : calls_)
    if (!c.cancelled && c.ownerKey == &owner && (!key || c.key == key)) return true;
  return false;
}

void Scheduler::RunTimedCalls() {
  const double now = Time::time();
  // Calls added while firing wait for the next pass.
  const size_t count = calls_.size();
  for (size_t i = 0; i < count; ++i) {
    if (calls_[i].cancelled || calls_[i].due > now) continue;
    if (!calls_[i].owner) {
      calls_[i].cancelled = true;
      continue;
    }
    std::function<void()> call = calls_[i].call;  // the vector may grow inside
    if (calls_[i].repeat > 0.f) {
      calls_[i].due += calls_[i].repeat;
      // Missed repeats are skipped, not fired in a burst: with repeat 1, due 5 and now 8.5, due
      // first becomes 6, is still past, and moves to 9.5.
      if (calls_[i].due <= now) calls_[i].due = now + calls_[i].repeat;
    } else {
      // Marked before the call runs, so a one-shot no longer counts in HasTimedCall from inside
      // its own callback and can schedule itself again.
      calls_[i].cancelled = true;
    }
    call();
  }
  calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [](auto& c) { return c.cancelled; }),
               calls_.end());
}

// Runs the routine at once up to its first suspension, so it may already be over when this
// returns. Ids start at 1, which leaves 0 to mean an invalid routine.
RoutineId Scheduler::Start(Component& owner, Routine routine) {
  if (!routine.valid()) return 0;
  auto* task = new Task{nextId_++, Ref<Component>(owner), &owner, std::move(routine), {}, false};
  task->wait.leaf = task->routine.handle();
  // Listed before the first resume, so the routine can already be found by id or owner while it
  // runs.
  tasks_.push_back(task);
  RoutineId id = task->id;
  if (!Resume(*task)) task->stopped = true;
  if (depth_ == 0) Reap();
  return task->stopped ? id : id;
}

bool Scheduler::Resume(Task& task) {
  // A routine may start another one while it runs, which nests Resume; the outer routine needs its
  // own record back for its next wait.
  detail::RoutineWait* saved = detail::g_current;
  detail::g_current = &task.wait;
  auto leaf = task.wait.leaf;
  // If the routine suspends without registering a wait, None makes it ready again on the next
  // pass.
  task.wait.kind = detail::RoutineWait::Kind::None;
  ++depth_;
  leaf.resume();
  --depth_;
  detail::g_current = saved;
  if (task.routine.done()) {
    if (auto err = task.routine.handle().promise().error) {
      try {
        std::rethrow_exception(err);
      } catch (const std::exception& e) {
        Log::Error("routine failed: ", e.what());
      } catch (...) {
        Log::Error("routine failed");
      }
    }
    return false;
  }
  return true;
}

void Scheduler::RunRoutines() {
  // Routines started during the pass have had their first run in Start and wait for the next pass.
  // Indexing keeps working when the vector grows.
  const size_t count = tasks_.size();
  for (size_t i = 0; i < count; ++i) {
    Task* t = tasks_[i];
    if (t->stopped) continue;
    if (!t->owner) {
      t->stopped = true;
      continue;
    }
    using K = detail::RoutineWait::Kind;
    bool ready = false;
    switch (t->wait.kind) {
      case K::GameTime: ready = Time::time() >= t->wait.until; break;
      case K::RealTime: ready = Time::realtimeSinceStartup() >= t->wait.until; break;
      case K::Frame: ready = Time::frameCount() > t->wait.frame; break;
      case K::Until: ready = t->wait.predicate(); break;
      case K::None: ready = true; break;
    }
    if (ready && !Resume(*t)) t->stopped = true;
  }
  Reap();
}

void Scheduler::Reap() {
  // A routine may stop itself; deleting its task then would destroy the frame being executed. The
  // flag stays set until a Reap at depth 0.
  if (depth_ > 0) return;
  auto it = std::remove_if(tasks_.begin(), tasks_.end(), [](Task* t) {
    if (!t->stopped) return false;
    delete t;
    return true;
  });
  tasks_.erase(it, tasks_.end());
}

void Scheduler::Stop(RoutineId id) {
  for (Task* t : tasks_)
    if (t->id == id) t->stopped = true;
  Reap();
}

void Scheduler::StopAll(const Component& owner) {
  for (Task* t : tasks_)
    if (t->ownerKey == &owner) t->stopped = true;
  Reap();
}

bool Scheduler::IsRunning(RoutineId id) const {
  for (Task* t : tasks_)
    if (t->id == id) return !t->stopped;
  return false;
}

size_t Scheduler::runningCount() const {
  return size_t(std::count_if(tasks_.begin(), tasks_.end(), [](Task* t) { return !t->stopped; }));
}

void Scheduler::Forget(const Component& owner) {
  CancelTimedCalls(owner, nullptr);
  StopAll(owner);
}

}  // namespace engine
