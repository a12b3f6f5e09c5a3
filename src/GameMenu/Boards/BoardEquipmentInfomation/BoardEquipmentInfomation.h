#pragma once
// "BoardEquipmentInfomation": one owned item's icon, name, level, rank and
// bonuses (with the next level's gain), its level upgrade (gems, up to rank x
// 5), and the equip and remove buttons. Equipping takes the first free slot of
// the slot row, of any kind; nothing but the upgrade costs anything.
#include <string>

#include <engine/scene/Component.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Object.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/Label.h>

#include "GameMenu/UIs/EventRefresh.h"
#include "Scripts/BoardUIs/IBoard.h"

class EquipmentDatabase;
class EquipmentSlotPreview;
class ImageUI;

class BoardEquipmentInfomation : public engine::Component, public IBoard {
 public:
  engine::ui::Image* icon = nullptr;
  engine::ui::Label *nameText = nullptr, *levelText = nullptr, *describeText = nullptr, *priceUpgradeText = nullptr;
  ImageUI* rankUI = nullptr;
  engine::Ref<engine::GameObject> buttonSelect, buttonRemove, buttonUpgrade, maxObj;
  const EquipmentDatabase* database = nullptr;
  std::string id;

  // Opens the board on the scene's stack with the item.
  static void Open(const EquipmentDatabase* database, const std::string& id);
  EquipmentSlotPreview* equipmentPreview() const;
  void Setup(const EquipmentDatabase* kind, const std::string& itemId);
  void SetDescribe(bool showNext);
  // Equips the item in the first free slot and closes; all slots taken: the full-slot notice.
  void Select();
  void Remove();
  void Upgrade();
  void NoticeMaxLevel();

  void OnBegin() override {}
  void OnClose() override {}

 protected:
  void OnStart() override;

 private:
  EventRefresh events_;
};
