#pragma once
// One beam of the laser vortex: the shared beam without a hit effect, hurting
// each target of its layers once per entry.
#include "GamePlay/Weapons/Laser.h"

class LaserVortex : public Laser {};
