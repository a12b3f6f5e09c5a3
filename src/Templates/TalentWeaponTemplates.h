#pragma once
// The talent weapons a hero carries, each off until its talent is picked (the
// ones every hero may be offered, and the hero's own), and what they place:
// "Bomb", "Drill", "Drill_Super", "BlackHole", "PointerLightning_Super",
// "Mines", "OilBottle", "Rocket", "Rocket_Super", "RocketPointer", and the
// effects "Effect_Earthquake" and "Effect_EnergyBlock". Register before the heroes
// are built.
#include <engine/scene/GameObject.h>

#include "Scripts/Datas/HeroID.h"

namespace templates {

void RegisterTalentWeaponTemplates();
// Adds the hero's talent weapons to a hero being built.
void AddTalentWeapons(engine::GameObject& hero, HeroID heroID);

}  // namespace templates
