/*
 * Draws a random bundle, shows it and sells it. OnStart picks a pattern and Draw gives each of its
 * ranks a kind; Setup then builds an icon row and a description row per item. Buy hands a copy of
 * the bundle to the store callback, where Claim creates the items and passes them to the popup.
 */
#include "GameMenu/Boards/BoardSale/BoardSaleEquipment.h"

#include <engine/core/Random.h>

#include "GameMenu/Boards/BoardSale/SaleEquipmentInfomationElement.h"
#include "GameMenu/Boards/BoardSale/SaleEquipmentPreview.h"
#include "GameMenu/Boards/PopupChest/PopupChestEquipment.h"
#include "Scripts/BoardUIs/Popup_UIs.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Purchaser/GamePurchaser.h"

// Each number is the rank of one item, so {5, 3, 2, 2, 2, 1} gives one item of rank 5, one of rank
// 3, three of rank 2 and one of rank 1.
const std::vector<std::vector<int>>& BoardSaleEquipment::Patterns() {
  static const std::vector<std::vector<int>> patterns = {
      {5, 3, 2, 2, 2, 1}, {5, 3, 3, 2, 2, 1}, {4, 4, 4, 3, 3, 2}, {4, 4, 4, 3, 3, 1}, {5, 2, 2, 2, 2, 2}};
  return patterns;
}

std::vector<SaleEquipmentStruct> BoardSaleEquipment::Draw(const std::vector<int>& pattern) {
  std::vector<SaleEquipmentStruct> bundle;
  const auto& kinds = ResourcesData::GetEquipmentDatabases();
  // With no kinds there is no index to draw, so the bundle stays empty.
  if (kinds.empty()) return bundle;
  for (int rank : pattern) {
    // Each draw is independent, so a kind can appear more than once in a bundle.
    const auto& kind = kinds[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(kinds.size())))];
    bundle.push_back({kind->equipmentID, rank, 1});
  }
  return bundle;
}

void BoardSaleEquipment::OnStart() {
  const auto& patterns = Patterns();
  saleEquipmentStructs = Draw(patterns[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(patterns.size())))]);
  Setup();
}

void BoardSaleEquipment::Setup() {
  // The old rows go first; otherwise a second Setup would add to them.
  elementStruct.Clear();
  infoStruct.Clear();
  for (const SaleEquipmentStruct& item : saleEquipmentStructs) {
    const EquipmentDatabase* kind = ResourcesData::GetEquipmentDatabase(item.equipmentID);
    // Claim skips an unknown kind in the same way, so an item without a row is not granted either.
    if (!kind) continue;
    const EquipmentProperty property{item.rank, 1, -1};
    if (engine::GameObject* row = elementStruct.GenerateObject())
      if (auto* preview = row->GetComponent<SaleEquipmentPreview>()) preview->Setup(*kind, property, item.count);
    if (engine::GameObject* row = infoStruct.GenerateObject())
      if (auto* info = row->GetComponent<SaleEquipmentInfomationElement>()) info->Setup(*kind, property);
  }
}

void BoardSaleEquipment::Buy() {
  // The callback owns this copy, so it grants the bundle as bought and does not touch the board.
  const std::vector<SaleEquipmentStruct> bundle = saleEquipmentStructs;
  GamePurchaser::BuyProduct(productID, [bundle] { Claim(bundle); });
}

void BoardSaleEquipment::Claim(const std::vector<SaleEquipmentStruct>& bundle) {
  std::vector<PopupChestEquipment::Item> items;
  for (const SaleEquipmentStruct& item : bundle) {
    const EquipmentDatabase* kind = ResourcesData::GetEquipmentDatabase(item.equipmentID);
    if (!kind) continue;
    for (int n = 0; n < item.count; ++n) {
      // The item is created before the popup opens, so the grant does not depend on the popup
      // being available.
      const std::string id = kind->CreateEquipment(item.rank);
      items.emplace_back(kind, kind->GetEquipmentProperty(id));
    }
  }
  if (auto* popup = Popup_UIs::OpenPopup<PopupChestEquipment>("PopupChestEquipment")) popup->Setup(std::move(items), true);
}
