/*
 * Raises the base speed while the immunity's count is above zero: 10 becomes 17.
 */
#include "GamePlay/Character/Hero/Throne_Motor.h"

#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Hero/Throne_Immune.h"

void Throne_Motor::OnCreate() {
  Hero_Motor::OnCreate();
  immune = GetComponent<Throne_Immune>();
}

float Throne_Motor::Speed() const { return Hero_Motor::Speed() * (immune && immune->count > 0 ? 1.7f : 1.0f); }
