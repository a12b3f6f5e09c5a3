#pragma once
// The heroes' skills with what they spawn: the skill blast, Brucy's bullets,
// Zane's rockets and their blast, Matrix's wall. Register them before the
// heroes' templates are built.
#include <engine/scene/GameObject.h>

#include "Scripts/Datas/HeroID.h"

namespace templates {

void RegisterHeroSkillTemplates();
// Adds the hero's own skill to a hero being built.
void AddHeroSkill(engine::GameObject& hero, HeroID heroID);

}  // namespace templates
