/*
 * Both methods here store the health before raising onHpChanged, so listeners read current values.
 */
#include "GamePlay/Character/Base_Data.h"

#include <algorithm>

void Base_Data::hpCurrent(float value) {
  hp = std::min(value, maxHp);
  onHpChanged.Invoke(hp, maxHp);
}

void Base_Data::OnObjectInited() {
  maxHp = healthy;
  hp = healthy;
  onHpChanged.Invoke(healthy, healthy);
}
