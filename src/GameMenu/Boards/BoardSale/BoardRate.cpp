/*
 * Opens the store link, closes the board by its object's name and postpones the next request,
 * without learning whether a rating followed.
 */
#include "GameMenu/Boards/BoardSale/BoardRate.h"

#include <engine/scene/GameObject.h>

#include "Scripts/BoardUIs/Board_UIs.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Others/Link.h"

void BoardRate::GoToStore() {
  Link::Open(Link::linkGame());
  if (Board_UIs* boards = Board_UIs::Instance()) boards->CloseBoard(gameObject()->name());
  GameDatas::SetTimePopBoard(BoardID::rate, DateTime::Now().AddDays(10));
}
