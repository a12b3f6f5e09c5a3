/*
 * Walks the player through four taps that put one drone in use. SelectDrone only starts the
 * routine and returns its handle, so a caller can await the whole walk. Each HintButton is awaited
 * in turn with a condition that tells when its step is done: first the page, sub-tab or board it
 * leads to, and at the end the drone's own state.
 */
#include "GameMenu/Tutorial/GameMenu_Tutorial_DroneHandle.h"

#include "GameMenu/Menu/Menu.h"
#include "GameMenu/Tabs/TabHeroes/DroneInventory.h"
#include "GameMenu/Tabs/TabHeroes/DroneInventoryItem.h"
#include "GameMenu/Tabs/TabHeroes/TabHeroMenu.h"
#include "Scripts/BoardUIs/Board_UIs.h"
#include "Scripts/Datas/Characters/DroneDatabase.h"
#include "Scripts/Datas/ResourcesData.h"

namespace {
bool SubTabShown(int index) {
  TabHeroMenu* sub = TabHeroMenu::Instance();
  // A selected tab is required first, because two null pointers would otherwise compare equal and
  // count as shown.
  return sub && sub->tabSelected() && sub->tabSelected() == sub->GetTab(index);
}
}  // namespace

engine::RoutineHandle GameMenu_Tutorial_DroneHandle::SelectDrone(DroneID droneID) {
  return StartRoutine(IESelectDrone(droneID));
}

engine::Routine GameMenu_Tutorial_DroneHandle::IESelectDrone(DroneID droneID) {
  const DroneDatabase* drone = ResourcesData::GetDroneDatabase(droneID);
  if (!drone || drone->used()) co_return;
  // The three fixed buttons are checked before the first hint, so a missing one ends the walk
  // before it has begun.
  if (!buttonHero.get() || !buttonTabDrone.get() || !buttonSelectDrone.get()) co_return;
  co_await HintButton(buttonHero.get(), [] { return Menu::Instance() && Menu::Instance()->IsOpenTab(1); });
  co_await HintButton(buttonTabDrone.get(), [] { return SubTabShown(2); });
  // The row exists once the drones' sub-page has laid out its list.
  TabHeroMenu* sub = TabHeroMenu::Instance();
  engine::GameObject* page = sub ? sub->GetTab(2) : nullptr;
  auto* inventory = page ? page->GetComponentInChildren<DroneInventory>(true) : nullptr;
  DroneInventoryItem* row = inventory ? inventory->GetItem(droneID) : nullptr;
  if (!row) co_return;
  co_await HintButton(row->gameObject(),
                      [] { return Board_UIs::Instance() && Board_UIs::Instance()->IsBoardOpening("BoardDroneInfomation"); });
  // The lambda keeps the pointer, not a copy of the state, so used() is read afresh at each check.
  co_await HintButton(buttonSelectDrone.get(), AfterEvent(EventID::DroneUsedChanged, [drone] { return drone->used(); }));
}
