#pragma once
// The cannon's finder: around the live hero, within the range the cannon sets
// every frame (7, or 10 while the hero's skill runs).
#include "GamePlay/Character/Hero/Weapon/Hero_FindTarget.h"

class Cannon_FindTarget : public Hero_FindTarget {};
