/*
 * Orders the targets in range so that a salvo covers the crowd. Each search goes through
 * FindTargetsOrdered, which sorts by distance and then lets SpreadOut rearrange all but the first,
 * so the front of the list is the nearest target.
 */
#include "GamePlay/Character/Hero/Weapon/CannonRocket/Missile_FindTarget.h"

#include <algorithm>

#include <engine/scene/GameObject.h>

namespace {
engine::Vector2 Flat(const engine::GameObject* o) { return engine::Vector2(o->transform().position()); }
}  // namespace

std::vector<engine::GameObject*> Missile_FindTarget::FindTargets() {
  std::vector<engine::GameObject*> out;
  FindTargetsOrdered(out);
  return out;
}

void Missile_FindTarget::FindTargetsOrdered(std::vector<engine::GameObject*>& out) {
  // The base must be named here, because the FindTargets declared in this class hides its overload
  // that takes a list.
  Base_FindTarget::FindTargets(out);
  const engine::Vector2 c = posCheck();
  std::sort(out.begin(), out.end(), [c](const engine::GameObject* a, const engine::GameObject* b) {
    // Squared distances sort the same way and spare the square roots.
    return (Flat(a) - c).sqrMagnitude() < (Flat(b) - c).sqrMagnitude();
  });
  SpreadOut(out);
}

engine::GameObject* Missile_FindTarget::FindFirst() {
  FindTargetsOrdered(found_);
  return found_.empty() ? nullptr : found_.front();
}

// For targets at 1, 2, 6 and 10 on a line the order becomes 1, 10, 6, 2: 10 is farthest from 1,
// then 6 is 4 away from its nearest chosen target and 2 only 1.
void Missile_FindTarget::SpreadOut(std::vector<engine::GameObject*>& targets, std::vector<float>& separation) {
  const std::size_t n = targets.size();
  if (n < 2) return;
  // [0, k) is chosen, [k, n) the rest in its order; separation[j] is the
  // smallest distance from targets[j] to any chosen target.
  separation.resize(n);
  for (std::size_t j = 1; j < n; ++j) separation[j] = engine::Vector2::Distance(Flat(targets[j]), Flat(targets[0]));
  for (std::size_t k = 1; k < n; ++k) {
    std::size_t pick = k;
    for (std::size_t j = k + 1; j < n; ++j)
      if (separation[j] > separation[pick]) pick = j;  // the earliest wins a tie
    // Move the pick to k, keeping the order of the rest.
    std::rotate(targets.begin() + static_cast<std::ptrdiff_t>(k), targets.begin() + static_cast<std::ptrdiff_t>(pick),
                targets.begin() + static_cast<std::ptrdiff_t>(pick) + 1);
    // Moved in step with the targets, so that each distance stays with its own target.
    std::rotate(separation.begin() + static_cast<std::ptrdiff_t>(k),
                separation.begin() + static_cast<std::ptrdiff_t>(pick),
                separation.begin() + static_cast<std::ptrdiff_t>(pick) + 1);
    // Only the new choice can shorten a distance, so one comparison per remaining target is
    // enough.
    const engine::Vector2 chosen = Flat(targets[k]);
    for (std::size_t j = k + 1; j < n; ++j)
      separation[j] = std::min(separation[j], engine::Vector2::Distance(Flat(targets[j]), chosen));
  }
}
