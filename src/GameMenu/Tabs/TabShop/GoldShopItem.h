#pragma once
// Gold for gems in the shop.
#include <cstdint>

#include <engine/scene/Component.h>
#include <engine/ui/Label.h>

class GoldShopItem : public engine::Component {
 public:
  engine::ui::Label* bonusText = nullptr;
  engine::ui::Label* priceText = nullptr;
  std::int32_t bonus = 0;  // gold
  std::int32_t price = 0;  // gems

  void Buy();

 protected:
  void OnStart() override;
};
