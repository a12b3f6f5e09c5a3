#pragma once
// One language of the language board: its name in itself, the marked look
// (sprite 1) while it is the current language. Choosing it saves it and
// loads the scene again, so every open view is drawn anew in it.
#include <string>

#include <engine/core/Event.h>
#include <engine/scene/Component.h>
#include <engine/ui/Label.h>

#include "Scripts/Others/ImageUI.h"

class LanguageItem : public engine::Component {
 public:
  engine::ui::Label* title = nullptr;
  ImageUI* image = nullptr;
  std::string language;  // as the language sheets name it

  void Select();
  void Setup();

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  engine::Event<>::Id listener_ = 0;
};
