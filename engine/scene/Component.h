#pragma once
// A component: behaviour attached to a GameObject.
//
// Lifecycle (each rule has a test in tests/engine/LifecycleTest.cpp):
//  - OnCreate runs once, when the object is first active in the hierarchy:
//    at once when the component is added to an active object, otherwise at the
//    object's first activation. Objects built by a scene or template builder
//    are created first and then awakened together, in creation order, so a
//    component's OnCreate can see every sibling component and child.
//  - OnEnable follows OnCreate, and runs again at every later activation of the
//    object (or of an inactive ancestor) and when `enabled` turns true.
//  - OnStart runs once, before the component's first OnUpdate. Pending starts
//    run at the start of the update phase and again before the end-of-frame
//    routines, so an object made or activated during a frame has started by
//    that frame's end; its first OnUpdate comes in the next frame.
//  - OnFixedUpdate / OnUpdate / OnLateUpdate run each fixed step / frame while
//    the component is enabled, its object active in the hierarchy, and started.
//  - OnDisable runs when the component is disabled, when its object or any
//    ancestor is deactivated (immediately, inside SetActive), and before
//    destruction. OnDestroy runs at destruction, for components that were created.
//  - Routines of a component stop when its object leaves the active hierarchy
//    and when the component is destroyed (disabling the component alone does
//    not stop them); a routine that deactivates its own object runs on to its
//    next wait, then stops.
//  - Delayed calls (Invoke) do not stop on deactivation: they fire on inactive
//    objects and end only by CancelInvoke or with the component.
//
// Hooks are detected from the derived class when the component is added, so a
// component only joins the per-frame lists it overrides. Override hooks as
// protected or public (not private), and do not mark component classes final.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"

namespace engine {

class GameObject;
class Transform;
class Engine;

class Component : public Object {
 public:
  ~Component() override;

  GameObject* gameObject() const { return owner_; }
  Transform* transform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void enabled(bool value);
  // Enabled, with its object active in the hierarchy.
  bool isActiveAndEnabled() const;

  template <typename T>
  T* GetComponent() const;
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInParent(bool includeInactive = false) const;

  // ---- routines
  // Runs the routine's first step inside this call and returns a handle. On a
  // component that is not active and enabled nothing runs and the handle is empty.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  // ---- delayed calls by name, in game time
  // Several pending calls of one name may coexist; each fires once.
  void Invoke(const std::string& name, float delaySeconds, std::function<void()> fn);
  // Fires after delaySeconds, then every rateSeconds (game time) until cancelled.
  void InvokeRepeating(const std::string& name, float delaySeconds, float rateSeconds, std::function<void()> fn);
  void CancelInvoke(const std::string& name);
  void CancelInvoke();
  bool IsInvoking(const std::string& name) const;
  bool IsInvoking() const;

 protected:
  Component() = default;

 public:  // hooks: public so that the engine and tests can detect them; game code does not call them
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnFixedUpdate() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class Engine;
  friend class RoutineScheduler;

  enum HookBits : std::uint8_t { kFixed = 1, kUpdate = 2, kLate = 4 };

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;      // OnCreate has run
  bool live_ = false;         // OnEnable has run without a matching OnDisable
  bool started_ = false;      // OnStart has run
  bool startQueued_ = false;
  bool destroyQueued_ = false;
  bool destroyHookRun_ = false;
  std::uint8_t hooks_ = 0;
  int listIndex_[3] = {-1, -1, -1};     // slots in the engine's fixed / update / late lists
  std::vector<RoutineState*> routines_;  // running routines this component owns
  std::uint32_t invokeHead_ = 0xFFFFFFFFu;  // first of its pending delayed calls (Engine's slots)
};

}  // namespace engine

// The lookup templates above are defined with GameObject; including it here
// means every user of Component gets their definitions.
#include "engine/scene/GameObject.h"
