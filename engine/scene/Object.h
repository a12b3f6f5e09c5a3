#pragma once
// Base of everything the scene owns (objects and components), and Ref<T>, the
// reference that can tell when its target is gone.
//
// A Ref never dangles: once its target has been destroyed (at the end of the
// frame in which Destroy was asked for, or when its scene unloaded) it reads as
// null, even if new objects have since been made at the same address.
#include <memory>

namespace engine {

class Object {
 public:
  Object() : life_(std::make_shared<char>(0)) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  std::weak_ptr<char> LifeToken() const { return life_; }

 protected:
  // Called when the object is finally destroyed: every Ref to it reads null from now on.
  void EndLife() { life_.reset(); }

 private:
  std::shared_ptr<char> life_;
};

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT
  Ref(T* target) : ptr_(target) {  // NOLINT: a raw target converts like a pointer
    if (target) life_ = static_cast<const Object*>(target)->LifeToken();
  }
  template <typename U>
  Ref(const Ref<U>& other) : Ref(other.get()) {}  // NOLINT

  T* get() const { return (ptr_ && !life_.expired()) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* o) const { return get() == o; }
  void reset() {
    ptr_ = nullptr;
    life_.reset();
  }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<char> life_;
};

}  // namespace engine
