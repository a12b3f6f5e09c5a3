#pragma once
// One of the merge board's three slots (main, material, result). A slot holds
// an item (kind and id) and the property it shows: the saved one for main and
// material, the computed result for the result slot. Tapping a slot empties it.
#include <string>

#include <engine/scene/Component.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Object.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/Label.h>

#include "GameMenu/UIs/EventRefresh.h"
#include "Scripts/Datas/Equipments/EquipmentProperty.h"

class BoardEquipmentMerge;
class EquipmentDatabase;
class ImageUI;

class EquipmentMergePreview : public engine::Component {
 public:
  engine::ui::Image* icon = nullptr;
  engine::ui::Label* levelText = nullptr;
  ImageUI* rankUI = nullptr;
  engine::Ref<engine::GameObject> activeObj;

  const EquipmentDatabase* database() const { return database_; }
  const std::string& id() const { return id_; }
  bool busy() const { return database_ != nullptr; }
  BoardEquipmentMerge* board() const { return board_.get(); }
  EquipmentProperty GetProperty() const { return property_; }

  // Null empties the slot; otherwise it shows the item's saved property.
  void Setup(const EquipmentDatabase* database, const std::string& id);
  void Setup(const EquipmentMergePreview& other) { Setup(other.database_, other.id_); }
  // Shows a property (the result's) for the item the slot holds.
  void Setup(EquipmentProperty property);
  bool IsMatch(const EquipmentDatabase* database, const std::string& id) const;
  // The same kind, and the item's saved rank equals the slot's.
  bool CanMerge(const EquipmentDatabase* database, const std::string& id) const;
  void Select();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  const EquipmentDatabase* database_ = nullptr;
  std::string id_;
  EquipmentProperty property_;
  engine::Ref<BoardEquipmentMerge> board_;
  EventRefresh events_;
};
