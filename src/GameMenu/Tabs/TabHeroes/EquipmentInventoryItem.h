#pragma once
// One row of the equipment page: an owned item's icon, level and rank frame,
// with the equipped marker. Rows come from the scene's pool; a reused row
// keeps its subscription and redraws when its own item changes.
#include <string>

#include <engine/scene/Component.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Object.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/Label.h>

#include "GameMenu/UIs/EventRefresh.h"

class EquipmentDatabase;
class ImageUI;

class EquipmentInventoryItem : public engine::Component {
 public:
  engine::ui::Image* icon = nullptr;
  engine::ui::Label* levelText = nullptr;
  ImageUI* rankUI = nullptr;
  engine::Ref<engine::GameObject> selectedObj;

  const EquipmentDatabase* database() const { return database_; }
  const std::string& id() const { return id_; }
  void Setup(const EquipmentDatabase* database, const std::string& id);
  // Opens "BoardEquipmentInfomation" with the item.
  void Select();

 protected:
  void OnStart() override;

 private:
  const EquipmentDatabase* database_ = nullptr;
  std::string id_;
  EventRefresh events_;
};
