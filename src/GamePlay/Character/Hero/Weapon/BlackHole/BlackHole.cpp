#include "GamePlay/Character/Hero/Weapon/BlackHole/BlackHole.h"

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

engine::Routine BlackHole::IEAbsorb() {
  float elapsed = 0.0f;
  const float step = timeImpact;
  while (elapsed < timeLife) {
    FindTargets(found_);
    for (engine::GameObject* o : found_) {
      if (auto* target = o->GetComponent<IDamageable>()) {
        Damager hit = damager;  // each target its own copy
        target->TakeDamage(hit);
      }
      pulls_.push_back({engine::Ref<engine::GameObject>(o), o->GetComponent<engine::Rigidbody2D>(), o->GetComponent<Base_Data>()});
    }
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
    engine::GameObject* o = p.target.get();
    // A pull without a body, on the dead, or on a boss ends.
    if (!o || !p.body || (p.data && (!p.data->isLife() || dynamic_cast<Boss_Data*>(p.data)))) continue;
    const engine::Vector2 at = p.body->position();
    const engine::Vector2 to = centre - at;
    const float d = to.magnitude();
    // Placed at once (not at the next step), so that several pulls on one
    // body add up within a frame.
    p.body->position(d <= most ? centre : at + to * (most / d));
    pulls_[kept++] = p;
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
