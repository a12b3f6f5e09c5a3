#pragma once
// The two shapes of a component the game holds one of.
//
// SceneSingleton<T>: the scene's one T. Instance() is the live one, set when it
// is created and cleared when it is destroyed (and so with its scene).
//
// PersistentSingleton<T>: one T for the whole run. The first one created claims
// the instance and survives scene loads; any later copy destroys its own object
// at once and does nothing else (IsDuplicate).
//
// A T that overrides OnCreate or OnDestroy calls the base's first (OnCreate) or
// last (OnDestroy); a persistent T returns early while IsDuplicate().
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace engine {

template <typename T, typename Base = Component>
class SceneSingleton : public Base {
 public:
  static T* Instance() { return instance_.get(); }

 protected:
  void OnCreate() override { instance_ = static_cast<T*>(this); }
  void OnDestroy() override {
    if (instance_.get() == this) instance_.reset();
  }

 private:
  static inline Ref<T> instance_;
};

template <typename T, typename Base = Component>
class PersistentSingleton : public Base {
 public:
  static T* Instance() { return instance_.get(); }
  // Makes the holder object with its T unless one lives already.
  static void EnsureInstance(const std::string& objectName) {
    if (!Instance()) GameObject::Create(objectName)->template AddComponent<T>();
  }

 protected:
  void OnCreate() override {
    if (Instance() && Instance() != this) {
      duplicate_ = true;
      GameObject::Destroy(this->gameObject());
      return;
    }
    instance_ = static_cast<T*>(this);
    GameObject::DontDestroyOnLoad(this->gameObject());
  }
  void OnDestroy() override {
    if (!duplicate_ && instance_.get() == this) instance_.reset();
  }
  // A second copy: its object is on the way out and it must do nothing.
  bool IsDuplicate() const { return duplicate_; }

 private:
  static inline Ref<T> instance_;
  bool duplicate_ = false;
};

}  // namespace engine
