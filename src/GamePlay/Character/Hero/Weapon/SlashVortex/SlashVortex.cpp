/*
 * Lets the particles of an emitter deal the hits. The emitter asks the physics world for a
 * collider at each particle through one callback and reports the hit through another, which
 * applies the damage. Once the emitter stops playing, the object is switched off.
 */
#include "GamePlay/Character/Hero/Weapon/SlashVortex/SlashVortex.h"

#include <engine/physics/Collider2D.h>
#include <engine/physics/PhysicsWorld2D.h>
#include <engine/render/ParticleEmitter.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Scene.h>

#include "GamePlay/Weapons/ShotHit.h"

void SlashVortex::OnCreate() {
  particle = GetComponent<engine::ParticleEmitter>();
  if (!particle) return;
  // Read once at creation, so `layerTarget` has to be set by then.
  particle->collisionMask = layerTarget;
  // Particles live on after a hit and can go on to strike other targets.
  particle->killOnCollision = false;
  particle->collideOncePerEntry = true;
  particle->collisionQuery = [this](engine::Vector2 point, float radius, engine::LayerMask mask) -> engine::GameObject* {
    engine::Scene* scene = gameObject()->scene();
    engine::Collider2D* c = scene ? scene->Extension<engine::PhysicsWorld2D>().OverlapCircle(point, radius, mask) : nullptr;
    return c ? c->gameObject() : nullptr;
  };
  particle->onCollision = [this](engine::GameObject* other, engine::Vector2) {
    if (other) OnParticleCollision(*other);
  };
}

void SlashVortex::OnParticleCollision(engine::GameObject& other) { ShotHit::Damage(other, damager); }

void SlashVortex::OnUpdate() {
  if (particle && !particle->isPlaying()) gameObject()->SetActive(false);
}
