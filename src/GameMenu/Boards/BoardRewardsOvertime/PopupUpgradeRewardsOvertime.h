#pragma once
// "PopupUpgradeRewardsOvertime": the idle-reward cap now and after the next
// level, the next level for gems (level x 200 - 150) or the top level at once
// as a store product. At the top level it shows "Max" and hides the buttons.
#include <cstdint>
#include <string>

#include <engine/scene/Component.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Object.h>
#include <engine/ui/Label.h>

#include "GameMenu/UIs/EventRefresh.h"
#include "Scripts/BoardUIs/IPopup.h"

class PopupUpgradeRewardsOvertime : public engine::Component, public IPopup {
 public:
  engine::ui::Label *currentTimeText = nullptr, *nextTimeText = nullptr, *upgradeText = nullptr;
  engine::Ref<engine::GameObject> buttonsUpgrade, maxObj;
  std::string productMax = "rewards_overtime_max";

  static std::int32_t gemUpgrade();

  void InitPopup() override {}
  void Setup();
  void Upgrade();
  void UpgradeMax();

 protected:
  void OnStart() override;

 private:
  EventRefresh events_;
};
