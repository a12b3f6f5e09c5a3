#pragma once
// Ends its object `time` game seconds after each activation (counted per
// frame: effects come by the hundred, and a delayed call costs more).
#include <engine/core/Time.h>
#include <engine/scene/Component.h>
#include <engine/scene/GameObject.h>

namespace templates {

class OffAfter : public engine::Component {
 public:
  float time = 0.3f;
  void OnEnable() override { left_ = time; }
  void OnUpdate() override {
    left_ -= engine::Time::deltaTime();
    if (left_ <= 0.0f) gameObject()->SetActive(false);
  }

 private:
  float left_ = 0.0f;
};

}  // namespace templates
