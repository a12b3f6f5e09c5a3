#pragma once
// The hero's knock-down and revival parts: the explosion and the wreck it
// leaves ("Explosive_Hero", "Wreck_Hero") and the revival blast on the hero.
#include <engine/scene/GameObject.h>

namespace templates {

void RegisterHeroDeathTemplates();
// Adds Hero_Destroyed and Hero_Reborn (with its blast) to a hero being built.
void AddHeroDeath(engine::GameObject& hero);

}  // namespace templates
