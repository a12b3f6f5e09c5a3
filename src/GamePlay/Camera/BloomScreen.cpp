/*
 * Starts a LightScreen flash of `time` on every enable.
 */
#include "GamePlay/Camera/BloomScreen.h"

#include "GamePlay/Camera/LightScreen.h"

void BloomScreen::OnEnable() { LightScreen::Action(time); }
