#include "GamePlay/Character/Enemy/Enemy_Affect.h"

#include <engine/anim/Animator.h>
#include <engine/physics/Rigidbody2D.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Base_Data.h"
#include "GamePlay/Character/CharacterPointerMovement.h"
#include "Scripts/Others/FreezeMaterial.h"

void Enemy_Affect::OnCreate() {
  gameObject()->GetComponentsInChildren(freezeMaterials, true);
  rig = GetComponent<engine::Rigidbody2D>();
  walker_ = GetComponent<CharacterPointerMovement>();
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
  // A frozen body stands where it is: kinematic, so pushes no longer move it,
  // and without the slide it had. Thawed, it is pushed about again.
  if (rig) {
    rig->isKinematic(frozen);
    if (frozen) rig->velocity({});
  }
  // Nor does it finish the step it was walking; the motor gives it a new one
  // once it thaws.
  if (frozen && walker_) walker_->Stop();
  if (anim) anim->speed(frozen ? 0.0f : 1.0f);
}

void Enemy_Affect::OnDisable() {
  // A pooled enemy comes back without the slide of its last push.
  if (rig) rig->velocity({});
  if (countFreeze <= 0) return;
  CancelInvoke();
  countFreeze = 0;
  Apply();
}
