/*
 * Switches auto-play through Active(bool), which keeps the flag, the icon and the controller's
 * autoControl in step. OnStart forces it off, and while it is on OnUpdate watches for a push
 * longer than 0.6.
 */
#include "GamePlay/UIs/ButtonAuto.h"

#include <engine/scene/GameObject.h>

#include "GamePlay/Joystick/Joystick.h"
#include "GamePlay/Managers/GamePlay_Controller.h"
#include "Scripts/Datas/GameSettings.h"
#include "Scripts/Others/ImageUI.h"

void ButtonAuto::OnStart() {
  gameObject()->SetActive(GameSettings::TestButton());
  Active(false);
}

void ButtonAuto::Active(bool value) {
  active = value;
  if (imageUI) imageUI->SetIndex(value ? 1 : 0);
  if (GamePlay_Controller* controller = GamePlay_Controller::Instance()) controller->autoControl = value;
}

void ButtonAuto::OnUpdate() {
  if (!active) return;
  Joystick* stick = Joystick::Instance();
  if (stick && stick->directionReal().magnitude() > 0.6f) Active(false);
}
