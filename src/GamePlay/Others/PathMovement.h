#pragma once
// Along a polyline by travelled distance, at a speed asked from the owner
// every frame (a routine). SetPath keeps the list by reference: the owner
// keeps it alive while the path runs.
#include <functional>
#include <vector>

#include <engine/core/Event.h>
#include <engine/math/Vector3.h>
#include <engine/scene/Component.h>

class PathMovement : public engine::Component {
 public:
  engine::Event<engine::Vector3> onNext;  // each new position, just before it is applied
  std::function<void()> onEnd;            // after the path's own callback
  std::function<float()> Speed;           // required
  std::function<engine::Vector3()> offset;
  float currentSpeed = 0.0f;
  float currentDistance = 0.0f;
  const std::vector<engine::Vector3>* points = nullptr;
  float maxDistance = 0.0f;

  engine::Vector3 Offset() const { return offset ? offset() : engine::Vector3::zero(); }
  float distanceToEnd() const { return maxDistance - currentDistance; }

  // Ends a running path without its callbacks and starts this one.
  void SetPath(const std::vector<engine::Vector3>& path, float startDistance, std::function<void()> callBack = {});
  void Stop() { StopAllRoutines(); }
  engine::Vector3 GetPositionAtDistance(float distance) const;

 private:
  engine::Routine IEMove(std::function<void()> callBack);
};
