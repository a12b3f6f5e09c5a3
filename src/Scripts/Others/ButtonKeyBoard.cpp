/*
 * Turns a key press into a button press after a raycast at the object's own screen position, so
 * the shortcut obeys what covers the button.
 */
#include "Scripts/Others/ButtonKeyBoard.h"

#include <engine/input/Input.h>
#include <engine/scene/Engine.h>
#include <engine/ui/UiSystem.h>

void ButtonKeyBoard::OnCreate() {
  button = GetComponent<engine::ui::Button>();
  canvas = GetComponentInParent<engine::ui::Canvas>(true);
}

void ButtonKeyBoard::OnUpdate() {
  if (!button || !canvas || !engine::Input::GetKeyDown(keyCode)) return;
  auto* ui = engine::Engine::Current().GetSystem<engine::ui::UiSystem>();
  if (!ui) return;
  const engine::Vector2 screen = canvas->WorldToScreen(transform()->position());
  engine::GameObject* hit = ui->events().Raycast(screen);
  // The hit may be an object nested under the button, so ancestry is tested.
  if (!hit || !hit->transform().IsChildOf(transform()) || !button->IsInteractable()) return;
  button->Press();
}
