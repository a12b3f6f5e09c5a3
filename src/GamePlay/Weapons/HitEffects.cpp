/*
 * Shows hit sparks as particles, one emitter per registered template, and falls back to pooled
 * objects for the other templates. Looks live in a process-wide map, while the emitters and the
 * spacing table belong to the scene's host, which Play creates on demand. Play resolves the
 * template through KindOf, asks Spaced whether this target may show another spark, then emits.
 */
#include "GamePlay/Weapons/HitEffects.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include <engine/core/Time.h>
#include <engine/render/ParticleEmitter.h>
#include <engine/render/SpriteLibrary.h>
#include <engine/scene/GameObject.h>

#include "Scripts/ObjectPooling/PoolingManager.h"

namespace {
// The map is built on first call, so registration works even from another file's static
// initialiser. std::less<> lets a string_view be looked up without building a string.
std::map<std::string, HitEffects::Look, std::less<>>& Looks() {
  static std::map<std::string, HitEffects::Look, std::less<>> looks;
  return looks;
}
}  // namespace

void HitEffects::RegisterKind(const std::string& templateName, Look look) { Looks()[templateName] = std::move(look); }

bool HitEffects::IsKind(std::string_view templateName) { return Looks().find(templateName) != Looks().end(); }

void HitEffects::OnCreate() {
  SceneSingleton::OnCreate();
  // Recent entries identify a kind by its address, so the vector must not reallocate; the reserve
  // guarantees that for up to 16 kinds, counting the unregistered templates KindOf also stores.
  kinds_.reserve(16);
}

// Finds the entry by template pointer or adds one. The look is read just once per host, at the
// template's first use, so a later RegisterKind does not alter an entry already made. An
// unregistered template is stored too, with a null emitter, which sends Play to the pool.
HitEffects::Kind& HitEffects::KindOf(const engine::Template* source) {
  for (Kind& k : kinds_)
    if (k.source == source) return k;
  Kind k;
  k.source = source;
  auto it = Looks().find(source->name);
  if (it != Looks().end()) {
    // Its own object under the host, drawn where the pooled effect was.
    auto* o = engine::GameObject::Create("Sparks_" + source->name, transform());
    auto* e = o->AddComponent<engine::ParticleEmitter>(cap);
    // The emitter never produces particles by itself: sparks come from EmitAt alone.
    e->playOnEnable = false;
    e->loop = false;
    e->rateOverTime = 0.0f;
    e->worldSpace = true;
    e->scaleWithObject = false;
    e->sortingOrder = it->second.sortingOrder;
    e->SetSprite(it->second.sprite);
    if (it->second.fade) e->colorOverLifeEnd = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    const engine::Vector2 size = e->sprite()->worldSize();
    k.emitter = e;
    k.life = it->second.life;
    // The longer side becomes the particle size: a sprite of 0.5 by 0.3 gives 0.5, which Play
    // multiplies by its scale.
    k.size = std::max(size.x, size.y);
  }
  kinds_.push_back(k);
  return kinds_.back();
}

// Answers whether the spark may show and, if so, claims the slot until now + spacing. A refusal
// leaves the slot alone, so under constant fire a spark at 10.0 s blocks one at 10.05 s but not
// one at 10.12 s. Without a target there is no limit.
bool HitEffects::Spaced(const engine::GameObject* target, const Kind& kind) {
  if (!target) return true;
  // One slot per target and kind (a collision just lets one more spark through).
  const auto key = reinterpret_cast<std::uintptr_t>(target) >> 4 ^ reinterpret_cast<std::uintptr_t>(&kind) >> 3;
  Recent& r = recent_[key % recent_.size()];
  const double now = engine::Time::timeAsDouble();
  if (r.target == target && r.kind == &kind && now < r.until) return false;
  r.target = target;
  r.kind = &kind;
  r.until = now + spacing;
  return true;
}

namespace {
void FromPool(const engine::Template* effect, engine::Vector3 at, float scale) {
  engine::GameObject* o = PoolingManager::GetObjectPooled(effect, at);
  // At scale 1 the object keeps the scale it came from the pool with.
  if (o && scale != 1.0f) o->transform().localScale({scale, scale, scale});
}
}  // namespace

void HitEffects::Play(const engine::Template* effect, engine::Vector3 at, const engine::GameObject* target, float scale) {
  if (!effect) return;
  if (!Instance()) {
    // An unregistered template needs no host, so none is created for it.
    if (!IsKind(effect->name)) {
      FromPool(effect, at, scale);
      return;
    }
    auto* host = engine::GameObject::Create("HitEffects");
    host->AddComponent<HitEffects>();
    if (!Instance()) return;
  }
  HitEffects& self = *Instance();
  Kind& kind = self.KindOf(effect);
  if (!kind.emitter) {
    FromPool(effect, at, scale);
    return;
  }
  // Spacing is checked after the pool branch, so it limits particles and not pooled effects.
  if (!self.Spaced(target, kind)) return;
  kind.emitter->EmitAt({at.x, at.y}, kind.size * scale, kind.life);
}

int HitEffects::alive() const {
  int n = 0;
  for (const Kind& k : kinds_)
    if (k.emitter) n += k.emitter->particleCount();
  return n;
}

const engine::ParticleEmitter* HitEffects::emitter(std::string_view templateName) const {
  for (const Kind& k : kinds_)
    if (k.emitter && k.source->name == templateName) return k.emitter;
  return nullptr;
}

int HitEffects::alive(std::string_view templateName) const {
  int n = 0;
  for (const Kind& k : kinds_)
    if (k.emitter && k.source->name == templateName) n += k.emitter->particleCount();
  return n;
}
