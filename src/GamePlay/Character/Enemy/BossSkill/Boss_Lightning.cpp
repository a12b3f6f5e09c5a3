/*
 * Draws hints over the hero's half of the fence and puts lightning on the same lines when the
 * clip's event arrives. Action fills points and raises the hints before it starts the clip, and
 * IEFire reads points, so Hint has to come first. The two object lists record what is up, so that
 * OnObjectDestroyed can take it all down.
 */
#include "GamePlay/Character/Enemy/BossSkill/Boss_Lightning.h"

#include <algorithm>

#include <engine/anim/Animator.h>
#include <engine/core/Random.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Enemy/BossSkill/BossAim.h"
#include "GamePlay/Maps/BossBarrier.h"
#include "GamePlay/Weapons/Laser.h"
#include "GamePlay/Weapons/PointerConnect.h"
#include "Scripts/ObjectPooling/PoolingManager.h"
#include "Scripts/Others/AnimatorEventCatcher.h"

void Boss_Lightning::OnCreate() {
  if (!eventCatcher) eventCatcher = gameObject()->GetComponentInChildren<AnimatorEventCatcher>(true);
  hintObjs.reserve(kLines);
  // Room for the lines of four attacks at once; more would only make the vector grow.
  lightningObjs.reserve(4 * kLines);
}

void Boss_Lightning::OnStart() {
  if (eventCatcher) eventCatcher->Event.Add([this](const std::string& e) { EventCatcher_Event(e); });
}

float Boss_Lightning::Action() {
  Hint();
  if (anim) anim->Play("attack");
  return 5.0f;
}

Boss_Lightning::Points Boss_Lightning::Lines(const BossBarrierData& fence, engine::Vector2 hero, bool vertical) {
  const float cx = fence.position.x;
  const float cy = fence.position.y;
  const float hw = fence.width / 2.0f;
  const float hh = fence.height / 2.0f;
  Points out;
  for (int i = 1; i <= kLines; ++i) {
    // The fractions run from 0.2 to 1, so the last line lies on the fence's edge and, in a fence
    // with some size, none on its centre line.
    const float f = static_cast<float>(i) / 5.0f;
    auto& line = out[static_cast<std::size_t>(i - 1)];
    if (vertical) {
      // With cx = 0, hw = 10 and the hero at x = 3, the lines stand at 2, 4, 6, 8 and 10. With the
      // hero at x = 0 the test fails and they stand at -2 to -10.
      const float x = cx < hero.x ? cx + hw * f : cx - hw * f;
      line = {{x, cy + hh}, {x, cy - hh}};
    } else {
      const float y = cy < hero.y ? cy + hh * f : cy - hh * f;
      line = {{cx - hw, y}, {cx + hw, y}};
    }
  }
  return out;
}

void Boss_Lightning::Hide(std::vector<engine::Ref<engine::GameObject>>& list) {
  for (auto& ref : list)
    if (engine::GameObject* o = ref.get()) o->SetActive(false);
  list.clear();
}

void Boss_Lightning::Hint() {
  const BossBarrierData fence = BossBarrier::Instance() ? BossBarrier::Instance()->data() : BossBarrierData{};
  engine::Transform* hero = BossAim::Hero();
  // Without a hero the fence's centre takes its place, which selects the lower or left half.
  const engine::Vector2 h = hero ? engine::Vector2(hero->position()) : fence.position;
  points = Lines(fence, h, engine::Random::Range(0, 2) == 1);
  // Hints still up from an attack that never fired are taken down first.
  Hide(hintObjs);
  for (const auto& [p1, p2] : points) {
    engine::GameObject* o = PoolingManager::GetObjectPooled(hintSource);
    auto* line = o ? o->GetComponent<PointerConnect>() : nullptr;
    if (!line) continue;
    line->Setup(p1, p2);
    hintObjs.emplace_back(o);
  }
}

void Boss_Lightning::EventCatcher_Event(const std::string& eventName) {
  if (eventName == "attack") StartRoutine(IEFire());
}

engine::Routine Boss_Lightning::IEFire() {
  Hide(hintObjs);
  std::array<engine::Ref<engine::GameObject>, kLines> mine;
  // All of points is used before the wait, so a later Hint may overwrite it while these lines
  // still burn.
  for (std::size_t i = 0; i < points.size(); ++i) {
    engine::GameObject* o = PoolingManager::GetObjectPooled(lightningSource);
    if (!o) continue;
    if (auto* line = o->GetComponent<PointerConnect>()) line->Setup(points[i].first, points[i].second);
    if (auto* laser = o->GetComponent<Laser>()) laser->damager = Damager(damage, this);
    mine[i] = engine::Ref<engine::GameObject>(o);
    lightningObjs.emplace_back(o);
  }
  co_await engine::Wait::Seconds(10.0f);
  for (auto& ref : mine) {
    // Null for a slot the pool could not fill and for an object that has since gone.
    engine::GameObject* o = ref.get();
    if (!o) continue;
    o->SetActive(false);
    // The list may also hold lines of another attack, so just this entry is removed. If
    // OnObjectDestroyed has emptied the list already, nothing matches and the erase does nothing.
    lightningObjs.erase(std::remove(lightningObjs.begin(), lightningObjs.end(), ref), lightningObjs.end());
  }
}

void Boss_Lightning::OnObjectDestroyed() {
  Hide(hintObjs);
  Hide(lightningObjs);
}
