/*
 * Sends a burst of icon sprites from one object towards another, launching one seed per frame.
 * Show stores the end callback and starts the Burst routine, which takes each seed from the shared
 * pool or, without one, from this component's own list. Burst then sets the seed's sprite, place
 * and size and hands it to EffectMove for the flight. The end callback is copied into each seed
 * rather than called here.
 */
#include "Scripts/BonusEffect/BonusEffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <engine/core/Random.h>
#include <engine/render/SpriteRenderer.h>
#include <engine/scene/Layers.h>

#include "Scripts/ObjectPooling/PoolingManager.h"

namespace BE {

namespace {
void BuildSeed(engine::GameObject& root) {
  root.layer(engine::Layers::NameToLayer("UI"));
  root.AddComponent<engine::SpriteRenderer>()->sortingOrder = BonusEffect::kSeedSortingOrder;
  root.AddComponent<EffectMove>();
}
}  // namespace

float BonusEffect::DualValue::Random() const {
  // Sorting the two values lets them be set in either order.
  return engine::Random::Range(std::min(value1, value2), std::max(value1, value2));
}

const engine::Template* BonusEffect::SeedTemplate() {
  // Looked up by name first, so the template is registered only when none exists yet.
  if (const engine::Template* seed = engine::Templates::Find("Seed")) return seed;
  return engine::Templates::Register("Seed", BuildSeed);
}

void BonusEffect::OnCreate() {
  allSeed = gameObject();
  SeedTemplate();
}

void BonusEffect::Show(engine::Transform* start, engine::Transform* target, const engine::Sprite* icon,
                       std::function<void()> callBack) {
  // Burst copies this member into each seed it launches, so it is set before the routine starts.
  onEnd = std::move(callBack);
  if (!start || !target) return;
  StartRoutine(Burst(start->gameObject(), target->gameObject(), icon));
}

EffectMove* BonusEffect::TakeSeed() {
  EffectMove* seed = nullptr;
  if (engine::GameObject* pooled = PoolingManager::GetObjectPooled(SeedTemplate(), &allSeed->transform())) {
    seed = pooled->GetComponent<EffectMove>();
    // The pool can hand out the same seed again, so it is listed only once.
    if (seed && std::find(listSeed.begin(), listSeed.end(), seed) == listSeed.end()) listSeed.push_back(seed);
    return seed;
  }
  // No pool in this scene: reuse a landed seed of our own, or make one.
  for (EffectMove* own : listSeed)
    if (!own->gameObject()->activeSelf()) return own;
  // Reached only when all listed seeds are still active, so the list grows no further than the
  // seeds in use require.
  engine::GameObject* made = engine::Instantiate(SeedTemplate(), &allSeed->transform());
  seed = made->GetComponent<EffectMove>();
  listSeed.push_back(seed);
  return seed;
}

engine::Routine BonusEffect::Burst(engine::Ref<engine::GameObject> start, engine::Ref<engine::GameObject> target,
                                   const engine::Sprite* icon) {
  for (int i = 0; i < countSeed; ++i) {
    // The burst spans several frames and either object may be gone by the next one, so both are
    // tested before each seed and the rest of the burst is dropped.
    if (!start || !target) co_return;
    const engine::Vector3 p = start->transform().position();
    const float r1 = engine::Random::Range(-0.5f, 0.5f);
    const float r2 = engine::Random::Range(-0.5f, 0.5f);

    EffectMove* seed = TakeSeed();
    if (!seed) co_return;
    seed->onEnd = onEnd;
    engine::GameObject* seedObject = seed->gameObject();
    seedObject->SetActive(true);
    if (auto* sprite = seedObject->GetComponent<engine::SpriteRenderer>()) sprite->sprite(icon);
    seedObject->transform().position({p.x + r1, p.y + r2, p.z});
    const float s = size.Random();
    seedObject->transform().localScale({s, s, s});

    // The seed first heads for a point at distance radius from its own start in a random
    // direction; an angle of 90 degrees, for example, adds radius to y and practically nothing to
    // x.
    const float angle = static_cast<float>(engine::Random::Range(0, 360)) * std::numbers::pi_v<float> / 180.0f;
    const engine::Vector3 mediate{p.x + r1 + radius * std::cos(angle), p.y + r2 + radius * std::sin(angle), p.z};
    seed->Move(mediate, &target->transform(), speedSeed.Random());
    co_await engine::Wait::NextFrame();
  }
}

}  // namespace BE
