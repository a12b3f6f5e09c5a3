/*
 * Moves the object along a list of points by distance travelled, asking Speed and Offset anew each
 * frame. At the end the speed is cleared, then the callback runs, then onEnd. The path is kept by
 * pointer, so the caller's list must outlive the movement.
 */
#include "GamePlay/Others/PathMovement.h"

#include <algorithm>

#include <engine/core/Time.h>
#include <engine/scene/GameObject.h>

void PathMovement::SetPath(const std::vector<engine::Vector3>& path, float startDistance,
                           std::function<void()> callBack) {
  points = &path;
  currentDistance = startDistance;
  StopAllRoutines();
  StartRoutine(IEMove(std::move(callBack)));
}

engine::Vector3 PathMovement::GetPositionAtDistance(float distance) const {
  if (!points || points->empty()) return transform()->position();
  const auto& p = *points;
  if (distance <= 0.0f) return p.front();
  float sum = 0.0f;
  for (std::size_t i = 0; i + 1 < p.size(); ++i) {
    const float len = engine::Vector3::Distance(p[i], p[i + 1]);
    // With points at 0, 3 and 7 on a line, distance 5 passes the first segment (3) and goes 2 into
    // the second, giving 5.
    if (sum + len >= distance) {
      if (len <= 0.0f) return p[i + 1];
      return engine::Vector3::MoveTowards(p[i], p[i + 1], distance - sum);
    }
    sum += len;
  }
  return p.back();
}

engine::Routine PathMovement::IEMove(std::function<void()> callBack) {
  maxDistance = 0.0f;
  for (std::size_t i = 0; points && i + 1 < points->size(); ++i)
    maxDistance += engine::Vector3::Distance((*points)[i], (*points)[i + 1]);
  const engine::Vector3 end = points && !points->empty() ? points->back() : transform()->position();
  for (;;) {
    engine::Transform& t = *transform();
    // Tested before the first step, so an object already within 0.1 of the end finishes at once.
    if (engine::Vector3::Distance(t.position(), end + Offset()) <= 0.1f) break;
    const engine::Vector3 p = GetPositionAtDistance(currentDistance) + Offset();
    currentSpeed = Speed ? Speed() : 0.0f;
    // The distance advances after the position is taken, so the first step lands at the start
    // distance; a negative speed goes back no further than 0.
    currentDistance = std::max(currentDistance + engine::Time::deltaTime() * currentSpeed, 0.0f);
    if ((t.position() - p).sqrMagnitude() >= 1e-10f) {
      // Listeners get the next position while the object still stands at the old one.
      onNext.Invoke(p);
      t.position(p);
    }
    co_await engine::Wait::NextFrame();
  }
  currentSpeed = 0.0f;
  if (callBack) callBack();
  if (onEnd) onEnd();
}
