#pragma once
// One day of the daily gift. Its day comes from its place: the position of
// its page among the pages (0 is week 1, 1 the repeating page) and its own
// position on the page (0 to 6). The repeating page shows week 2 until day 7
// is claimed and then the week of the day to claim, so days 8, 15, 22 ...
// share one object and its gifts. Only the days of the week of the day to
// claim show. A day redraws when it starts and after every change of the
// claim time.
#include <cstdint>
#include <memory>
#include <vector>

#include <engine/scene/Component.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Object.h>
#include <engine/ui/Label.h>

#include "GameMenu/UIs/EventRefresh.h"
#include "Scripts/Datas/Gifts/GiftPack.h"
#include "Scripts/Others/DateTime.h"
#include "Scripts/Others/RewardsList.h"

class DailyGiftItem : public engine::Component {
 public:
  RewardsList* rewardsList = nullptr;
  engine::Ref<engine::GameObject> receivedObj, claimableObj;
  engine::ui::Label* dayText = nullptr;
  std::vector<GiftPack> giftPacks;
  std::vector<std::unique_ptr<Gift>> gifts;

  static std::int32_t dayClaim();
  static DateTime timeTarget();
  std::int32_t week() const;
  std::int32_t day() const;
  // This is the day to claim and the claim time has passed.
  bool canClaim() const;

  void Setup();
  // The tap on the day: claims it when it can.
  void Select();
  void ClaimReward();

 protected:
  void OnStart() override;

 private:
  EventRefresh events_;
};
