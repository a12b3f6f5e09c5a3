/*
 * Writes a finished run's time, rescues and gold as labelled lines, and loads the menu scene on
 * Continue.
 */
#include "GamePlay/Boards/BoardSummaryNormalTournament.h"

#include <string>

#include "GamePlay/Boards/SummaryLines.h"
#include "Scripts/Loading/LoadingManager.h"
#include "Scripts/Others/GameExtension.h"

// posted reaches only the notice; the three figures are written from data even when the upload
// failed.
void BoardSummaryNormalTournament::Setup(const StageOnline::TournamentRun& data, bool posted) {
  SummaryLines::Line(timeText, "time_complete", GameExtension::Display(data.time));
  SummaryLines::Line(countRescuedText, "hostages_rescued", std::to_string(data.countRescued));
  SummaryLines::Line(goldText, "gold_earned", std::to_string(data.goldEarned));
  SummaryLines::Posted(noticeText, posted);
}

// The menu opens its Tournament board: the game mode still names the Tournament.
void BoardSummaryNormalTournament::Continue() { LoadingManager::LoadScene("GameMenu"); }
