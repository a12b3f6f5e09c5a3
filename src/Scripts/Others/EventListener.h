#pragma once
// One listener of the event bus: an operation taking the payload (empty for
// none). Copies are the same listener, so a component keeps one as a member to
// remove it again; two listeners made from separate lambdas are different even
// when their code is the same.
#include <any>
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

class EventListener {
 public:
  EventListener() = default;
  template <typename F>
    requires(!std::same_as<std::remove_cvref_t<F>, EventListener> && std::invocable<F&, const std::any&>)
  EventListener(F&& f)  // NOLINT: a lambda converts implicitly, like a delegate
      : fn_(std::make_shared<const std::function<void(const std::any&)>>(std::forward<F>(f))) {}

  void operator()(const std::any& payload) const {
    if (fn_) (*fn_)(payload);
  }
  explicit operator bool() const { return static_cast<bool>(fn_); }
  bool operator==(const EventListener& other) const { return fn_ == other.fn_; }

 private:
  std::shared_ptr<const std::function<void(const std::any&)>> fn_;
};
