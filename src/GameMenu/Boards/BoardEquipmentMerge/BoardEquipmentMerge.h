#pragma once
// The merge board: two items of one kind and rank (a main and a material)
// become one item of the next rank, free. The main item keeps its id and its
// slot and takes the higher of the two levels; the material is deleted. "Merge
// All" merges everything that can be merged, kind by kind. The board keeps no
// saved state of its own.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <engine/scene/Component.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Object.h>

#include "GameMenu/UIs/EventRefresh.h"
#include "Scripts/BoardUIs/IBoard.h"
#include "Scripts/Datas/Equipments/EquipmentProperty.h"
#include "Scripts/Others/ElementStruct.h"

class EquipmentDatabase;
class EquipmentMergePreview;
class PopupEquipmentInfo;
class PopupMerge;

// The payload of EquipmentMergeChanged: the main and material slots.
using EquipmentMergeSlots = std::pair<EquipmentMergePreview*, EquipmentMergePreview*>;

class BoardEquipmentMerge : public engine::Component, public IBoard {
 public:
  // An ordered map of one kind's items: list order, each id with its property.
  using MergeMap = std::vector<std::pair<std::string, EquipmentProperty>>;

  ElementStruct equipmentItemStruct;
  EquipmentMergePreview *main = nullptr, *material = nullptr, *result = nullptr;
  engine::Ref<engine::GameObject> buttonMerge, buttonMergeAll, boardInfo;
  PopupMerge* popupMerge = nullptr;

  void OnBegin() override { Clean(); }
  void OnClose() override {}

  void Clean();
  void GenerateEquipmentList();
  void AddMaterial(const EquipmentDatabase* database, const std::string& id);
  void Remove(EquipmentMergePreview* slot);
  void UpdateState();
  void Merge();
  void MergeAll();
  // Merges the map in place: the first entry of rank 5 or less that has a
  // partner of its rank takes rank + 1 and the higher level, the partner goes,
  // and the search starts again, until nothing pairs.
  static void MergeList(MergeMap& map);

 protected:
  void OnStart() override;

 private:
  EventRefresh events_;
};
