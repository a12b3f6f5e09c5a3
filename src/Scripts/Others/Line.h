#pragma once
// A sprite kept stretched between two moving points (its up axis from the
// first to the second, a gap of distanceNode left at each end) until its
// condition fails: it then calls onDisconnected once and goes out.
#include <functional>

#include <engine/math/Vector3.h>
#include <engine/scene/Component.h>

class Line : public engine::Component {
 public:
  std::function<engine::Vector3()> from;
  std::function<engine::Vector3()> to;
  std::function<bool()> condition;
  std::function<void()> onDisconnected;
  float distanceNode = 0.0f;
  float z = 0.0f;
  bool active = false;

  // Call right after taking the line from the pool, before its first late step.
  void Connect(std::function<engine::Vector3()> from_, std::function<engine::Vector3()> to_,
               std::function<bool()> condition_, std::function<void()> onDisconnected_);

 public:  // hooks
  void OnLateUpdate() override;

 private:
  void LayOut();
};
