#pragma once
// Straight to a fixed goal at constant speed (per-frame step). With useBlock
// the flight stops at the first collider of layerBlock on the way; the move
// then stays open and only its owner ends it. The blocking layers are the
// walls, which stand still: the way is cast once, when the goal is set, not at
// every step.
#include <functional>

#include <engine/core/Event.h>
#include <engine/math/Vector2.h>
#include <engine/math/Vector3.h>
#include <engine/scene/Component.h>
#include <engine/scene/Layers.h>

class PointerMovement : public engine::Component {
 public:
  bool useBlock = false;
  engine::LayerMask layerBlock;
  float speed = 2.0f;
  engine::Event<engine::Vector3> next;  // each new position, just before it is applied
  engine::Event<float> progress;        // 1 - (x-y distance to goal) / max, each moving frame

  // Replaces the goal; an earlier callback is dropped without running.
  void SetDestination(engine::Vector3 point, std::function<void()> callBack = {});
  void Stop() { isMove = false; }

  engine::Vector2 direction() const { return direction_; }
  bool isMove = false;
  engine::Vector3 goal;
  float max = 0.0f;

 public:  // hooks
  void OnUpdate() override;

 private:
  std::function<void()> moveComplete_;
  engine::Vector2 direction_;
  bool blocked_ = false;        // the way to the goal meets layerBlock at blockPoint_
  engine::Vector3 blockPoint_;
};
