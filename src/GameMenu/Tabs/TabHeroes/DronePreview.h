#pragma once
// The chosen drone's small picture and name ("Drone" and no picture while none
// is chosen); it redraws when the choice changes.
#include <engine/scene/Component.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/Label.h>

#include "GameMenu/UIs/EventRefresh.h"

class DronePreview : public engine::Component {
 public:
  engine::ui::Image* preview = nullptr;
  engine::ui::Label* nameText = nullptr;

  void Setup();

 protected:
  void OnStart() override;

 private:
  EventRefresh events_;
};
