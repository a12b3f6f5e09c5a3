#pragma once
// A fading ribbon behind a moving object. Each frame (late step) it records
// the object's position when it has moved at least minVertexDistance since the
// last recorded point, and drops points older than `time` seconds of game
// time. The ribbon runs from the object (startWidth, startColor) to the oldest
// point (endWidth, endColor). The recorded points can be read (GetPosition).
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
 public:
  float time = 1.0f;
  float minVertexDistance = 0.1f;
  float startWidth = 0.2f;
  float endWidth = 0.0f;
  float widthMultiplier = 1.0f;
  Color startColor = Color::white();
  Color endColor = Color(1, 1, 1, 0);
  bool emitting = true;

  // Recorded points, oldest first.
  int positionCount() const { return static_cast<int>(points_.size()); }
  Vector3 GetPosition(int index) const;
  int GetPositions(Vector3* out, int capacity) const;
  void Clear() { points_.clear(); }

  void Submit(DrawList& list, const Camera* camera) override;

 protected:
  void OnCreate() override { points_.reserve(64); }
  void OnLateUpdate() override;

 private:
  struct Point {
    Vector3 position;
    double born;
  };
  std::vector<Point> points_;
};

}  // namespace engine
