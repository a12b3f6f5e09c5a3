/*
 * Picks at most one tutorial walk when the menu starts and runs it through the handle components
 * on the same object. OnCreate finds the handles, OnStart chooses by stage, drones in use and
 * equipped items, and the chosen routine waits for boards and popups before it awaits its handle.
 * A handle that was not found is skipped.
 */
#include "GameMenu/Tutorial/GameMenu_Tutorial_Stage.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "GameMenu/Tutorial/GameMenu_Tutorial_DroneHandle.h"
#include "GameMenu/Tutorial/GameMenu_Tutorial_EquipmentHandle.h"
#include "GameMenu/Tutorial/GameMenu_Tutorial_HeroHandle.h"
#include "GameMenu/Tutorial/GameMenu_Tutorial_StageHandle.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/ResourcesData.h"

void GameMenu_Tutorial_Stage::OnCreate() {
  heroHandle = GetComponent<GameMenu_Tutorial_HeroHandle>();
  stageHandle = GetComponent<GameMenu_Tutorial_StageHandle>();
  droneHandle = GetComponent<GameMenu_Tutorial_DroneHandle>();
  equipmentHandle = GetComponent<GameMenu_Tutorial_EquipmentHandle>();
}

void GameMenu_Tutorial_Stage::OnStart() {
  const std::int32_t stage = GameDatas::StageCurrent();
  if (stage == 2 && !GameDatas::IsClearTutorial(TutorialID::menu_stage_2)) StartRoutine(IEStage2());
  // Stage 2 leaves here too, so its walk never shares a visit with the drone or equipment walk.
  if (stage < 3) return;
  const auto& drones = ResourcesData::GetDroneDatabases();
  // With an empty list none_of is true as well; IEDrone then finds nothing to choose and ends.
  if (std::none_of(drones.begin(), drones.end(), [](const auto& d) { return d->used(); })) {
    StartRoutine(IEDrone());
    return;
  }
  if (GameDatas::IsClearTutorial(TutorialID::select_equipment)) return;
  // One item in a slot, of whatever kind, is enough to leave without a walk; the mark is not saved
  // in that case.
  for (const auto& kind : ResourcesData::GetEquipmentDatabases())
    for (const std::string& id : kind->GetEquipments())
      if (kind->GetEquipmentProperty(id).slotEquipped != -1) return;
  StartRoutine(IEEquipment());
}

engine::Routine GameMenu_Tutorial_Stage::IEStage2() {
  co_await engine::Wait::Until(GameMenu_Tutorial_Base::NoBoardOpen);
  co_await engine::Wait::Until(GameMenu_Tutorial_Base::NoPopupOpen);
  if (heroHandle) co_await heroHandle->Upgrade();
  // The upgrade walk ends on a button of the hero board, so the waits are repeated before the map
  // is pointed at.
  co_await engine::Wait::Until(GameMenu_Tutorial_Base::NoBoardOpen);
  co_await engine::Wait::Until(GameMenu_Tutorial_Base::NoPopupOpen);
  // Once its buttons are found, PlayStage ends on a hint whose condition is never true, so a step
  // added after this one would not be reached while that hint stands.
  if (stageHandle) co_await stageHandle->PlayStage(2);
}

engine::Routine GameMenu_Tutorial_Stage::IEDrone() {
  co_await engine::Wait::Until(GameMenu_Tutorial_Base::NoBoardOpen);
  co_await engine::Wait::Until(GameMenu_Tutorial_Base::NoPopupOpen);
  // The choice is made after the waits, so it sees drones as they are once the boards and popups
  // are gone. The first unlocked one in list order wins.
  const DroneDatabase* chosen = nullptr;
  for (const auto& d : ResourcesData::GetDroneDatabases())
    if (d->unlocked() && !d->used()) {
      chosen = d.get();
      break;
    }
  if (!chosen || !droneHandle) co_return;
  co_await droneHandle->SelectDrone(chosen->droneID);
}

engine::Routine GameMenu_Tutorial_Stage::IEEquipment() {
  co_await engine::Wait::Until(GameMenu_Tutorial_Base::NoBoardOpen);
  co_await engine::Wait::Until(GameMenu_Tutorial_Base::NoPopupOpen);
  // Each id is kept with its kind, because the properties can only be asked of the database that
  // owns the id.
  std::vector<std::pair<const EquipmentDatabase*, std::string>> owned;
  for (const auto& kind : ResourcesData::GetEquipmentDatabases())
    for (const std::string& id : kind->GetEquipments()) owned.emplace_back(kind.get(), id);
  if (owned.empty() || !equipmentHandle) co_return;
  // The best rank first; of equal ranks the lowest kind.
  std::stable_sort(owned.begin(), owned.end(), [](const auto& a, const auto& b) {
    const std::int32_t ra = a.first->GetEquipmentProperty(a.second).rank;
    const std::int32_t rb = b.first->GetEquipmentProperty(b.second).rank;
    // Items of rank 3 kind 0, rank 5 kind 2 and rank 5 kind 1 come out as rank 5 kind 1, rank 5
    // kind 2, rank 3 kind 0. Equal rank and kind keep their list order, as the sort is stable.
    if (ra != rb) return ra > rb;
    return static_cast<int>(a.first->equipmentID) < static_cast<int>(b.first->equipmentID);
  });
  co_await equipmentHandle->SelectEquipment(owned.front().first, owned.front().second);
  // Saved only after the await, so the mark is not set while the walk is still running. OnStart
  // tests it before it looks for equipped items.
  GameDatas::ClearTutorial(TutorialID::select_equipment);
}
