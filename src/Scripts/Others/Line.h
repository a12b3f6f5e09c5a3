#pragma once
// A sprite kept stretched between two moving points (its up axis from the
// first to the second, a gap of distanceNode left at each end) until its
// condition fails: it then calls onDisconnected once and goes out. The
// functions live inside the line (a bolt is connected every few frames and
// allocates nothing).
#include <engine/core/InlineFunction.h>
#include <engine/math/Vector3.h>
#include <engine/scene/Component.h>

class Line : public engine::Component {
 public:
  using Point = engine::InlineFunction<engine::Vector3()>;
  using Condition = engine::InlineFunction<bool()>;
  using Callback = engine::InlineFunction<void()>;
  Point from;
  Point to;
  Condition condition;
  Callback onDisconnected;
  float distanceNode = 0.0f;
  float z = 0.0f;
  bool active = false;

  // Call right after taking the line from the pool, before its first late step.
  void Connect(Point from_, Point to_, Condition condition_, Callback onDisconnected_);

 public:  // hooks
  void OnLateUpdate() override;

 private:
  void LayOut();
};
