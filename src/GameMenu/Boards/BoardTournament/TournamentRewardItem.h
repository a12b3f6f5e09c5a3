#pragma once
// One row of the tournament's reward list: a place's gifts, and the player
// who holds that place now (name, hero and drone), or the place's label.
#include <memory>
#include <optional>
#include <vector>

#include <engine/scene/Component.h>
#include <engine/ui/Label.h>

#include "Scripts/Datas/Gifts/Gift.h"
#include "Scripts/Others/ImageSprite.h"
#include "Scripts/Others/ImageUI.h"
#include "Scripts/Others/RewardsList.h"
#include "Scripts/Tournament/PlayerRankStruct.h"

class TournamentRewardItem : public engine::Component {
 public:
  RewardsList* rewardsList = nullptr;
  engine::ui::Label* playerNameText = nullptr;
  ImageUI* rankIcon = nullptr;  // places 1, 2, 3, then any later place
  ImageSprite* heroUsedItem = nullptr;
  ImageSprite* droneUsedItem = nullptr;

  void Setup(const std::vector<std::unique_ptr<Gift>>& gifts, const std::optional<PlayerRankStruct>& data,
             int topIndex);
};
