#pragma once
// The chain saw's finder: around the live hero, within the saw's reach.
#include "GamePlay/Character/Hero/Weapon/Hero_FindTarget.h"

class ChainSaw_FindTarget : public Hero_FindTarget {};
