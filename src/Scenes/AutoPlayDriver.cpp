/*
 * Watches the board stack each frame while a stage plays itself. An open result board ends the
 * run: the outcome goes to onResult and the app is asked to quit. Until then the driver only
 * clears away the two boards that wait for a player, the talent details and the revival.
 */
#include "Scenes/AutoPlayDriver.h"

#include <cstdio>

#include <engine/scene/Engine.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Boards/BoardReborn.h"
#include "GamePlay/Boards/BoardTalentDetail.h"
#include "Scripts/BoardUIs/Board_UIs.h"
#include "GamePlay/Managers/GamePlay_Controller.h"
#include "GamePlay/Managers/GamePlay_Data.h"
#include "GamePlay/UIs/ButtonAuto.h"
#include "Scripts/Datas/GameSetup.h"

// Reads the live run data, so it has to be called while the finished stage is still loaded. The
// only text put in is one of two fixed words, so nothing needs escaping.
std::string AutoPlayDriver::ResultLine(bool victory) {
  char line[256];
  std::snprintf(line, sizeof line,
                "{\"outcome\": \"%s\", \"stage\": %d, \"time\": %.1f, \"kills\": %d, \"level\": %d, \"gold\": %d}",
                victory ? "victory" : "defeat", GameSetup::stageSelected, GamePlay_Data::TimeGame().TotalSeconds(),
                GamePlay_Data::CountEnemiesKilled(), GamePlay_Data::Level(), GamePlay_Data::Gold());
  return line;
}

void AutoPlayDriver::OnStart() {
  // After the stage's own starts, which switch the test button off.
  for (ButtonAuto* button : engine::Engine::Current().FindObjectsOfType<ButtonAuto>(true)) button->Active(true);
  if (GamePlay_Controller* controller = GamePlay_Controller::Instance()) controller->autoControl = true;
}

void AutoPlayDriver::OnUpdate() {
  if (finished_) return;
  Board_UIs* boards = Board_UIs::Instance();
  if (!boards) return;
  const bool victory = boards->IsBoardOpening("BoardVictory");
  if (victory || boards->IsBoardOpening("BoardDefeat")) {
    // Set before the callback and the quit request, since further updates may follow a mere
    // request; without it the outcome could be reported twice.
    finished_ = true;
    if (onResult) onResult(ResultLine(victory));
    engine::Engine::Current().RequestQuit();
    return;
  }
  // The wheel spins by itself; the list of what it granted waits for a tap.
  if (boards->IsBoardOpening("BoardTalentDetail"))
    if (engine::GameObject* o = boards->GetBoard("BoardTalentDetail"))
      if (auto* detail = o->GetComponent<BoardTalentDetail>()) detail->Close();
  if (boards->IsBoardOpening("BoardReborn"))
    if (engine::GameObject* o = boards->GetBoard("BoardReborn"))
      if (auto* reborn = o->GetComponent<BoardReborn>()) {
        // The free button being switched on is taken as the sign that a free revival is on offer.
        engine::GameObject* free = reborn->buttonFree.get();
        if (free && free->activeSelf()) reborn->RebornFree();
        else reborn->CancelReborn();
      }
}
