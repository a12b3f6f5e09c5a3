/*
 * Rewrites the label at each gold change and once after subscribing, reading the amount from the
 * run data because the event carries no value.
 */
#pragma once
// The run's gold on the HUD.
#include <engine/ui/Label.h>

#include "GamePlay/UIs/RunDataCatcher.h"

class GoldCatcher : public RunDataCatcher {
 public:
  engine::ui::Label* goldText = nullptr;

  void OnGoldChanged() {
    if (goldText) goldText->text(std::to_string(GamePlay_Data::Gold()));
  }

 public:  // hooks
  void OnStart() override {
    if (Subscribe(&GamePlay_Data::onGoldChanged, [this] { OnGoldChanged(); })) OnGoldChanged();
  }
};
