/*
 * Shows the saved gold, at the start and again after each GoldChanged.
 */
#include "GameMenu/UIs/Gold.h"

#include <string>

#include "Scripts/Datas/GameDatas.h"

void Gold::OnStart() {
  Setup();
  events_.Listen({EventID::GoldChanged}, [this] { Setup(); });
}

void Gold::Setup() {
  if (text) text->text(std::to_string(GameDatas::Gold()));
}
