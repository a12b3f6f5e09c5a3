/*
 * Simulates a fixed pool of particles and draws them as one item of quads. Live particles fill
 * pool_ from 0 up to count_, so emitting raises count_ and a death moves the last one into the
 * gap. Each late update runs Simulate, which first ages, moves and collides the live particles,
 * then emits by rate and by bursts as time_ passes through the cycle. With worldSpace the object's
 * scale and turn are applied at emission, otherwise its transform is applied when drawing.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

ParticleEmitter::ParticleEmitter() : ParticleEmitter(1000) {}
ParticleEmitter::ParticleEmitter(int maxParticleCount) { maxParticles(maxParticleCount); }

void ParticleEmitter::maxParticles(int count) {
  maxParticles_ = std::max(0, count);
  pool_.resize(static_cast<std::size_t>(maxParticles_));
  pool_.shrink_to_fit();
  // count_ must not exceed the pool's size, or the loops would run past its end.
  count_ = std::min(count_, pool_.size());
}

void ParticleEmitter::SetSprite(std::string_view name) { sprite_ = &SpriteLibrary::Instance().Get(name); }

void ParticleEmitter::OnEnable() {
  Renderer::OnEnable();
  if (playOnEnable) Play();
}

void ParticleEmitter::Play() {
  emitting_ = true;
  time_ = 0.0f;
  emitDebt_ = 0.0f;
  // The range excludes its start, so it begins below 0 to let bursts set at time 0 fire.
  EmitBurstsBetween(-1.0f, 0.0f);
}

void ParticleEmitter::Stop(bool clear) {
  emitting_ = false;
  if (clear) count_ = 0;
}

float ParticleEmitter::ObjectScale() const {
  return scaleWithObject ? std::fabs(transform()->lossyScale().x) : 1.0f;
}

void ParticleEmitter::Emit(int count) {
  if (count <= 0) return;
  const Transform& t = *transform();
  const float scale = ObjectScale();
  const Vector2 origin = worldSpace ? Vector2(t.position()) : Vector2{};
  // The object's turn about z turns the emission direction.
  const float turn = worldSpace ? t.eulerAngles().z : 0.0f;
  // Applying the scale here as well for local particles would count it twice.
  const float shapeScale = worldSpace ? scale : 1.0f;  // local positions are scaled at draw time
  for (int i = 0; i < count && count_ < pool_.size(); ++i) {
    Particle& p = pool_[count_++];
    const float angle = (direction + turn + Random::Range(-arc * 0.5f, arc * 0.5f)) * Mathf::Deg2Rad;
    const Vector2 dir{std::cos(angle), std::sin(angle)};
    p.position = origin + Random::insideUnitCircle() * (shapeRadius * shapeScale);
    p.velocity = dir * (Random::Range(speedMin, speedMax) * shapeScale);
    p.age = 0.0f;
    // The floor keeps age / lifetime from dividing by zero.
    p.lifetime = std::max(1e-3f, Random::Range(lifetimeMin, lifetimeMax));
    p.size = Random::Range(sizeMin, sizeMax) * (worldSpace ? scale : 1.0f);
    p.rotation = Random::Range(rotationMin, rotationMax);
    p.color = startColor;
    p.touching = nullptr;
  }
}

bool ParticleEmitter::EmitAt(Vector2 point, float size, float lifetime) {
  if (count_ >= pool_.size()) return false;
  Particle& p = pool_[count_++];
  p.position = point;
  p.velocity = {};
  p.age = 0.0f;
  p.lifetime = std::max(1e-3f, lifetime);
  p.size = size;
  p.rotation = 0.0f;
  p.color = startColor;
  p.touching = nullptr;
  return true;
}

// Takes bursts after `from` up to and including `to`, so steps that share a boundary do not fire
// the same burst twice.
void ParticleEmitter::EmitBurstsBetween(float from, float to) {
  for (const Burst& b : bursts)
    if (b.time > from && b.time <= to) Emit(b.count);
}

void ParticleEmitter::OnLateUpdate() { Simulate(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void ParticleEmitter::Simulate(float dt) {
  if (dt < 0.0f) dt = 0.0f;
  // Age and move the live ones first, so that this step's new particles start at age 0.
  const bool collide = collisionQuery && collisionMask.value != 0;
  for (std::size_t i = 0; i < count_;) {
    Particle& p = pool_[i];
    p.age += dt;
    bool dead = p.age >= p.lifetime;
    if (!dead) {
      p.velocity.y -= gravity * dt;
      p.position += p.velocity * dt;
      p.rotation += angularVelocity * dt;
      if (collide) {
        const Vector2 world = worldSpace ? p.position : Vector2(transform()->TransformPoint(p.position));
        const float t = p.age / p.lifetime;
        const float radius = p.size * Mathf::Lerp(sizeOverLifeStart, sizeOverLifeEnd, t) * 0.5f;
        GameObject* other = collisionQuery(world, radius, collisionMask);
        // With collideOncePerEntry an object is reported only if it differs from the one met at
        // the last step. A step that meets nothing stores null below, so coming back counts as a
        // new entry.
        if (other && !(collideOncePerEntry && other == p.touching)) {
          // The handler must not call maxParticles: p refers into the pool, and reallocating it
          // would leave p dangling for the lines below.
          if (onCollision) onCollision(other, world);
          dead = killOnCollision;
        }
        p.touching = other;
      }
    }
    if (dead) {
      // i stays put, because the particle moved into this slot has not been stepped yet.
      pool_[i] = pool_[--count_];  // order within one system does not matter
    } else {
      ++i;
    }
  }
  if (!emitting_ || dt == 0.0f) return;
  const float before = time_;
  time_ += dt;
  // Carries fractions of a particle between steps. At 10 per second and steps of 0.016 s the debt
  // grows by 0.16, reaches 1.12 at the seventh step, emits one and keeps 0.12.
  emitDebt_ += rateOverTime * dt;
  const int n = static_cast<int>(emitDebt_);
  emitDebt_ -= static_cast<float>(n);
  Emit(n);
  // A positive length also keeps the fmod below from dividing by zero.
  const float length = std::max(duration, 1e-3f);
  if (time_ < length) {
    EmitBurstsBetween(before, time_);
    return;
  }
  // Finishes the old cycle first, so bursts near its end are not lost when the step runs past it.
  EmitBurstsBetween(before, length);
  if (!loop) {
    emitting_ = false;
    return;
  }
  // Next cycle; a frame longer than a whole cycle emits that cycle's bursts once.
  time_ = std::fmod(time_ - length, length);
  // With a length of 1, reaching 1.25 wraps to 0.25, and the bursts from 0 to 0.25 of the new
  // cycle fire in this same step.
  EmitBurstsBetween(-1.0f, time_);
}

void ParticleEmitter::Submit(DrawList& list, const Camera* camera) {
  if (!camera || count_ == 0) return;
  if (!sprite_) SetSprite("particle");
  const Sprite& s = *sprite_;
  const Transform& t = *transform();
  // World-space sizes were already scaled when emitted.
  const float localScale = worldSpace ? 1.0f : ObjectScale();
  const Color tint = material.tint();
  const Rect& view = camera->passViewRect();
  // If every particle is outside the view, the item gets no indices and EndItem drops it.
  list.BeginItem(s.texture, blendMode, sortingLayer, sortingOrder, this);
  for (std::size_t i = 0; i < count_; ++i) {
    const Particle& p = pool_[i];
    const float life = p.age / p.lifetime;
    const Vector2 centre = worldSpace ? p.position : Vector2(t.TransformPoint(p.position));
    const float half = p.size * localScale * Mathf::Lerp(sizeOverLifeStart, sizeOverLifeEnd, life) * 0.5f;
    if (!view.Overlaps({centre.x - half, centre.y - half, 2 * half, 2 * half})) continue;
    const Color c = p.color * Color::Lerp(colorOverLifeStart, colorOverLifeEnd, life) * tint;
    Vector2 q[4] = {{-half, half}, {half, half}, {half, -half}, {-half, -half}};
    // Turns the corners about the particle's own centre, so this must come before the centre is
    // added.
    if (p.rotation != 0.0f) {
      const float r = p.rotation * Mathf::Deg2Rad, cs = std::cos(r), sn = std::sin(r);
      for (Vector2& v : q) v = {v.x * cs - v.y * sn, v.x * sn + v.y * cs};
    }
    for (Vector2& v : q) v = camera->WorldToTarget(centre + v);
    list.AddQuad(q, s.u0, s.v0, s.u1, s.v1, VertexColor::From(c));
  }
  list.EndItem();
}

}  // namespace engine
