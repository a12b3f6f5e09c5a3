/*
 * Rewrites the label from the run data at each reported change, and once right after subscribing,
 * so that it shows the current count before the next kill.
 */
#pragma once
// The run's kills on the HUD.
#include <engine/ui/Label.h>

#include "GamePlay/UIs/RunDataCatcher.h"

class CountEnemiesCatcher : public RunDataCatcher {
 public:
  engine::ui::Label* countEnemiesText = nullptr;

  void OnCountEnemiesChanged() {
    if (countEnemiesText) countEnemiesText->text(std::to_string(GamePlay_Data::CountEnemiesKilled()));
  }

 public:  // hooks
  void OnStart() override {
    if (Subscribe(&GamePlay_Data::onCountEnemiesKilledChanged, [this] { OnCountEnemiesChanged(); }))
      OnCountEnemiesChanged();
  }
};
