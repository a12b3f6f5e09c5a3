/*
 * Supplies the search centre for weapons that aim from the hero, and orders results by distance
 * from it. FindNearest builds on FindTargetsSorted, which builds on the plain search.
 */
#include "GamePlay/Character/Hero/Weapon/Hero_FindTarget.h"

#include <algorithm>

#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Hero/Hero_Data.h"
#include "GamePlay/Managers/GamePlay_LoadCharacter.h"

engine::Vector2 Hero_FindTarget::posCheck() const {
  const engine::GameObject* hero = nullptr;
  if (auto* loader = GamePlay_LoadCharacter::Instance()) hero = loader->hero();
  // Without a stage loader (a hero tree on its own) the hero is the tree's own.
  if (!hero)
    if (const auto* data = GetComponentInParent<Hero_Data>(true)) hero = data->gameObject();
  // The last resort is the finder's own position, so a centre exists even with no hero at all.
  const engine::Vector3 p = hero ? hero->transform().position() : transform()->position();
  return {p.x, p.y};
}

void Hero_FindTarget::FindTargetsSorted(std::vector<engine::GameObject*>& out) {
  FindTargets(out);
  const engine::Vector2 c = posCheck();
  // Squared distances sort the same way as real ones and spare the square roots: 3 and 4 compare
  // as 9 and 16.
  std::sort(out.begin(), out.end(), [c](const engine::GameObject* a, const engine::GameObject* b) {
    const engine::Vector3 pa = a->transform().position();
    const engine::Vector3 pb = b->transform().position();
    return (engine::Vector2{pa.x, pa.y} - c).sqrMagnitude() < (engine::Vector2{pb.x, pb.y} - c).sqrMagnitude();
  });
}

engine::GameObject* Hero_FindTarget::FindNearest() {
  FindTargetsSorted(found_);
  return found_.empty() ? nullptr : found_.front();
}
