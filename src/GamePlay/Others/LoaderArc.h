#pragma once
// A ring that shows a fill amount as the part of the circle drawn, from the
// top, clockwise: the world-space counterpart of a radially filled image
// (the immortality circle's time left). It draws through the line renderer
// on its object, in the object's own frame.
#include <engine/scene/Component.h>

namespace engine {
class LineRenderer;
}

class LoaderArc : public engine::Component {
 public:
  static constexpr int kSegments = 48;
  float radius = 0.5f;

  float fillAmount() const { return fill_; }
  void fillAmount(float value);

 public:  // hooks
  void OnCreate() override;

 private:
  engine::LineRenderer* line_ = nullptr;
  float fill_ = 1.0f;
};
