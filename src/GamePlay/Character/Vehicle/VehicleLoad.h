#pragma once
// The charge bar over a waiting vehicle: the part stayed, and the seconds
// still needed with one decimal.
#include <engine/scene/Component.h>

namespace engine {
class TextRenderer;
}
class LoaderBar;

class VehicleLoad : public engine::Component {
 public:
  LoaderBar* loader = nullptr;              // template
  engine::TextRenderer* loadText = nullptr;  // template

  void SetProgress(float current, float max);
  void Activate(bool value);
};
