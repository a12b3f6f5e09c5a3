#pragma once
// A pickup. It lies still until picked; then it bounces a little away from
// its collector, flies to it with growing speed, takes effect (Use) and goes
// back to the pool.
#include <functional>
#include <vector>

#include <engine/math/Vector3.h>
#include <engine/scene/Component.h>

#include "GamePlay/Items/IPick.h"

class Item : public engine::Component, public IPick {
 public:
  // Every active pickup in the scene.
  static const std::vector<Item*>& Actives() { return actives_; }

  // One listener, the crate that released it: raised just before the effect,
  // or when the pickup is switched off unused; cleared when raised.
  std::function<void(engine::GameObject*)> onUse;
  engine::Transform* target = nullptr;
  engine::Vector3 posBounce;
  bool picked = false;
  bool collect = false;
  float distanceBounce = 1.5f;
  float s = 0.0f;

  void Pick(engine::Transform* collector) final;

 public:  // hooks
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 protected:
  virtual void Use() = 0;

 private:
  static inline std::vector<Item*> actives_;
};
