#pragma once
// A bar drawn in the world beside what it measures (a gun's magazine or
// reload): its fill sprite grows from the bar's left end to `width` at a fill
// amount of 1, in the bar's colour.
#include <engine/math/Color.h>
#include <engine/scene/Component.h>

namespace engine {
class SpriteRenderer;
}

class LoaderBar : public engine::Component {
 public:
  engine::SpriteRenderer* fill = nullptr;  // template: a child sprite drawn Sized
  float width = 1.0f;                      // template: world units at a full bar
  float height = 0.1f;                     // template

  float fillAmount() const { return amount_; }
  void fillAmount(float value);
  engine::Color color() const;
  void color(engine::Color value);

 public:  // hooks
  void OnCreate() override;

 private:
  float amount_ = 1.0f;
};
