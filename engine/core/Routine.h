#pragma once
// Resumable routines: C++20 coroutines a component starts and the scene's
// scheduler resumes. A routine runs at once up to its first wait, then
// resumes between the frame update and the late update when its wait is over.
//
//   Routine Blink() {
//     co_await WaitSeconds{0.5f};   // game time: frozen at time scale 0
//     co_await WaitRealtime{0.5f};  // wall time: runs on while paused
//     co_await NextFrame{};
//     co_await OtherRoutine();      // runs a nested routine to its end
//   }
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    std::coroutine_handle<> parent;
    std::exception_ptr error;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(Handle h) noexcept {
        auto p = h.promise().parent;
        return p ? p : std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }

  bool valid() const { return bool(h_); }
  bool done() const { return !h_ || h_.done(); }
  Handle handle() const { return h_; }

  // Awaiting a routine from another runs it as a nested step.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
    h_.promise().parent = parent;
    return h_;
  }
  void await_resume() {
    if (h_ && h_.promise().error) std::rethrow_exception(h_.promise().error);
  }

 private:
  Handle h_;
};

namespace detail {
// What the routine being resumed waits for; filled in by the awaiters.
struct RoutineWait {
  enum class Kind { None, GameTime, RealTime, Frame, Until } kind = Kind::None;
  double until = 0;
  unsigned long long frame = 0;
  std::function<bool()> predicate;
  std::coroutine_handle<> leaf;
};
RoutineWait& CurrentWait();  // asserts a routine is being resumed
void WaitGameSeconds(std::coroutine_handle<> h, float seconds);
void WaitRealSeconds(std::coroutine_handle<> h, float seconds);
void WaitNextFrame(std::coroutine_handle<> h);
void WaitUntilTrue(std::coroutine_handle<> h, std::function<bool()> pred);
}  // namespace detail

struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const { detail::WaitGameSeconds(h, seconds); }
  void await_resume() const noexcept {}
};

struct WaitRealtime {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const { detail::WaitRealSeconds(h, seconds); }
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const { detail::WaitNextFrame(h); }
  void await_resume() const noexcept {}
};

struct WaitUntil {
  std::function<bool()> predicate;
  bool await_ready() const { return predicate(); }
  void await_suspend(std::coroutine_handle<> h) const { detail::WaitUntilTrue(h, predicate); }
  void await_resume() const noexcept {}
};

}  // namespace engine
