/*
 * Applies lock mark, scale and sprite independently, so callers may set them in any order.
 */
#include "GameMenu/Boards/BoardArena/ArenaRankUI.h"

#include <engine/scene/Transform.h>

void ArenaRankUI::Active(bool value) {
  if (lockObj) lockObj->SetActive(!value);
}

void ArenaRankUI::Highlight(bool value) {
  const float s = value ? 1.0f : 0.5f;
  transform()->localScale({s, s, s});
}

void ArenaRankUI::SetRank(int rank) {
  if (rank < 1 || static_cast<std::size_t>(rank) > sprites.size()) return;
  for (engine::ui::Image* image : images) {
    if (!image) continue;
    image->sprite(sprites[static_cast<std::size_t>(rank - 1)]);
    // Sizing follows the sprite change because the native size comes from the sprite.
    image->SetNativeSize();
  }
}
