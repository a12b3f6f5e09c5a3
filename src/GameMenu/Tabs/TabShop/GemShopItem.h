#pragma once
// One gem pack, a store product. One purchase of each pack pays double: the
// one after `countToBonus` earlier purchases (remote configuration
// "count_to_bonus_gem_shop", by default the first).
#include <cstdint>
#include <string>

#include <engine/scene/Component.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Object.h>
#include <engine/ui/Label.h>

#include "GameMenu/UIs/EventRefresh.h"
#include "Scripts/Datas/GemShopID.h"

class GemShopItem : public engine::Component {
 public:
  engine::ui::Label* bonusText = nullptr;
  engine::Ref<engine::GameObject> saleObj;  // the double-gems badge
  GemShopID id = GemShopID::pack1;
  std::int32_t bonus = 0;  // gems
  std::string productID;
  std::int32_t countToBonus = 0;

  std::int32_t countBuy() const;
  bool canGetBonus() const { return countBuy() == countToBonus; }

  void Setup();
  void Buy();
  // The gems of one purchase of `pack`, doubled on its bonus purchase.
  static void Claim(GemShopID pack, std::int32_t gems, std::int32_t countToBonus);

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  EventRefresh events_;
};
