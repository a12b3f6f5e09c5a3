#pragma once
// One row of the tournament's ranked list: the place (a medal for 1 to 3,
// else the number), the player's flag, name (shown as text, never as
// markup), rescued count and time, and the icons of the hero and the drone of
// the run. A tap on the row opens the player's profile popup.
#include <string>
#include <vector>

#include <engine/scene/Component.h>
#include <engine/scene/GameObject.h>
#include <engine/ui/Label.h>

#include "Scripts/Others/ImageSprite.h"
#include "Scripts/National/NationalFlag.h"
#include "Scripts/Others/ImageUI.h"
#include "Scripts/Tournament/PlayerRankStruct.h"

class TournamentPlayItem : public engine::Component {
 public:
  ImageUI* rankIcon = nullptr;  // medals of places 1 to 3, by index
  engine::ui::Label* rankText = nullptr;
  engine::ui::Label* nameText = nullptr;
  engine::ui::Label* countRescuedText = nullptr;
  engine::ui::Label* timeText = nullptr;
  // 0 the own row below the podium, 1 to 3 places 1 to 3, 4 any other row.
  std::vector<engine::GameObject*> backgrounds;
  ImageSprite* heroUsedItem = nullptr;
  ImageSprite* droneUsedItem = nullptr;
  NationalFlag* avatar = nullptr;
  std::string id;
  int rank = 0;
  int background = -1;

  void Setup(int place, const PlayerRankStruct& data);
  // The other player's profile popup, for the row's id.
  void ShowProfile();
};
