#pragma once
// One support item in the shop: bought one at a time for gems and upgraded
// for gems up to level 20.
#include <engine/scene/Component.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Object.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/Label.h>

#include "GameMenu/UIs/EventRefresh.h"

class ItemDatabase;

class SupportItemShopElement : public engine::Component {
 public:
  engine::ui::Label* titleText = nullptr;
  engine::ui::Label* levelText = nullptr;
  engine::ui::Label* quantityText = nullptr;
  engine::ui::Label* describeText = nullptr;
  engine::ui::Label* priceText = nullptr;
  engine::ui::Label* priceUpgradeText = nullptr;
  engine::ui::Image* icon = nullptr;
  engine::Ref<engine::GameObject> buttonUpgrade;
  engine::Ref<engine::GameObject> maxObj;
  const ItemDatabase* database = nullptr;

  void Setup();
  void Buy();
  void Upgrade();

 protected:
  void OnStart() override;

 private:
  EventRefresh events_;
};
