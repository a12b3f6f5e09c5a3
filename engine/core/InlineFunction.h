#pragma once
// A callable kept inside the object itself, never on the heap: what a
// component set up every few frames from the pool holds instead of a
// std::function, whose captures beyond two pointers allocate. A callable
// larger than Capacity does not compile. Copying copies the callable.
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

template <typename Signature, std::size_t Capacity = 48>
class InlineFunction;

template <typename R, typename... Args, std::size_t Capacity>
class InlineFunction<R(Args...), Capacity> {
 public:
  InlineFunction() = default;
  InlineFunction(std::nullptr_t) {}  // NOLINT: empty, like a std::function
  template <typename F, typename = std::enable_if_t<!std::is_same_v<std::decay_t<F>, InlineFunction> &&
                                                    std::is_invocable_r_v<R, std::decay_t<F>&, Args...>>>
  InlineFunction(F&& f) {  // NOLINT: converts like a std::function
    Assign(std::forward<F>(f));
  }
  InlineFunction(const InlineFunction& o) { CopyFrom(o); }
  InlineFunction(InlineFunction&& o) noexcept { MoveFrom(o); }
  InlineFunction& operator=(const InlineFunction& o) {
    if (this != &o) {
      Reset();
      CopyFrom(o);
    }
    return *this;
  }
  InlineFunction& operator=(InlineFunction&& o) noexcept {
    if (this != &o) {
      Reset();
      MoveFrom(o);
    }
    return *this;
  }
  InlineFunction& operator=(std::nullptr_t) {
    Reset();
    return *this;
  }
  ~InlineFunction() { Reset(); }

  explicit operator bool() const { return ops_ != nullptr; }
  R operator()(Args... args) const { return ops_->call(const_cast<void*>(static_cast<const void*>(&storage_)), std::forward<Args>(args)...); }

 private:
  struct Ops {
    R (*call)(void*, Args&&...);
    void (*copy)(void* to, const void* from);
    void (*move)(void* to, void* from);  // and destroys `from`
    void (*destroy)(void*);
  };
  template <typename F>
  static const Ops* OpsFor() {
    static constexpr Ops ops{
        [](void* f, Args&&... a) -> R { return (*static_cast<F*>(f))(std::forward<Args>(a)...); },
        [](void* to, const void* from) { ::new (to) F(*static_cast<const F*>(from)); },
        [](void* to, void* from) {
          ::new (to) F(std::move(*static_cast<F*>(from)));
          static_cast<F*>(from)->~F();
        },
        [](void* f) { static_cast<F*>(f)->~F(); }};
    return &ops;
  }
  template <typename F>
  void Assign(F&& f) {
    using D = std::decay_t<F>;
    static_assert(sizeof(D) <= Capacity, "the callable does not fit: capture less or raise Capacity");
    static_assert(alignof(D) <= alignof(std::max_align_t), "the callable is over-aligned");
    ::new (static_cast<void*>(&storage_)) D(std::forward<F>(f));
    ops_ = OpsFor<D>();
  }
  void CopyFrom(const InlineFunction& o) {
    if (!o.ops_) return;
    o.ops_->copy(&storage_, &o.storage_);
    ops_ = o.ops_;
  }
  void MoveFrom(InlineFunction& o) {
    if (!o.ops_) return;
    o.ops_->move(&storage_, &o.storage_);
    ops_ = o.ops_;
    o.ops_ = nullptr;
  }
  void Reset() {
    if (ops_) ops_->destroy(&storage_);
    ops_ = nullptr;
  }

  alignas(std::max_align_t) unsigned char storage_[Capacity];
  const Ops* ops_ = nullptr;
};

}  // namespace engine
