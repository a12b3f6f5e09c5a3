#pragma once
// A profile shown on the profile board (the player's own, from the save) and
// in the other player's popup (from the cloud): name, flag, level and its
// experience bar, id, stage, stars, balances, the Arena rank, and a grid each
// of every hero and drone, the ones the player lacks locked. Every text that
// came from another player (name, id) is shown as text, never as markup.
#include <string>

#include <engine/scene/Component.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/InputField.h>
#include <engine/ui/Label.h>

#include "GameMenu/Boards/BoardArena/ArenaRankUI.h"
#include "Scripts/National/NationalFlag.h"
#include "Scripts/Others/ElementStruct.h"
#include "Scripts/Profile/Profile.h"

class ProfileTable : public engine::Component {
 public:
  engine::ui::InputField* playerNameText = nullptr;
  NationalFlag* flag = nullptr;
  engine::ui::Label* levelText = nullptr;
  engine::ui::Label* idText = nullptr;
  engine::ui::Label* stageText = nullptr;
  engine::ui::Label* starText = nullptr;
  engine::ui::Label* goldText = nullptr;
  engine::ui::Label* gemText = nullptr;
  engine::ui::Image* expBar = nullptr;
  ArenaRankUI* rank = nullptr;
  ElementStruct heroStruct;   // CharacterProfileItem cells
  ElementStruct droneStruct;
  std::string id;  // the shown player's

  void Setup(const Profile& profile);
  // Puts the shown id on the clipboard and says whether it is there.
  void CopyID();
};
