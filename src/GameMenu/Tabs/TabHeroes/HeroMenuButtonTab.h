#pragma once
// A button of the heroes page's sub-pages: sprite 1 and a white caption while
// its page is shown, sprite 0 and a grey caption otherwise.
#include <engine/scene/Component.h>
#include <engine/ui/Label.h>

class ImageUI;

class HeroMenuButtonTab : public engine::Component {
 public:
  ImageUI* imageUI = nullptr;
  engine::ui::Label* text = nullptr;

  void Activate(bool value);
};
