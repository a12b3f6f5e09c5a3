/*
 * Grants one piece of equipment of a given kind and rank, and dresses the pooled gift icon to look
 * like it. Both paths look up the kind's record first and skip their equipment step when there is
 * none.
 */
#include "Scripts/Datas/Gifts/EquipmentGift.h"

#include "Scripts/Datas/ContentReader.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Others/EquipmentPreview.h"

#include <engine/scene/GameObject.h>

void EquipmentGift::ReadOwn(ContentReader& reader) {
  equipmentID = reader.Enum(kEquipmentIDNames, "equipmentID");
  if (reader.ok() && equipmentID == EquipmentID::none) reader.Error("field \"equipmentID\" is none");
  // A missing rank counts as 1, the lowest accepted.
  rank = reader.Int("rank", 1);
  if (rank < 1 || rank > 6) reader.Error("field \"rank\" is not from 1 to 6");
}

void EquipmentGift::Use() const {
  if (const EquipmentDatabase* record = ResourcesData::GetEquipmentDatabase(equipmentID))
    record->CreateEquipment(rank);
}

engine::GameObject* EquipmentGift::GetObject(engine::Transform* parent) const {
  engine::GameObject* icon = Gift::GetObject(parent);
  const EquipmentDatabase* record = ResourcesData::GetEquipmentDatabase(equipmentID);
  // The preview is looked up only with both an icon and a record; otherwise the plain base icon is
  // returned.
  if (auto* preview = icon && record ? icon->GetComponent<EquipmentPreview>() : nullptr)
    preview->Setup(*record, EquipmentProperty{rank, 1, -1});
  return icon;
}
