#pragma once
// The gem counter: the saved gems as plain digits, refreshed on GemChanged.
// In a build with the test buttons on, the up-arrow key adds 1000 gold.
#include <engine/scene/Component.h>
#include <engine/ui/Label.h>

#include "GameMenu/UIs/EventRefresh.h"

class Gem : public engine::Component {
 public:
  engine::ui::Label* text = nullptr;

  void Setup();
  void OnGemChanged(const std::any&) { Setup(); }

 protected:
  void OnCreate() override { text = GetComponent<engine::ui::Label>(); }
  void OnStart() override;
  void OnUpdate() override;

 private:
  EventRefresh events_;
};
