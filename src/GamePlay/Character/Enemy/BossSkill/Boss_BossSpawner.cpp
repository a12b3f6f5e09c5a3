/*
 * Marks a place with a hint, waits, and spawns a boss there, drawn at random from the sources
 * without the one used last. The chosen template is remembered in source for the next draw, and
 * the living boss in spawner until it is destroyed.
 */
#include "GamePlay/Character/Enemy/BossSkill/Boss_BossSpawner.h"

#include <algorithm>

#include <engine/core/Random.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Enemy/BossSkill/BossAim.h"
#include "GamePlay/Character/ObjectInit.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

float Boss_BossSpawner::Action() {
  StartRoutine(IEAction());
  return 3.0f;
}

// Copies the sources and removes the first match of last: A, B, C with last B leaves A, C.
void Boss_BossSpawner::Candidates(const std::vector<const engine::Template*>& sources, const engine::Template* last,
                                  std::vector<const engine::Template*>& out) {
  out.assign(sources.begin(), sources.end());
  if (auto it = std::find(out.begin(), out.end(), last); it != out.end()) out.erase(it);
}

engine::Routine Boss_BossSpawner::IEAction() {
  engine::Transform* hero = BossAim::Hero();
  // Taken once, before the wait, so the boss appears at the hint even if the hero has moved on.
  const engine::Vector3 p = hero ? hero->position() : transform()->position();
  PoolingManager::GetObjectPooled(hintObj, p);
  co_await engine::Wait::Seconds(2.0f);
  Candidates(sources, source, candidates_);
  if (candidates_.empty()) co_return;
  source = candidates_[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates_.size())))];
  engine::GameObject* o = PoolingManager::GetObjectPooled(source, p);
  if (!o) co_return;
  spawner = o;
  if (auto* init = o->GetComponent<ObjectInit>()) {
    init->InitObject();
    init->onDestroyed = [this](engine::GameObject* target) { Clean(target); };
  }
}

// Only the living boss is forgotten; source stays, so the next draw still leaves its template out.
void Boss_BossSpawner::Clean(engine::GameObject*) { spawner = nullptr; }
