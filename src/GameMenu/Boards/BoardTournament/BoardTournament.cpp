/*
 * Looks for the view among the children when none is assigned, and closes the board under its own
 * object's name.
 */
#include "GameMenu/Boards/BoardTournament/BoardTournament.h"

#include "Scripts/BoardUIs/Board_UIs.h"
#include "Scripts/Datas/GameSetup.h"

void BoardTournament::OnCreate() {
  if (!tournament) tournament = gameObject()->GetComponentInChildren<NormalTournament>(true);
}

void BoardTournament::Clean() {
  GameSetup::gameMode = GameMode::none;
  if (Board_UIs* boards = Board_UIs::Instance()) boards->CloseBoard(gameObject()->name());
}
