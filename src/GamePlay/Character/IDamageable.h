#pragma once
class Damager;

// Anything that can be hit.
class IDamageable {
 public:
  virtual ~IDamageable() = default;
  virtual void TakeDamage(Damager& damager) = 0;
};
