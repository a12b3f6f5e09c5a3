#pragma once
// The missile launcher's finder: around the launcher itself, within `Range`;
// its list is ordered nearest first and then spread out, so that a salvo
// goes to the nearest target first, then to the one farthest from it, then to
// the one farthest from all chosen so far.
#include <vector>

#include "GamePlay/Character/Base_FindTarget.h"

class Missile_FindTarget : public Base_FindTarget {
 public:
  float Range = 0.0f;

  engine::Vector2 posCheck() const override { return engine::Vector2(transform()->position()); }
  float range() const override { return Range; }
  std::vector<engine::GameObject*> FindTargets() override;
  // The same ordered list into `out` (its capacity reused).
  void FindTargetsOrdered(std::vector<engine::GameObject*>& out);
  // The first of the ordered list (the nearest), or null.
  engine::GameObject* FindFirst();

  // Reorders `targets` in place (see the header comment); fewer than two stay as they are.
  void SpreadOut(std::vector<engine::GameObject*>& targets) { SpreadOut(targets, separation_); }
  // The same for any list: the first stays first, and each next one is the
  // remaining target farthest from all those already chosen (the earliest
  // wins a tie). `separation` is working room, reused.
  static void SpreadOut(std::vector<engine::GameObject*>& targets, std::vector<float>& separation);

 private:
  std::vector<float> separation_;  // reused by SpreadOut
};
