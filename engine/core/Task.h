#pragma once
// A pending request: platform services hand these out, routines poll them once
// per frame (co_await engine::WaitTask(task)). A task ends exactly once, as
// completed (with a value), failed (with a message) or cancelled; later attempts
// to end it again are ignored, so a late callback cannot overwrite the outcome.
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace engine {

enum class TaskStatus { Pending, Completed, Failed, Cancelled };

struct Unit {};

template <typename T = Unit>
class Task {
 public:
  struct State {
    TaskStatus status = TaskStatus::Pending;
    std::optional<T> value;
    std::string error;
  };

  Task() : state_(std::make_shared<State>()) {}

  static Task FromResult(T value) {
    Task t;
    t.Complete(std::move(value));
    return t;
  }
  static Task FromError(std::string message) {
    Task t;
    t.Fail(std::move(message));
    return t;
  }
  static Task FromCancelled() {
    Task t;
    t.Cancel();
    return t;
  }

  TaskStatus Status() const { return state_->status; }
  bool IsDone() const { return state_->status != TaskStatus::Pending; }
  bool IsCompleted() const { return state_->status == TaskStatus::Completed; }
  bool IsFailed() const { return state_->status == TaskStatus::Failed; }
  bool IsCancelled() const { return state_->status == TaskStatus::Cancelled; }
  // The value of a completed task; nullptr otherwise.
  const T* Result() const { return state_->value ? &*state_->value : nullptr; }
  const std::string& Error() const { return state_->error; }

  // Producer side. Each returns false when the task had already ended.
  bool Complete(T value = T{}) {
    if (IsDone()) return false;
    state_->value = std::move(value);
    state_->status = TaskStatus::Completed;
    return true;
  }
  bool Fail(std::string message) {
    if (IsDone()) return false;
    state_->error = std::move(message);
    state_->status = TaskStatus::Failed;
    return true;
  }
  bool Cancel() {
    if (IsDone()) return false;
    state_->status = TaskStatus::Cancelled;
    return true;
  }

  // Two handles compare equal when they share one request.
  bool operator==(const Task& other) const { return state_ == other.state_; }

 private:
  std::shared_ptr<State> state_;
};

}  // namespace engine
