#pragma once
// The heroes' main guns: each hero's gun on its hero template (turret parts,
// muzzles, finders aimed at the enemies) and the shots they fire
// ("Bullet_Autobot", "Bullet_Throne", "Cube_Matrix", "Shell_Cannon",
// "Shell_CannonSkill", "Missile_Hero", "Bullet_Penetrating", "Laser_Brucy")
// with their hit effects. Call RegisterHeroWeaponTemplates before the heroes'
// templates are built.
#include <engine/scene/GameObject.h>

#include "Scripts/Datas/HeroID.h"

namespace templates {

void RegisterHeroWeaponTemplates();
// Adds the hero's main gun to a hero being built; `body` is the hero's
// turning body (the rest pose and the idle aim follow it).
void AddHeroWeapon(engine::GameObject& hero, engine::Transform& body, HeroID heroID);

}  // namespace templates
