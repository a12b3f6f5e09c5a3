#include "Scripts/Others/PhaseInput.h"

#include <engine/input/Input.h>
#include <engine/scene/Engine.h>
#include <engine/ui/UiSystem.h>

bool PhaseInput::IsTouchDown() {
  if (engine::Input::touchSupported()) return engine::Input::AnyTouchBegan();
  return engine::Input::GetMouseButtonDown(0);
}

bool PhaseInput::IsPointerOverObject() {
  auto* ui = engine::Engine::Current().GetSystem<engine::ui::UiSystem>();
  if (!ui) return false;
  if (engine::Input::touchSupported()) {
    for (int i = 0; i < engine::Input::touchCount(); ++i)
      if (ui->events().IsOverUI(engine::Input::GetTouch(i).position)) return true;
    return false;
  }
  return ui->events().IsOverUI(engine::Input::mousePosition());
}
