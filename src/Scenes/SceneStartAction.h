#pragma once
// Scene data: an action the scene runs when its objects start (a board the
// scene opens by name, for one).
#include <functional>

#include <engine/scene/Component.h>

namespace scenes {

class SceneStartAction : public engine::Component {
 public:
  std::function<void()> action;

 protected:
  void OnStart() override {
    if (action) action();
  }
};

}  // namespace scenes
