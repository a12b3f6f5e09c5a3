#pragma once
// The penetrating gun's finder: around the live hero, within the gun's range.
#include "GamePlay/Character/Hero/Weapon/Hero_FindTarget.h"

class Penetrating_FindTarget : public Hero_FindTarget {};
