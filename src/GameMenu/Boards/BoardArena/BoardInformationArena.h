#pragma once
// The Arena's information panel: the rules, and each rank's rewards by place
// (its rows read `reward`).
#include <engine/scene/Component.h>
#include <engine/ui/Label.h>

#include "Scripts/Arena/ArenaReward.h"

class BoardInformationArena : public engine::Component {
 public:
  engine::ui::Label* rulesText = nullptr;
  const ArenaReward* reward = nullptr;

  // The six rules, "- {rule}\n" each, with the room's numbers filled in.
  static std::string RulesText();

 protected:
  void OnCreate() override;
};
