/*
 * Passes a speech to a text runner and lets one button both finish the typing and close the board.
 */
#include "GamePlay/Boards/BoardCharacterTalking.h"

#include "GamePlay/Managers/GamePlay_Controller.h"
#include "Scripts/Others/TextRuner.h"

void BoardCharacterTalking::OnCreate() {
  if (!textRuner) textRuner = GetComponentInChildren<TextRuner>(true);
}

void BoardCharacterTalking::Setup(const std::string& describe) {
  if (textRuner) textRuner->SetText(describe, {});
}

void BoardCharacterTalking::Continue() {
  // The return keeps the tap that completes the text from also closing the board.
  if (textRuner && textRuner->activate) {
    textRuner->Ignore();
    return;
  }
  if (GamePlay_Controller* controller = GamePlay_Controller::Instance()) controller->CloseBoard(gameObject()->name());
}
