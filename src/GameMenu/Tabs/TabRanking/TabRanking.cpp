/*
 * Sends both online doors through one stage test, which either opens the named board or pushes a
 * notice with the required stage.
 */
#include "GameMenu/Tabs/TabRanking/TabRanking.h"

#include <string>

#include "Scripts/BoardUIs/Board_UIs.h"
#include "Scripts/BoardUIs/Boards/GameNotice.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Others/StringFormat.h"

namespace {
// The test is inclusive: a door set to stage 10 opens for a player whose current stage is 10.
// Without a Board_UIs instance an unlocked door does nothing and pushes no notice.
void OpenFrom(std::int32_t stage, const char* board) {
  if (GameDatas::StageCurrent() >= stage) {
    if (Board_UIs* boards = Board_UIs::Instance()) boards->OpenBoard(board);
    return;
  }
  GameNotice::PushNotice(StringFormat::Format(language::LanguageManager::GetText("notice_requireUnlockArena"),
                                              {std::to_string(stage)}));
}
}  // namespace

void TabRanking::OpenArena() { OpenFrom(GameDatas::stageActivateArena, "BoardArena"); }
void TabRanking::OpenTournament() { OpenFrom(GameDatas::stageActivateTournament, "BoardTournament"); }
void TabRanking::OpenCommingSoon() { GameNotice::PushNoticeCommingSoon(); }
