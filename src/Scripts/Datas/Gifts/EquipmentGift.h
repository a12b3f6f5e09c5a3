#pragma once
#include "Scripts/Datas/EquipmentID.h"
#include "Scripts/Datas/Gifts/Gift.h"

// Adds one new item of its kind and rank at level 1, whatever `count` says.
class EquipmentGift : public Gift {
 public:
  EquipmentID equipmentID = EquipmentID::none;
  std::int32_t rank = 1;

  std::unique_ptr<Gift> Clone() const override { return std::make_unique<EquipmentGift>(*this); }
  void Use() const override;
  // The base icon, drawn as the new item: the kind's icon, "Lv. 1" and the rank frame.
  engine::GameObject* GetObject(engine::Transform* parent) const override;

 protected:
  void ReadOwn(ContentReader& reader) override;
};
