#include "GamePlay/Character/Enemy/Enemy_Affect.h"

#include <engine/anim/Animator.h>
#include <engine/physics/Rigidbody2D.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Base_Data.h"
#include "Scripts/Others/FreezeMaterial.h"

void Enemy_Affect::OnCreate() {
  gameObject()->GetComponentsInChildren(freezeMaterials, true);
  rig = GetComponent<engine::Rigidbody2D>();
  data = GetComponent<Base_Data>();
  if (!anim) anim = gameObject()->GetComponentInChildren<engine::Animator>(true);
}

void Enemy_Affect::Freeze(float time) {
  if (!data || !data->isLife() || !canFreeze) return;
  ++countFreeze;
  Apply();
  Invoke("EndFreeze", time, [this] { EndFreeze(); });
}

void Enemy_Affect::EndFreeze() {
  --countFreeze;
  Apply();
}

void Enemy_Affect::Apply() {
  const bool frozen = countFreeze > 0;
  for (FreezeMaterial* m : freezeMaterials) m->Activate(frozen);
  if (rig) rig->isKinematic(frozen);
  if (anim) anim->speed(frozen ? 0.0f : 1.0f);
}

void Enemy_Affect::OnDisable() {
  if (countFreeze <= 0) return;
  CancelInvoke();
  countFreeze = 0;
  Apply();
}
