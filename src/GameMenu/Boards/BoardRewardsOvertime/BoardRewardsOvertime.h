#pragma once
// "BoardRewardsOvertime": rewards that grow with the time since the last
// claim, each gift pack earned once per 120 seconds, up to the cap of the
// saved level (level + 1 hours). No start stored counts as a full cap. A
// claim grants what was earned and starts the accrual again from now; time
// beyond the cap and the part of 120 seconds not yet earned are lost.
//
// A clock set before the start counts no time at all (the span is clamped at
// 0, so nothing negative shows and a claim keeps the start), and each count
// is worked out in 64 bits, so large packs cannot overflow (a result beyond
// the counts' range stops at their top).
#include <cstdint>
#include <memory>
#include <vector>

#include <engine/scene/Component.h>
#include <engine/ui/Label.h>

#include "Scripts/BoardUIs/IBoard.h"
#include "Scripts/Datas/Gifts/GiftPack.h"
#include "Scripts/Others/DateTime.h"
#include "Scripts/Others/RewardsList.h"

class BoardRewardsOvertime : public engine::Component, public IBoard {
 public:
  engine::ui::Label* timeText = nullptr;
  RewardsList* rewardsList = nullptr;
  std::vector<GiftPack> giftPacks;  // earned per 120 seconds

  static DateTime timeTarget();
  // The cap in hours of the saved level.
  static std::int32_t max();
  // Now minus the start, within 0 and the cap.
  static TimeSpan timeAccumulate();
  // The count a pack has earned after `seconds` of accrual.
  static std::int32_t Earned(std::int32_t packCount, std::int64_t seconds);

  void OnBegin() override;
  void OnClose() override {}
  std::vector<std::unique_ptr<Gift>> GetGifts() const;
  void Claim();

 private:
  engine::Routine IERefresh();
};
