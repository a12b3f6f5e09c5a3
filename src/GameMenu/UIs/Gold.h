#pragma once
// The gold counter: the saved gold as plain digits, refreshed on GoldChanged.
#include <engine/scene/Component.h>
#include <engine/ui/Label.h>

#include "GameMenu/UIs/EventRefresh.h"

class Gold : public engine::Component {
 public:
  engine::ui::Label* text = nullptr;

  void Setup();
  void OnGoldChanged(const std::any&) { Setup(); }

 protected:
  void OnCreate() override { text = GetComponent<engine::ui::Label>(); }
  void OnStart() override;

 private:
  EventRefresh events_;
};
