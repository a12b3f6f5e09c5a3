/*
 * Rewrites the label with the rescued count at each change the run data reports.
 */
#pragma once
// Hostages rescued in the tournament's hostage run; hidden in other runs.
#include <engine/scene/GameObject.h>
#include <engine/ui/Label.h>

#include "GamePlay/UIs/RunDataCatcher.h"
#include "Scripts/Datas/GameSetup.h"

class CountHostageCatcher : public RunDataCatcher {
 public:
  engine::ui::Label* countText = nullptr;

  void OnChanged() {
    if (countText) countText->text(std::to_string(GamePlay_Data::CountRescuedTournament()));
  }

 public:  // hooks
  void OnCreate() override { gameObject()->SetActive(GameSetup::rescuedHostageActivate()); }
  void OnStart() override {
    // The direct call shows the count already reached; without run data Subscribe returns false
    // and the label keeps its text.
    if (Subscribe(&GamePlay_Data::countRescuedTournamentChanged, [this] { OnChanged(); })) OnChanged();
  }
};
