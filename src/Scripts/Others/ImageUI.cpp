/*
 * Finds the image on first use and checks the index before recording it and swapping the sprite.
 */
#include "Scripts/Others/ImageUI.h"

#include <engine/core/Log.h>
#include <engine/scene/GameObject.h>

void ImageUI::SetIndex(int index) {
  if (!image) image = GetComponent<engine::ui::Image>();
  if (!image) return;
  // With three sprites 0 to 2 pass; -1 and 3 leave both index_ and the picture as they were.
  if (index < 0 || index >= static_cast<int>(sprs.size())) {
    engine::Log::Error("ImageUI on '" + name() + "': no sprite " + std::to_string(index));
    return;
  }
  index_ = index;
  image->sprite(sprs[static_cast<std::size_t>(index)]);
  if (updateImage) image->SetNativeSize();
}
