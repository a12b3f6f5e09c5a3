/*
 * Shows one drone and carries out its upgrade, unlock and selection. Setup remembers the drone and
 * fills whichever widgets are assigned; the actions work on that remembered drone and change its
 * data, not the widgets. The drone events listened to in OnStart then run Setup again with the
 * same drone.
 */
#include "GameMenu/Boards/BoardDroneInfomation/BoardDroneInfomation.h"

#include <string>

#include "GameMenu/UIs/ShowObject.h"
#include "Scripts/Datas/Characters/DroneDatabase.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Others/GameExtension.h"
#include "Scripts/Others/StringFormat.h"
#include "Scripts/Others/TextIcon.h"
#include "Scripts/Purchaser/GamePurchaser.h"

void BoardDroneInfomation::OnStart() {
  events_.Listen({EventID::DroneUnlocked, EventID::DroneLevelChanged, EventID::DroneUsedChanged},
                 [this] { OnChanged(); });
}

void BoardDroneInfomation::Setup(const DroneDatabase* drone) {
  database = drone;
  // Without a drone the widgets keep their last content, and the actions below do nothing because
  // `database` is null.
  if (!drone) return;
  if (preview) {
    preview->sprite(drone->icon);
    preview->SetNativeSize();
  }
  const std::string level = std::to_string(drone->level());
  if (nameText) nameText->text(drone->droneName);
  if (levelText) levelText->text(level);
  if (levelFadeText) levelFadeText->text(level);
  if (iconSkill) iconSkill->sprite(drone->iconSkill);
  if (skillNameText) skillNameText->text(drone->nameSkill());
  if (skillDescribeText) skillDescribeText->text(drone->describeSkill());
  if (priceUpgradeText)
    priceUpgradeText->text(StringFormat::Format("{0} {1}", {TextIcon::gold, std::to_string(drone->priceUpgrade())}));
  if (priceUnlockText)
    priceUnlockText->text(StringFormat::Format("{0} {1}", {TextIcon::gem, std::to_string(drone->priceUnlock.value())}));
  // When the drone gives no stats, the damage label keeps its earlier text.
  if (damageText)
    if (auto stats = drone->GetData()) damageText->text(GameExtension::ToText(stats->damage));
  // A locked drone shows just the two unlock buttons. An unlocked one shows either the upgrade
  // button or the maximum mark, and either the select button or the selected mark.
  const bool unlocked = drone->unlocked();
  ShowObject(buttonUpgrade, unlocked && !drone->isMaxLevel());
  ShowObject(maximumObj, unlocked && drone->isMaxLevel());
  ShowObject(buttonSelect, unlocked && !drone->used());
  ShowObject(selectedObj, unlocked && drone->used());
  ShowObject(buttonUnlockByCrystal, !unlocked);
  ShowObject(buttonUnlockByInApp, !unlocked);
}

void BoardDroneInfomation::Upgrade() {
  // The callback keeps this drone, so the level goes to the one whose price was asked even if
  // `database` has changed by then.
  const DroneDatabase* drone = database;
  if (!drone) return;
  GamePurchaser::UseGold(drone->priceUpgrade(), [this, drone] {
    drone->level(engine::SatAdd(drone->level(), 1));
    if (levelAnim) levelAnim->Play("clip", 0, 0.0f);
  });
}

void BoardDroneInfomation::UnlockByCrystal() {
  if (database) GamePurchaser::UseGem(database->priceUnlock.value(), [this] { Unlock(); });
}

void BoardDroneInfomation::UnlockByInApp() {
  if (!database) return;
  // A store purchase can answer long after the tap, when the board may be gone; the Ref lets the
  // callback find that out instead of using a dangling `this`.
  engine::Ref<BoardDroneInfomation> self = this;
  GamePurchaser::BuyProduct(database->productID, [self] {
    if (BoardDroneInfomation* board = self.get()) board->Unlock();
  });
}

void BoardDroneInfomation::Unlock() {
  if (database) database->Unlock();
}

void BoardDroneInfomation::Select() {
  // Saves the id of the choice alone; the buttons follow with the redraw on DroneUsedChanged.
  if (database) GameDatas::droneSelected(database->droneID);
}
