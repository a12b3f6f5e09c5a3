#include "Scripts/Others/PhaseInput.h"

#include <engine/input/Input.h>

bool PhaseInput::IsTouchDown() {
  if (engine::Input::touchSupported()) return engine::Input::AnyTouchBegan();
  return engine::Input::GetMouseButtonDown(0);
}
