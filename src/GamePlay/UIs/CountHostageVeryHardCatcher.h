#pragma once
// The very-hard rescue goal: "{0}/{1}" of the hostages to rescue, and a mark
// once it is reached; hidden in other runs.
#include <algorithm>

#include <engine/scene/GameObject.h>
#include <engine/scene/Object.h>
#include <engine/ui/Label.h>

#include "GamePlay/UIs/RunDataCatcher.h"
#include "Scripts/Datas/GameSetup.h"
#include "Scripts/Others/StringFormat.h"

class CountHostageVeryHardCatcher : public RunDataCatcher {
 public:
  engine::ui::Label* countText = nullptr;
  engine::Ref<engine::GameObject> completeObj;

  void OnChanged() {
    const int rescued = GamePlay_Data::CountRescuedTournament();
    const int max = GameSetup::maxRescuedVeryHardMode;
    if (countText)
      countText->text(StringFormat::Format("{0}/{1}", {std::to_string(std::min(rescued, max)), std::to_string(max)}));
    if (engine::GameObject* o = completeObj.get()) o->SetActive(rescued >= max);
  }

 public:  // hooks
  void OnCreate() override { gameObject()->SetActive(GameSetup::rescuedHostageActivateVeryHardMode()); }
  void OnStart() override {
    Subscribe(&GamePlay_Data::countRescuedTournamentChanged, [this] { OnChanged(); });
    OnChanged();
  }
};
