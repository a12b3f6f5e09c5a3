#pragma once
// The cube gun's finder: around the live hero, within the gun's range.
#include "GamePlay/Character/Hero/Weapon/Hero_FindTarget.h"

class Matrix_Attack_FindTarget : public Hero_FindTarget {};
