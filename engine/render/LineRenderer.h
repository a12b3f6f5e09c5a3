#pragma once
// A polyline whose points the game sets at run time (lightning, laser beams,
// links between two live points), drawn as a ribbon. Points are world
// positions (useWorldSpace) or local to the object.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
 public:
  bool useWorldSpace = true;
  bool loop = false;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  float widthMultiplier = 1.0f;
  Color startColor = Color::white();
  Color endColor = Color::white();

  int positionCount() const { return static_cast<int>(points_.size()); }
  // Resizes the point list (new points at the origin). Memory is kept when it shrinks.
  void positionCount(int count);
  void SetPosition(int index, Vector3 p);
  Vector3 GetPosition(int index) const;
  void SetPositions(const Vector3* points, int count);
  void SetPositions(const std::vector<Vector3>& points) { SetPositions(points.data(), static_cast<int>(points.size())); }
  void SetWidth(float start, float end) { startWidth = start, endWidth = end; }
  void SetColors(Color start, Color end) { startColor = start, endColor = end; }

  void Submit(DrawList& list, const Camera* camera) override;

 private:
  std::vector<Vector3> points_;
};

}  // namespace engine
