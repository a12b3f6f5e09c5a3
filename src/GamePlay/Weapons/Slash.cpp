/*
 * Drives the wave through its mover: OnCreate subscribes OnNext to the mover's steps, Fire starts
 * the flight, and each step rescales the wave by its distance from root. Both ways out, arrival
 * and TakeDamage, only deactivate the object.
 */
#include "GamePlay/Weapons/Slash.h"

#include <algorithm>

#include <engine/physics/Collider2D.h>
#include <engine/scene/GameObject.h>

#include "Scripts/Others/PointerMovement.h"
#include "GamePlay/Weapons/ShotHit.h"

void Slash::OnCreate() {
  if (!pointerMovement) pointerMovement = GetComponent<PointerMovement>();
  if (pointerMovement) pointerMovement->next.Add([this](engine::Vector3 p) { OnNext(p); });
}

void Slash::Fire(engine::Vector2 dir) {
  root = transform()->position();
  // OnNext divides by this, so the floor of 0.5 keeps a Range of 0 from dividing by zero.
  distance = std::max(Range, 0.5f);
  const engine::Vector3 goal{root.x + dir.x * Range, root.y + dir.y * Range, root.z};
  if (pointerMovement) pointerMovement->SetDestination(goal, [this] { gameObject()->SetActive(false); });
  if (dir.sqrMagnitude() > 0.0f) transform()->up(engine::Vector3(dir));
  // Sets the starting scale at once, a fifth of size, whatever scale an earlier flight left.
  OnNext(root);
}

void Slash::OnNext(engine::Vector3 position) {
  // With distance 4 and size 1, the scale is 0.6 after 1 unit and stays 1 from 2 units on.
  const float s = size * (0.2f + 0.8f * std::min(2.0f * (position - root).magnitude() / distance, 1.0f));
  transform()->localScale({s, s, s});
}

void Slash::TakeDamage(Damager&) { gameObject()->SetActive(false); }

void Slash::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!gameObject()->activeInHierarchy() || !ShotHit::OnLayer(other, layerTarget)) return;
  ShotHit::Damage(*other.gameObject(), damager);
  if (pointerMovement) ShotHit::Push(other, pointerMovement->direction() * 200.0f);
}
