/*
 * Centres the blast circle on the enemy's current position, without z.
 */
#include "GamePlay/Character/Enemy/EnemySkill/Enemy_Explosive_FindTarget.h"

#include <engine/scene/GameObject.h>

engine::Vector2 Enemy_Explosive_FindTarget::posCheck() const { return engine::Vector2(transform()->position()); }
