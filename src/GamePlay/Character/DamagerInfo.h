#pragma once
enum class DamagerInfo : int {
  none = 0,
  crit = 1,  // a critical hit: the attacker has already doubled the damage
};
