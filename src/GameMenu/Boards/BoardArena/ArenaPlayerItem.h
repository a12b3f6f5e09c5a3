#pragma once
// One row of the Arena list: the place (a medal for 1 to 3, else the number),
// the projected rank change, the player's name (shown as text, never as
// markup), kills, time, and the icons of the hero and the drone of the run.
// The player's own row has its border, and below the podium its background.
// The row's flag shows the entry's country; a tap on the row opens the
// player's profile.
#include <string>
#include <vector>

#include <engine/scene/Component.h>
#include <engine/scene/GameObject.h>
#include <engine/ui/Label.h>

#include "Scripts/Arena/Arena.h"
#include "Scripts/National/NationalFlag.h"
#include "Scripts/Others/ImageSprite.h"
#include "Scripts/Others/ImageUI.h"

class ArenaPlayerItem : public engine::Component {
 public:
  ImageUI* rankIcon = nullptr;  // medals of places 1 to 3, by index
  engine::ui::Label* rankText = nullptr;
  NationalFlag* avatar = nullptr;
  engine::ui::Label* nameText = nullptr;
  engine::ui::Label* countKilledText = nullptr;
  engine::ui::Label* timeText = nullptr;
  engine::GameObject* borderMineObj = nullptr;
  // 0 the own row below the podium, 1 to 3 places 1 to 3, 4 any other row.
  std::vector<engine::GameObject*> backgrounds;
  ImageSprite* herosUsedItem = nullptr;
  ImageSprite* droneUsedItem = nullptr;
  std::vector<engine::GameObject*> rankPlusObjs;  // up, down
  std::string id;
  int rank = 0;
  int rankPlus = 0;

  void Setup(int place, int projected, const Arena::RankData::Room::PlayerData& data);
  void SetBackground(int index);
  // The row's button: the popup "PopupProfilePlayer" with the row's player.
  void ShowProfile();
};
