#pragma once
// "BoardSaleItem": a bundle of support items as one store product. It stays
// open after a purchase and sells again.
#include <string>
#include <vector>

#include <engine/scene/Component.h>

#include "Scripts/BoardUIs/IBoard.h"

class SaleItemElement;

class BoardSaleItem : public engine::Component, public IBoard {
 public:
  std::string productID = "sale_item";
  std::vector<SaleItemElement*> elements;  // found among the descendants at creation

  void OnBegin() override {}
  void OnClose() override {}
  void Buy();

 protected:
  void OnCreate() override;
};
