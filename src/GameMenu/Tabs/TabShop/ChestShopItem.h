#pragma once
// A gem chest of the shop: one or ten equipment items for gems, each of a
// kind drawn with equal chance and a rank drawn by the chest's weights, shown
// opening in the chest popup.
#include <cstdint>
#include <vector>

#include <engine/scene/Component.h>
#include <engine/ui/Label.h>

#include "GameMenu/Tabs/TabShop/BonusChestShop.h"

class ChestShopItem : public engine::Component {
 public:
  engine::ui::Label* priceTextX1 = nullptr;
  engine::ui::Label* priceTextX10 = nullptr;
  std::vector<BonusChestShop> bonus;
  std::int32_t priceX1 = 0;
  std::int32_t priceX10 = 0;
  bool vip = false;

  virtual void Setup();
  void BuyX1();
  void BuyX10();
  void Claim(int count);
  // The rank for a draw r in 0 .. total - 1 of the weights; 1 with no weights.
  static std::int32_t RankOf(const std::vector<BonusChestShop>& weights, std::int32_t r);
  std::int32_t GetRankRandom() const;

 protected:
  void OnStart() override { Setup(); }
};
