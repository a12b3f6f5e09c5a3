/*
 * Switches its object off after a real-time delay, which each enable starts afresh.
 */
#include "GamePlay/UIs/WarningScreen.h"

#include <engine/scene/GameObject.h>

void WarningScreen::OnEnable() {
  StopAllRoutines();
  StartRoutine(Hide());
}

engine::Routine WarningScreen::Hide() {
  co_await engine::Wait::RealSeconds(time);
  gameObject()->SetActive(false);
}
