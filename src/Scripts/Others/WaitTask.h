#pragma once
// A wait for routines that ends when a pending request has completed, failed
// or been cancelled; it does not say which (the routine reads the task).
//   co_await WaitTask(task);
#include <utility>

#include <engine/core/Task.h>
#include <engine/routine/Routine.h>

template <typename T>
class WaitTask {
 public:
  explicit WaitTask(engine::Task<T> pending) : task(std::move(pending)), wait_(engine::Wait::ForTask(task)) {}

  bool await_ready() const noexcept { return wait_.await_ready(); }
  void await_suspend(engine::Routine::Handle h) { wait_.await_suspend(h); }
  void await_resume() const noexcept {}

  engine::Task<T> task;

 private:
  engine::WaitAwaiter wait_;
};
