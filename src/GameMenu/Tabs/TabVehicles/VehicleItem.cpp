/*
 * Shows one vehicle and raises its level in two ways: Upgrade goes through UseGem to LevelUp, and
 * UpgradeMax through BuyProduct to LevelUpMax. Both only write the level to the database entry;
 * the redraw is left to the VehicleLevelChanged event, whose listener calls Setup with the same
 * entry.
 */
#include "GameMenu/Tabs/TabVehicles/VehicleItem.h"

#include <any>
#include <string>

#include <engine/math/Saturate.h>

#include "GameMenu/UIs/ShowObject.h"
#include "Scripts/Datas/Characters/VehicleDatabase.h"
#include "Scripts/Others/StringFormat.h"
#include "Scripts/Others/TextIcon.h"
#include "Scripts/Purchaser/GamePurchaser.h"

void VehicleItem::OnStart() {
  events_.ListenPayload({EventID::VehicleLevelChanged}, [this](const std::any& payload) {
    // The pointer form of any_cast gives null instead of throwing when the payload is not a
    // VehicleID, so such a post is ignored.
    const auto* id = std::any_cast<VehicleID>(&payload);
    if (database && id && *id == database->vehicleID) Setup(database);
  });
}

void VehicleItem::Setup(const VehicleDatabase* vehicle) {
  // Stored before the null test, so Setup(nullptr) detaches the row: its buttons then do nothing,
  // while the last picture and texts stay.
  database = vehicle;
  if (!vehicle) return;
  if (preview) preview->sprite(vehicle->largeImage);
  if (levelText) levelText->text(StringFormat::Format("Lvl. {0}", {std::to_string(vehicle->level())}));
  if (describeText) describeText->text(vehicle->describe());
  if (priceUpgradeText)
    priceUpgradeText->text(StringFormat::Format("{0} {1}", {TextIcon::gem, std::to_string(vehicle->priceUpgrade())}));
  const bool max = vehicle->isMaxLevel();
  ShowObject(buttonUpgrade, !max);
  ShowObject(buttonUpgradeMax, !max);
  ShowObject(maxObj, max);
}

void VehicleItem::Upgrade() {
  if (database) GamePurchaser::UseGem(database->priceUpgrade(), [this] { LevelUp(); });
}

void VehicleItem::LevelUp() {
  if (database) database->level(engine::SatAdd(database->level(), 1));
}

// The name is built from the vehicle's ID, so a change to the prefix or to ToString's text changes
// which product is asked for.
std::string VehicleItem::MaxLevelProduct(const VehicleDatabase& vehicle) {
  return "vehicle_max_" + ToString(vehicle.vehicleID);
}

void VehicleItem::UpgradeMax() {
  if (!database) return;
  engine::Ref<VehicleItem> self = this;
  GamePurchaser::BuyProduct(MaxLevelProduct(*database), [self] {
    if (VehicleItem* row = self.get()) row->LevelUpMax();
  });
}

void VehicleItem::LevelUpMax() {
  // Set outright rather than added to, so the result does not depend on the level before the
  // purchase.
  if (database) database->level(database->levelMax);
}
