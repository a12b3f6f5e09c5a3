/*
 * Adds sound and key components to a finished button and returns the same button, so calls can be
 * wrapped around its creation. A null button passes through untouched.
 */
#include "Scenes/ButtonKeys.h"

#include <engine/scene/GameObject.h>
#include <engine/ui/Selectable.h>

#include "Scripts/Others/ButtonKeyBoard.h"
#include "Scripts/Others/ButtonSounds.h"

namespace scenes {
namespace {

void Key(engine::ui::Button* button, engine::Key key) {
  button->gameObject()->AddComponent<ButtonKeyBoard>()->keyCode = key;
}

}  // namespace

engine::ui::Button* Clicks(engine::ui::Button* button) {
  // The check keeps a button that is wrapped twice from getting a second sound component.
  if (button && !button->GetComponent<ButtonSounds>()) button->gameObject()->AddComponent<ButtonSounds>();
  return button;
}

engine::ui::Button* ClosesOnEscape(engine::ui::Button* button) {
  if (!button) return button;
  Clicks(button);
  Key(button, engine::Key::Escape);
  return button;
}

engine::ui::Button* ConfirmsOnEnter(engine::ui::Button* button) {
  if (!button) return button;
  Clicks(button);
  Key(button, engine::Key::Return);
  // One component holds one key, so two keys take two components.
  Key(button, engine::Key::Space);
  return button;
}

}  // namespace scenes
