/*
 * Setup keeps the gifts and empties the list while the chest opens; Reveal, which runs later,
 * hands the kept gifts to the list.
 */
#include "GameMenu/Boards/PopupChest/PopupChestReward.h"

void PopupChestReward::OnCreate() {
  if (!skeletonGraphic) skeletonGraphic = GetComponentInChildren<engine::SkeletonPlayer>(true);
  Listen(skeletonGraphic);
}

void PopupChestReward::Setup(std::vector<std::unique_ptr<Gift>> shown) {
  gifts = std::move(shown);
  if (rewardsList) rewardsList->Setup(std::vector<const Gift*>{});
  Open(skeletonGraphic);
}

void PopupChestReward::Reveal() {
  if (rewardsList) rewardsList->Setup(gifts);
}
