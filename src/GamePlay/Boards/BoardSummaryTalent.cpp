/*
 * Shows the pause title with a row for each owned talent, and handles leaving or resuming. Setup
 * gives back the previous rows before it builds new ones, so itemObjs holds just those of the
 * latest showing.
 */
#include "GamePlay/Boards/BoardSummaryTalent.h"

#include <string>

#include "GamePlay/Boards/TalentSummaryElement.h"
#include "GamePlay/Managers/GamePlay_Controller.h"
#include "GamePlay/Managers/GamePlay_Data.h"
#include "Scripts/Datas/GameSetup.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Datas/Talents/TalentDatabase.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Loading/LoadingManager.h"
#include "Scripts/ObjectPooling/PoolingManager.h"
#include "Scripts/Others/StringFormat.h"
#include "Shares/Advertisment/WatchInterstitial.h"

void BoardSummaryTalent::Setup() {
  if (titleText) {
    if (GameSetup::gameMode == GameMode::normal)
      titleText->text(StringFormat::Format(
          "{0} {1} ({2})", {language::LanguageManager::GetText("stage"), std::to_string(GameSetup::stageSelected),
                            language::LanguageManager::GetText(ToString(GameSetup::gameLevel))}));
    else
      titleText->text(language::LanguageManager::GetText("pause"));
  }
  // Deactivation hands each row back to the pool.
  for (auto& row : itemObjs)
    if (engine::GameObject* o = row.get()) o->SetActive(false);
  // Done ahead of the check below, so no refs to returned rows stay behind even without a template
  // or parent.
  itemObjs.clear();
  if (!itemSource || !itemParent) return;
  for (TalentID id : GamePlay_Data::GetTalentOrder()) {
    const TalentDatabase* record = ResourcesData::GetTalentDatabase(id);
    engine::GameObject* row = PoolingManager::GetObjectPooled(itemSource, itemParent);
    if (!row) continue;
    // A reused row may keep an older place among its siblings; moving it last keeps the rows in
    // talent order.
    row->transform().SetAsLastSibling();
    // Recorded even if the element or record turns out missing, so that the next Setup returns
    // this row too.
    itemObjs.emplace_back(row);
    if (auto* element = row->GetComponent<TalentSummaryElement>(); element && record)
      element->Setup(record->icon, GamePlay_Data::GetLevelTalent(id));
  }
}

void BoardSummaryTalent::Quit() {
  // Runs ahead of the branch, so both ways out pass through it.
  WatchInterstitial::WatchAdsOnQuitGame();
  if (GameSetup::gameMode == GameMode::arena) {
    if (GamePlay_Controller* controller = GamePlay_Controller::Instance()) controller->EndGame(false);
    return;
  }
  LoadingManager::LoadScene("GameMenu");
}

void BoardSummaryTalent::Resume() {
  if (GamePlay_Controller* controller = GamePlay_Controller::Instance()) controller->CloseBoard(gameObject()->name());
}
