/*
 * Swaps the assigned image's sprite and then, with nativeSize set, fits the size to the new
 * sprite; without an image it does nothing.
 */
#pragma once
#include <string_view>

#include <engine/scene/Component.h>
#include <engine/ui/Graphic.h>

class ImageSprite : public engine::Component {
 public:
  engine::ui::Image* image = nullptr;
  bool nativeSize = false;

  void Setup(std::string_view icon) {
    if (!image) return;
    image->sprite(icon);
    if (nativeSize) image->SetNativeSize();
  }
};
