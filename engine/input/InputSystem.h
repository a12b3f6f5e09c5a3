#pragma once
// The input step of the frame: pumps SDL's events (when SDL video runs),
// hands window events to the window (Window.h) and input events to Input,
// then applies them (Input::BeginFrame). Add it before the other systems so
// that its BeginFrame comes first. F11 and Alt+Enter toggle full screen.
#include "engine/scene/System.h"

namespace engine {

class InputSystem : public EngineSystem {
 public:
  InputSystem();
  ~InputSystem() override;
  void BeginFrame() override;
};

}  // namespace engine
