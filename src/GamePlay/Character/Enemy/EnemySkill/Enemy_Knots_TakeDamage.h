#pragma once
// The damage intake of a segmented enemy: while segments are left a hit
// only empties the bar (no shield test, no hit flash) and an emptied bar
// breaks a segment and refills 0.2 s later; with none left the ordinary
// intake applies.
#include "GamePlay/Character/Base_TakeDamage.h"

class Enemy_Knots;

class Enemy_Knots_TakeDamage : public Base_TakeDamage {
 public:
  Enemy_Knots* enemy_Knots = nullptr;

  void TakeDamage(Damager& damager) override;

 public:  // hooks
  void OnCreate() override;
};
