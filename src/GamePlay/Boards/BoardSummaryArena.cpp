#include "GamePlay/Boards/BoardSummaryArena.h"

#include <string>

#include "GamePlay/Boards/SummaryLines.h"
#include "Scripts/Loading/LoadingManager.h"
#include "Scripts/Others/GameExtension.h"

void BoardSummaryArena::Setup(const StageOnline::ArenaRun& data, bool posted) {
  SummaryLines::Line(timeText, "time_complete", GameExtension::Display(data.time));
  SummaryLines::Line(countKillText, "enemies_killed", std::to_string(data.countKilled));
  SummaryLines::Line(goldText, "gold_earned", std::to_string(data.goldEarned));
  SummaryLines::Posted(noticeText, posted);
}

// The menu opens its Arena board: the game mode still names the Arena.
void BoardSummaryArena::Continue() { LoadingManager::LoadScene("GameMenu"); }
