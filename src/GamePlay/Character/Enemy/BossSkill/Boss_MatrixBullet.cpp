/*
 * Releases a series of cubes from one timed routine, framed by a spawn animation at the start and
 * an idle one at the end.
 */
#include "GamePlay/Character/Enemy/BossSkill/Boss_MatrixBullet.h"

#include <engine/anim/Animator.h>
#include <engine/core/Random.h>
#include <engine/math/Quaternion.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Weapons/MatrixBullet.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

float Boss_MatrixBullet::Action() {
  // Three cubes come at 0, 5 and 10 s and the idle state at 15 s, so a new call can find the old
  // run alive. Stopping it keeps its idle state out of the new run.
  StopAllRoutines();
  StartRoutine(IEAction());
  return 10.0f;
}

engine::Routine Boss_MatrixBullet::IEAction() {
  if (anim) anim->Play(stateSpawn);
  for (int i = 0; i < countBullet; ++i) {
    engine::GameObject* o = PoolingManager::GetObjectPooled(bulletSource, transform()->position());
    if (auto* cube = o ? o->GetComponent<MatrixBullet>() : nullptr) {
      o->transform().rotation(engine::Quaternion::Euler(0.0f, 0.0f, engine::Random::Range(0.0f, 360.0f)));
      cube->layerTarget = layerTarget;
      cube->damager = Damager(damage, this);
      cube->Fire();
    }
    co_await engine::Wait::Seconds(5.0f);
  }
  if (anim) anim->Play(stateIdle);
}
