/*
 * Lists won talents through a routine that adds one pooled row per step, starting over on each
 * Setup.
 */
#include "GamePlay/Boards/BoardTalentDetail.h"

#include "GamePlay/Boards/TalentDetailItem.h"
#include "GamePlay/Managers/GamePlay_Controller.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Datas/Talents/TalentDatabase.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

void BoardTalentDetail::Setup(const std::vector<TalentLevel>& talents) {
  // An earlier listing still under way would go on adding its rows to the same itemObjs.
  StopAllRoutines();
  StartRoutine(IEAction(talents));
}

// The list is taken by value because the routine outlives the call that started it; a reference
// could dangle or change between waits.
engine::Routine BoardTalentDetail::IEAction(std::vector<TalentLevel> talents) {
  // Deactivation hands each row back to the pool.
  for (auto& row : itemObjs)
    if (engine::GameObject* o = row.get()) o->SetActive(false);
  itemObjs.clear();
  for (const TalentLevel& won : talents) {
    const TalentDatabase* record = ResourcesData::GetTalentDatabase(won.talentID);
    engine::GameObject* row = itemSource && itemParent ? PoolingManager::GetObjectPooled(itemSource, itemParent) : nullptr;
    if (row) {
      row->transform().SetAsLastSibling();  // rows in win order, whatever the pool hands back
      itemObjs.emplace_back(row);
      if (auto* item = row->GetComponent<TalentDetailItem>(); item && record) item->Setup(*record, won.level);
    }
    co_await engine::Wait::RealSeconds(0.3f);
  }
}

void BoardTalentDetail::Close() {
  if (GamePlay_Controller* controller = GamePlay_Controller::Instance()) controller->CloseBoard(gameObject()->name());
}
