/*
 * Sets the game's time speed to 2 or 1 with the matching icon, on an object shown only when test
 * buttons are enabled.
 */
#include "GamePlay/UIs/ButtonSpeed.h"

#include <engine/scene/GameObject.h>

#include "Scripts/Datas/GameSettings.h"
#include "Scripts/Others/ImageUI.h"
#include "Scripts/Others/TimeGame.h"

void ButtonSpeed::OnStart() { gameObject()->SetActive(GameSettings::TestButton()); }

void ButtonSpeed::X2(bool value) {
  x2 = value;
  if (imageUI) imageUI->SetIndex(value ? 1 : 0);
  TimeGame::TimeSpeedGame(value ? 2.0f : 1.0f);
}
