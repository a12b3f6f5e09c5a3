/*
 * Shows one owned item, named by its kind (`database`) and its id, and equips, removes or upgrades
 * it. Open brings the board up and hands it the item through Setup, which the other methods need
 * first, as they do nothing without a kind. Changes are written through the kind, and an
 * EquipmentChanged event for this very item redraws the board.
 */
#include "GameMenu/Boards/BoardEquipmentInfomation/BoardEquipmentInfomation.h"

#include <any>

#include "GameMenu/Tabs/TabHeroes/EquipmentSlotPreview.h"
#include "GameMenu/UIs/ShowObject.h"
#include "Scripts/BoardUIs/Board_UIs.h"
#include "Scripts/BoardUIs/Boards/GameNotice.h"
#include "Scripts/Datas/Equipments/EquipmentDatabase.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Others/ImageUI.h"
#include "Scripts/Others/StringFormat.h"
#include "Scripts/Others/TextIcon.h"
#include "Scripts/Purchaser/GamePurchaser.h"

void BoardEquipmentInfomation::Open(const EquipmentDatabase* database, const std::string& id) {
  Board_UIs* boards = Board_UIs::Instance();
  // Without a Board_UIs instance, or when no board comes back, nothing is shown and the call ends
  // quietly.
  engine::GameObject* board = boards ? boards->OpenAndReturnBoard("BoardEquipmentInfomation") : nullptr;
  if (auto* info = board ? board->GetComponent<BoardEquipmentInfomation>() : nullptr) info->Setup(database, id);
}

EquipmentSlotPreview* BoardEquipmentInfomation::equipmentPreview() const { return EquipmentSlotPreview::Instance(); }

void BoardEquipmentInfomation::OnStart() {
  events_.ListenPayload({EventID::EquipmentChanged}, [this](const std::any& payload) {
    const auto* key = std::any_cast<EquipmentKey>(&payload);
    // The payload names the changed item by kind id and item id; both must match, so changes to
    // other items cause no redraw.
    if (database && key && key->first == database->equipmentID && key->second == id) Setup(database, id);
  });
}

void BoardEquipmentInfomation::Setup(const EquipmentDatabase* kind, const std::string& itemId) {
  database = kind;
  // The listener passes the member `id` itself here; assigning a string to itself leaves it
  // unchanged.
  id = itemId;
  if (!kind) return;
  const EquipmentProperty property = kind->GetEquipmentProperty(itemId);
  // The top level depends on the rank, so an item at its maximum can be upgraded again once its
  // rank has risen.
  const bool atMax = property.level >= EquipmentDatabase::GetLevelMax(property.rank);
  if (icon) {
    icon->sprite(kind->icon);
    icon->SetNativeSize();
  }
  if (nameText) nameText->text(kind->equipmentName);
  if (levelText) levelText->text(StringFormat::Format("Lv. {0}<size=120%><color=yellow>", {std::to_string(property.level)}));
  // Ranks count from 1 and the images from 0.
  if (rankUI) rankUI->SetIndex(property.rank - 1);
  // The price is that of the level to reach: an item at level 4 shows the price for level 5.
  if (priceUpgradeText)
    priceUpgradeText->text(StringFormat::Format(
        "{0} {1}", {TextIcon::gem, std::to_string(EquipmentDatabase::GetpriceUpgrade(property.level + 1))}));
  SetDescribe(true);
  // A slotEquipped of -1 means not equipped, so exactly one of the two buttons shows.
  ShowObject(buttonSelect, property.slotEquipped == -1);
  ShowObject(buttonRemove, property.slotEquipped != -1);
  ShowObject(buttonUpgrade, !atMax);
  ShowObject(maxObj, atMax);
}

void BoardEquipmentInfomation::SetDescribe(bool showNext) {
  if (database && describeText) describeText->text(database->GetDescribes(database->GetEquipmentProperty(id), showNext));
}

void BoardEquipmentInfomation::Select() {
  if (!database) return;
  EquipmentSlotPreview* slots = equipmentPreview();
  // A missing slot row counts as full and ends in the same notice.
  const int slot = slots ? slots->FindSlot() : -1;
  if (slot == -1) {
    GameNotice::PushNotice(language::LanguageManager::GetText("notice_equipment_full_slot"));
    return;
  }
  database->UseEquipment(id, slot);
  if (Board_UIs* boards = Board_UIs::Instance()) boards->CloseBoard(gameObject()->name());
}

void BoardEquipmentInfomation::Remove() {
  // Slot -1 takes the item off; unlike Select, this leaves the board open.
  if (database) database->UseEquipment(id, -1);
}

void BoardEquipmentInfomation::Upgrade() {
  if (!database) return;
  // Kind and id are copied so that the callback needs nothing from the board and upgrades the item
  // that was priced, even if the board shows another one by then.
  const EquipmentDatabase* kind = database;
  const std::string item = id;
  const int level = kind->GetEquipmentProperty(item).level;
  // Asks for the price of the next level, the same one Setup displays.
  GamePurchaser::UseGem(EquipmentDatabase::GetpriceUpgrade(engine::SatAdd(level, 1)),
                        [kind, item] { kind->UpgradeLevelEquipment(item); });
}

void BoardEquipmentInfomation::NoticeMaxLevel() {
  GameNotice::PushNotice(language::LanguageManager::GetText("notice_equipment_max_level"));
}
