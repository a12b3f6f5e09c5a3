#pragma once
// One row of the vehicles page: the vehicle's picture, level and description,
// a one-level upgrade for gems and a store purchase of the top level. It
// redraws when its own vehicle's level changes.
#include <string>

#include <engine/scene/Component.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Object.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/Label.h>

#include "GameMenu/UIs/EventRefresh.h"

class VehicleDatabase;

class VehicleItem : public engine::Component {
 public:
  engine::ui::Image* preview = nullptr;
  engine::ui::Label *levelText = nullptr, *describeText = nullptr, *priceUpgradeText = nullptr;
  engine::Ref<engine::GameObject> buttonUpgrade, buttonUpgradeMax, maxObj;
  const VehicleDatabase* database = nullptr;

  void Setup(const VehicleDatabase* vehicle);
  void Upgrade();
  void LevelUp();
  void UpgradeMax();
  void LevelUpMax();
  // The store product of a vehicle's top level.
  static std::string MaxLevelProduct(const VehicleDatabase& vehicle);

 protected:
  void OnStart() override;

 private:
  EventRefresh events_;
};
