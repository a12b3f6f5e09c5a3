/*
 * Swaps a tab button's sprite; when the sprite list is too short, the picture stays as it was.
 */
#include "GameMenu/Boards/BoardQuest/ButtonTab.h"

#include <engine/scene/GameObject.h>

void ButtonTab::OnCreate() {
  if (!image) image = gameObject()->GetComponent<engine::ui::Image>();
}

void ButtonTab::Activate(bool value) {
  const std::size_t index = value ? 0 : 1;
  if (image && index < sprites.size()) image->sprite(sprites[index]);
}
