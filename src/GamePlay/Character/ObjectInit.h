#pragma once
// The life hub of a spawned or pooled actor. InitObject (re)starts it: every
// IObjectInit on the object and its active descendants, depth first, the
// object's own components first. DestroyObject ends it: the IObjectDestroyed
// components of the same set are collected, the object is deactivated (the
// pool takes it back), the handlers run in collection order, and onDestroyed
// is raised with the object last.
#include <functional>
#include <vector>

#include <engine/scene/Component.h>
#include <engine/scene/GameObject.h>

class IObjectInit;
class IObjectDestroyed;

class ObjectInit : public engine::Component {
 public:
  // One listener, assigned by whoever spawned the object; assigning replaces it.
  std::function<void(engine::GameObject*)> onDestroyed;
  // Objects placed in the scene (not taken from the pool) start themselves.
  bool initAwake = false;

  void InitObject();
  void DestroyObject();

 public:  // hooks
  void OnCreate() override;

 private:
  std::vector<IObjectInit*> inits_;
  std::vector<IObjectDestroyed*> destroyeds_;
  int depth_ = 0;
};
