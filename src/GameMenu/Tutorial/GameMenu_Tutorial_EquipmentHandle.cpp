/*
 * Walks the player through four taps that equip one item, named by its kind's database and its id.
 * SelectEquipment stores both on the component and starts the routine, whose handle lets a caller
 * await the end. The first three hints wait for a page, a sub-tab and a board, the last for the
 * item's own slot.
 */
#include "GameMenu/Tutorial/GameMenu_Tutorial_EquipmentHandle.h"

#include "GameMenu/Menu/Menu.h"
#include "GameMenu/Tabs/TabHeroes/EquipmentInventory.h"
#include "GameMenu/Tabs/TabHeroes/EquipmentInventoryItem.h"
#include "GameMenu/Tabs/TabHeroes/TabHeroMenu.h"
#include "Scripts/BoardUIs/Board_UIs.h"
#include "Scripts/Datas/Equipments/EquipmentDatabase.h"

engine::RoutineHandle GameMenu_Tutorial_EquipmentHandle::SelectEquipment(const EquipmentDatabase* database,
                                                                         std::string id) {
  // The item's id stays on the handle: the routine and its conditions read it there.
  database_ = database;
  // Both fields must be set before StartRoutine, since the routine takes no arguments and reads
  // them from here.
  id_ = std::move(id);
  return StartRoutine(IESelectEquipment());
}

engine::Routine GameMenu_Tutorial_EquipmentHandle::IESelectEquipment() {
  const EquipmentDatabase* database = database_;
  if (!database || !buttonHero.get() || !buttonTabEquipment.get() || !buttonSelectEquipment.get()) co_return;
  co_await HintButton(buttonHero.get(), [] { return Menu::Instance() && Menu::Instance()->IsOpenTab(1); });
  co_await HintButton(buttonTabEquipment.get(), [] {
    TabHeroMenu* sub = TabHeroMenu::Instance();
    return sub && sub->tabSelected() && sub->tabSelected() == sub->GetTab(1);
  });
  TabHeroMenu* sub = TabHeroMenu::Instance();
  engine::GameObject* page = sub ? sub->GetTab(1) : nullptr;
  auto* inventory = page ? page->GetComponentInChildren<EquipmentInventory>(true) : nullptr;
  // The id is looked up together with its kind, and an item without a row ends the walk here.
  EquipmentInventoryItem* row = inventory ? inventory->GetItem(database, id_) : nullptr;
  if (!row) co_return;
  co_await HintButton(row->gameObject(), [] {
    return Board_UIs::Instance() && Board_UIs::Instance()->IsBoardOpening("BoardEquipmentInfomation");
  });
  // A slotEquipped of -1 means the item is in no slot, so slot 0 already counts as equipped. The
  // property is fetched again at each check, as a value read before the tap would stay at -1.
  co_await HintButton(buttonSelectEquipment.get(),
                      AfterEvent(EventID::EquipmentChanged,
                                 [this] { return database_->GetEquipmentProperty(id_).slotEquipped != -1; }));
}
