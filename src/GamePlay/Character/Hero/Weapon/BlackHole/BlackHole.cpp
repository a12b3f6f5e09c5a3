#include "GamePlay/Character/Hero/Weapon/BlackHole/BlackHole.h"

#include <algorithm>

#include <engine/core/Time.h>
#include <engine/physics/Rigidbody2D.h>
#include <engine/render/ParticleEmitter.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Base_Data.h"
#include "GamePlay/Character/Enemy/Boss_Data.h"
#include "GamePlay/Character/IDamageable.h"

void BlackHole::OnCreate() {
  pulls_.reserve(64);
  found_.reserve(64);
  byObject_.reserve(64);
}

std::size_t BlackHole::pulls() const {
  std::size_t n = 0;
  for (const Pull& p : pulls_) n += static_cast<std::size_t>(p.count);
  return n;
}

engine::Vector2 BlackHole::posCheck() const {
  const engine::Vector3 p = transform()->position();
  return {p.x, p.y};
}

void BlackHole::Action(engine::Vector3 point) {
  transform()->position(point);
  transform()->localScale({Range, Range, Range});
  SetDuration(timeLife);
  left_ = timeLife;
  Absorb();
}

void BlackHole::SetDuration(float time) {
  for (engine::ParticleEmitter* p : particles)
    if (p) p->duration = time;
  if (!particles.empty() && particles.front()) particles.front()->Play();
}

void BlackHole::Absorb() {
  // Its animation and its start may both ask: one strike routine per black hole.
  if (absorbing_) return;
  absorbing_ = StartRoutine(IEAbsorb());
}

bool BlackHole::OnAnimationEvent(std::string_view name, const engine::AnimationEventArg&) {
  if (name != "Absorb") return false;
  Absorb();
  return true;
}

void BlackHole::Strike() {
  FindTargets(found_);
  byObject_.clear();
  for (std::size_t i = 0; i < pulls_.size(); ++i)
    if (engine::GameObject* o = pulls_[i].target.get()) byObject_.emplace_back(o, i);
  std::sort(byObject_.begin(), byObject_.end());
  for (engine::GameObject* o : found_) {
    if (auto* target = o->GetComponent<IDamageable>()) {
      Damager hit = damager;  // each target its own copy
      target->TakeDamage(hit);
    }
    const auto it = std::lower_bound(byObject_.begin(), byObject_.end(), std::make_pair(o, std::size_t{0}));
    if (it != byObject_.end() && it->first == o) {
      ++pulls_[it->second].count;
      continue;
    }
    // Without a body nothing can be dragged, and a boss never is.
    auto* body = o->GetComponent<engine::Rigidbody2D>();
    auto* data = o->GetComponent<Base_Data>();
    if (!body || dynamic_cast<Boss_Data*>(data)) continue;
    pulls_.push_back({engine::Ref<engine::GameObject>(o), body, data, 1});
  }
}

engine::Routine BlackHole::IEAbsorb() {
  float elapsed = 0.0f;
  const float step = timeImpact;
  while (elapsed < timeLife) {
    Strike();
    elapsed += step;
    co_await engine::Wait::Seconds(step);
  }
}

void BlackHole::OnUpdate() {
  const float dt = engine::Time::deltaTime();
  const engine::Vector2 centre = posCheck();
  const float most = 2.0f * dt;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < pulls_.size(); ++i) {
    Pull& p = pulls_[i];
    // The pulls on the gone and on the dead end.
    if (!p.target.get() || (p.data && !p.data->isLife())) continue;
    // Each pull drags at 2 units a second along the line to the centre, so
    // n pulls drag at 2n. Placed at once (not at the next step), so that the
    // black holes pulling one body add up within a frame.
    const engine::Vector2 at = p.body->position();
    const engine::Vector2 to = centre - at;
    const float d = to.magnitude();
    const float step = most * static_cast<float>(p.count);
    p.body->position(d <= step ? centre : at + to * (step / d));
    if (kept != i) pulls_[kept] = std::move(p);
    ++kept;
  }
  pulls_.resize(kept);
  left_ -= dt;
  if (left_ <= 0.0f) gameObject()->SetActive(false);
}

void BlackHole::OnDisable() {
  pulls_.clear();
  if (absorbing_) StopRoutine(absorbing_);
  absorbing_ = {};
}
