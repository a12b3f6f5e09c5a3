#pragma once
// Routines: C++20 coroutines owned by a component, resumed by the engine once
// per frame on the main thread.
//
//   Routine Blink(...) { for (;;) { ...; co_await Wait::Seconds(0.5f); } }
//   RoutineHandle h = StartRoutine(Blink(...));   // first step runs inside this call
//
// Waits (co_await):
//   Wait::Seconds(s)      s seconds of game (scaled) time; at time scale 0 they never elapse
//   Wait::RealSeconds(s)  s seconds of real time
//   Wait::Until(pred)     until pred() is true, polled once per frame (also at time scale 0)
//   Wait::While(pred)     while pred() is true
//   Wait::NextFrame()     the routine pass of the next frame
//   Wait::EndOfFrame()    the end-of-frame pass of this frame (after rendering)
//   Wait::ForTask(task)   until the pending request has completed, failed or been cancelled
//   handle                until that routine has ended (co_await StartRoutine(Child()))
// Frame-based waits never resume in the frame they were set in; a wait set
// during a pass is never resumed by that same pass.
#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Task.h"
#include "engine/routine/RoutineMemory.h"

namespace engine {

class Component;
class RoutineScheduler;
struct RoutineState;

struct WaitSpec {
  enum class Kind { None, Seconds, RealSeconds, Until, While, NextFrame, EndOfFrame, Routine };
  Kind kind = Kind::None;
  double target = 0.0;  // Seconds: game time; RealSeconds: real time
  float seconds = 0.0f;
  std::function<bool()> predicate;
  std::weak_ptr<RoutineState> other;
  long long frame = 0;         // frame in which the wait was set
  unsigned long long pass = 0;  // scheduler pass in which the wait was set
};

class Routine {
 public:
  struct promise_type {
    WaitSpec wait;
    // Frames come from RoutineMemory's free lists.
    static void* operator new(std::size_t size) { return RoutineMemory::Allocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { RoutineMemory::Free(frame, size); }
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = o.h_;
      o.h_ = nullptr;
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }
  Handle Release() {
    Handle h = h_;
    h_ = nullptr;
    return h;
  }
  bool Valid() const { return static_cast<bool>(h_); }

 private:
  Handle h_;
};

// The scheduler's record of one running routine.
struct RoutineState {
  Routine::Handle h;
  Component* owner = nullptr;
  bool running = false;        // inside resume right now
  bool stopRequested = false;  // stop once it next suspends
  bool finished = false;       // ended, stopped or failed; the frame is gone
  std::vector<std::weak_ptr<RoutineState>> waiters;  // routines awaiting this one's end
  std::weak_ptr<RoutineState> weak;                  // this record, for waiters lists
  std::size_t slot = 0;                              // index in the scheduler's lists
  ~RoutineState() {
    if (h) h.destroy();
  }
};

// Refers to a routine; empty once the routine has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool IsRunning() const {
    auto s = state_.lock();
    return s && !s->finished;
  }
  explicit operator bool() const { return IsRunning(); }
  const std::weak_ptr<RoutineState>& state() const { return state_; }
  bool operator==(const RoutineHandle& o) const { return state_.lock() == o.state_.lock(); }

  // Awaiting a handle waits until that routine has ended.
  bool await_ready() const noexcept { return !IsRunning(); }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}

 private:
  std::weak_ptr<RoutineState> state_;
};

// A wait; see the list at the top of this file.
struct WaitAwaiter {
  WaitSpec spec;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

struct Wait {
  static WaitAwaiter Seconds(float seconds) {
    WaitAwaiter a;
    a.spec.kind = WaitSpec::Kind::Seconds;
    a.spec.seconds = seconds;
    return a;
  }
  static WaitAwaiter RealSeconds(float seconds) {
    WaitAwaiter a;
    a.spec.kind = WaitSpec::Kind::RealSeconds;
    a.spec.seconds = seconds;
    return a;
  }
  static WaitAwaiter Until(std::function<bool()> predicate) {
    WaitAwaiter a;
    a.spec.kind = WaitSpec::Kind::Until;
    a.spec.predicate = std::move(predicate);
    return a;
  }
  static WaitAwaiter While(std::function<bool()> predicate) {
    WaitAwaiter a;
    a.spec.kind = WaitSpec::Kind::While;
    a.spec.predicate = std::move(predicate);
    return a;
  }
  static WaitAwaiter NextFrame() {
    WaitAwaiter a;
    a.spec.kind = WaitSpec::Kind::NextFrame;
    return a;
  }
  static WaitAwaiter EndOfFrame() {
    WaitAwaiter a;
    a.spec.kind = WaitSpec::Kind::EndOfFrame;
    return a;
  }
  template <typename T>
  static WaitAwaiter ForTask(const Task<T>& task) {
    return Until([task] { return task.IsDone(); });
  }
};

}  // namespace engine
