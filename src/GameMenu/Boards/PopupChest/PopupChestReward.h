#pragma once
// "PopupChestReward": a chest that opens on a list of gifts (the zone chests).
#include <memory>
#include <vector>

#include "GameMenu/Boards/PopupChest/PopupChest.h"
#include "Scripts/Datas/Gifts/Gift.h"
#include "Scripts/Others/RewardsList.h"

class PopupChestReward : public PopupChest {
 public:
  engine::SkeletonPlayer* skeletonGraphic = nullptr;
  RewardsList* rewardsList = nullptr;
  std::vector<std::unique_ptr<Gift>> gifts;

  // Called right after the popup opens: the chest opens afresh, the list waits.
  void Setup(std::vector<std::unique_ptr<Gift>> shown);

 protected:
  void OnCreate() override;
  void Reveal() override;
};
