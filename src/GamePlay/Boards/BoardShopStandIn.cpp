/*
 * Closes this board by its object's name through the stage controller, when there is one.
 */
#include "GamePlay/Boards/BoardShopStandIn.h"

#include <engine/scene/GameObject.h>

#include "GamePlay/Managers/GamePlay_Controller.h"

void BoardShopStandIn::Close() {
  if (GamePlay_Controller* controller = GamePlay_Controller::Instance()) controller->CloseBoard(gameObject()->name());
}
