#pragma once
// One equip slot of the equipment page; its slot number is its place among
// its siblings, from 0. It shows the item equipped there, or nothing.
#include <string>

#include <engine/scene/Component.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Object.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/Label.h>

class EquipmentDatabase;
class ImageUI;

class EquipmentSlotItem : public engine::Component {
 public:
  engine::Ref<engine::GameObject> activeObj;
  engine::ui::Image* icon = nullptr;
  engine::ui::Label* levelText = nullptr;
  ImageUI* rankUI = nullptr;

  int slot() const { return transform()->GetSiblingIndex(); }
  bool busy() const { return database_ != nullptr; }
  const EquipmentDatabase* database() const { return database_; }
  const std::string& id() const { return id_; }
  // Null empties the slot.
  void Setup(const EquipmentDatabase* database, const std::string& id);
  // Opens the item's board; an empty slot does nothing.
  void Select();

 private:
  const EquipmentDatabase* database_ = nullptr;
  std::string id_;
};
