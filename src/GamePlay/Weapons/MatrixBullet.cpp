/*
 * Grows and spins an object on each update and hurts the targets that stay in its trigger. Fire
 * resets the state that OnUpdate advances, so it must run at each new use.
 */
#include "GamePlay/Weapons/MatrixBullet.h"

#include <engine/anim/Animator.h>
#include <engine/core/Random.h>
#include <engine/core/Time.h>
#include <engine/math/Quaternion.h>
#include <engine/physics/Collider2D.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Weapons/ShotHit.h"

void MatrixBullet::OnCreate() {
  if (!animator) animator = GetComponentInChildren<engine::Animator>(true);
}

void MatrixBullet::Fire() {
  size = 0.2f;
  transform()->localScale({size, size, size});
  // Spinning continues from the rotation the object was placed with.
  angle = transform()->eulerAngles().z;
  dirRotate = engine::Random::Range(0, 2) == 0 ? -1 : 1;
  // Cleared so that a reused object can fade again.
  fading_ = false;
}

void MatrixBullet::OnUpdate() {
  const float dt = engine::Time::deltaTime();
  // At the default speed of 1, growing from 0.2 to past 6 takes about 5.8 s.
  size += speed * dt;
  transform()->localScale({size, size, size});
  // The default speedRotate of 10 gives 100 degrees per second, in the direction Fire drew.
  angle += speedRotate * static_cast<float>(dirRotate) * dt * 10.0f;
  transform()->rotation(engine::Quaternion::Euler(0.0f, 0.0f, angle));
  // The fade is started once: playing it again every frame would restart it
  // and the cube would never end.
  if (size > 6.0f && !fading_ && animator) {
    fading_ = true;
    animator->Play("fade");
  }
}

void MatrixBullet::OnTriggerStay2D(engine::Collider2D& other) {
  // A delta time of zero means time stands still, and a contact reported then must not hurt.
  if (engine::Time::deltaTime() == 0.0f || !gameObject()->activeInHierarchy()) return;
  if (ShotHit::OnLayer(other, layerTarget)) ShotHit::Damage(*other.gameObject(), damager);
}
