/*
 * Takes a wall from the pool at the hero's position and passes it the skill's time; the wall then
 * runs its own course.
 */
#include "GamePlay/Character/Hero/Skills/Matrix_Skill.h"

#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Hero/Skills/MatrixWall.h"
#include "Scripts/Datas/Characters/MatrixData.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

float Matrix_Skill::timeAction() const { return TimeOf<MatrixData>(); }

void Matrix_Skill::Action() {
  Hero_Skill::Action();
  engine::GameObject* o = wallSource ? PoolingManager::GetObjectPooled(wallSource, transform()->position()) : nullptr;
  // Without a source or a MatrixWall on the object, nothing is started.
  if (auto* wall = o ? o->GetComponent<MatrixWall>() : nullptr) wall->Action(timeAction());
}
