#pragma once
// "BoardSaleEquipment": a bundle of six equipment items of random kinds in one
// of five rank patterns, drawn when the board first starts in a menu visit, as
// one store product. Bought, the items open in the premium chest; the board
// stays open and sells the same bundle again.
#include <string>
#include <vector>

#include <engine/scene/Component.h>

#include "GameMenu/Boards/BoardSale/SaleEquipmentStruct.h"
#include "Scripts/BoardUIs/IBoard.h"
#include "Scripts/Others/ElementStruct.h"

class BoardSaleEquipment : public engine::Component, public IBoard {
 public:
  ElementStruct elementStruct;  // icon rows (SaleEquipmentPreview)
  ElementStruct infoStruct;     // description rows (SaleEquipmentInfomationElement)
  std::vector<SaleEquipmentStruct> saleEquipmentStructs;
  std::string productID = "sale_equipment";

  // The five rank patterns, one drawn with equal chance.
  static const std::vector<std::vector<int>>& Patterns();
  // A bundle of the pattern, each item's kind drawn among the registry's kinds.
  static std::vector<SaleEquipmentStruct> Draw(const std::vector<int>& pattern);

  void OnBegin() override {}
  void OnClose() override {}
  void Setup();
  void Buy();
  // Adds the bundle's items and shows them in the premium chest.
  static void Claim(const std::vector<SaleEquipmentStruct>& bundle);

 protected:
  void OnStart() override;
};
