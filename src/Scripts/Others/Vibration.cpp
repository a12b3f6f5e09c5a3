/*
 * Asks for the setting at each call, so a change applies from the next vibration on.
 */
#include "Scripts/Others/Vibration.h"

#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Others/ServiceManager.h"

void Vibration::Vibrate(int milliseconds) {
  if (!GameDatas::IsVibration()) return;
  ServiceManager::Device().Vibrate(milliseconds);
}
