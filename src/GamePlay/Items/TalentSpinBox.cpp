#include "GamePlay/Items/TalentSpinBox.h"

#include <engine/scene/GameObject.h>

#include "GamePlay/Boards/BoardTalentSpin.h"
#include "GamePlay/Managers/GamePlay_Controller.h"
#include "Scripts/BoardUIs/Board_UIs.h"

namespace {
constexpr const char* kBoardName = "BoardTalentSpin";
}  // namespace

void TalentSpinBox::TakeDamage(Damager&) { Pick(); }

void TalentSpinBox::Pick() {
  if (!gameObject()->activeInHierarchy()) return;
  // Opening a board pauses the stage, so a scene without the wheel keeps the
  // box standing rather than pausing with nothing to close.
  Board_UIs* boards = Board_UIs::Instance();
  if (!boards || !boards->GetBoard(kBoardName)) return;
  if (auto* controller = GamePlay_Controller::Instance()) {
    engine::GameObject* board = controller->OpenAndReturnBoard(kBoardName);
    if (auto* wheel = board ? board->GetComponent<BoardTalentSpin>() : nullptr) wheel->Setup();
  }
  gameObject()->SetActive(false);
}
