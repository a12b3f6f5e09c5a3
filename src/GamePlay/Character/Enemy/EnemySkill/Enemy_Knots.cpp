#include "GamePlay/Character/Enemy/EnemySkill/Enemy_Knots.h"

#include <engine/core/Random.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Knot/Knot_Body.h"
#include "GamePlay/Character/Knot/Knot_Head.h"
#include "Scripts/ObjectPooling/PoolingManager.h"
#include "Scripts/Others/AudioManager.h"

void Enemy_Knots::OnCreate() {
  if (!head) head = GetComponent<Knot_Head>();
  if (knots.empty()) gameObject()->GetComponentsInChildren(knots, true);
  // The segments ride the head's trail on their own, not as its children.
  for (Knot_Body* k : knots) k->transform()->SetParent(nullptr, true);
}

void Enemy_Knots::OnObjectInited() {
  // A reused enemy starts its trail afresh where it spawned, so that its
  // segments do not trail back to where it last died.
  if (head) {
    auto trail = head->sharedPoints();
    trail->clear();
    trail->push_back(transform()->position());
  }
  for (std::size_t i = 0; i < knots.size(); ++i) {
    Knot_Body* k = knots[i];
    k->transform()->position(transform()->position());
    k->gameObject()->SetActive(true);
    k->SetTarget(head, static_cast<int>(i) + 1);
  }
  knotCount = static_cast<int>(knots.size());
}

void Enemy_Knots::RemoveKnot() {
  if (knotCount <= 0) return;
  --knotCount;
  knots[static_cast<std::size_t>(knotCount)]->gameObject()->SetActive(false);
  const engine::Vector3 p = transform()->position();
  PoolingManager::GetObjectPooled(explosiveSource, p);
  AudioManager::PlaySoundStatic("explosive_2");
  for (int i = 0; i < 5; ++i) {
    const float r1 = engine::Random::Range(-1.0f, 1.0f);
    const float r2 = engine::Random::Range(-1.0f, 1.0f);
    PoolingManager::GetObjectPooled(diamondSource, engine::Vector3{p.x + r1, p.y + r2, p.z});
  }
}

void Enemy_Knots::OnObjectDestroyed() {
  for (Knot_Body* k : knots) k->gameObject()->SetActive(false);
}
