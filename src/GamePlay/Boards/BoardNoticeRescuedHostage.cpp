/*
 * Closes the notice by passing its own object's name to the stage controller, if one exists.
 */
#include "GamePlay/Boards/BoardNoticeRescuedHostage.h"

#include <engine/scene/GameObject.h>

#include "GamePlay/Managers/GamePlay_Controller.h"

void BoardNoticeRescuedHostage::Close() {
  if (GamePlay_Controller* controller = GamePlay_Controller::Instance()) controller->CloseBoard(gameObject()->name());
}
