/*
 * Hooks the hero's own damage receiver at creation, so that its onHitted event vibrates the device
 * and, while a stage controller exists, calls the warning screen.
 */
#include "GamePlay/Character/Hero/Hero_Hitted.h"

#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Base_TakeDamage.h"
#include "GamePlay/Managers/GamePlay_Controller.h"
#include "Scripts/Others/Vibration.h"

void Hero_Hitted::OnCreate() {
  if (auto* receiver = GetComponent<Base_TakeDamage>()) receiver->onHitted.Add([this] { OnHitted(); });
}

void Hero_Hitted::OnHitted() {
  Vibration::Vibrate(100);
  if (GamePlay_Controller* c = GamePlay_Controller::Instance()) c->CallWarningScreen();
}
