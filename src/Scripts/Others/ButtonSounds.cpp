#include "Scripts/Others/ButtonSounds.h"

#include <engine/ui/Selectable.h>

#include "Scripts/Others/AudioManager.h"

void ButtonSounds::OnCreate() {
  // The subscriptions live as long as the button does; both end with the object.
  if (auto* button = GetComponent<engine::ui::Button>())
    button->onClick.Add([this] {
      if (!soundName.empty()) AudioManager::PlaySoundStatic(soundName);
    });
  if (auto* toggle = GetComponent<engine::ui::Toggle>())
    toggle->onValueChanged.Add([this](bool) {
      if (!soundName.empty()) AudioManager::PlaySoundStatic(soundName);
    });
}
