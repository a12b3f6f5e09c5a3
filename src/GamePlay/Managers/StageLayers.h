#pragma once
// The physics layers of a stage and which of them meet. The fence and the
// walls stop heroes and enemies; walls also meet the hero side's shots, which
// end or explode there; the map's area box and the interface meet nothing;
// the magnet meets only pickups; the shots meet only enemies, enemy shots and walls;
// a skill wall stops only enemies; a waiting vehicle meets only the hero.
// The enemy side's shots and areas have a layer of their own that meets
// what ImmunityEnemy meets but the enemies and one another: thousands of
// them fly through a crowd, and nobody listens to those pairs.
namespace engine {
class PhysicsWorld2D;
}

class StageLayers {
 public:
  static constexpr int UI = 5;
  static constexpr int Hero = 8;
  static constexpr int Enemy = 9;
  static constexpr int ImmunityEnemy = 10;
  static constexpr int Barrier = 11;
  static constexpr int Pickup = 12;
  static constexpr int Map = 13;
  static constexpr int Wall = 14;
  static constexpr int Magnet = 15;
  static constexpr int Bullet = 16;
  static constexpr int EnemyShot = 17;
  static constexpr int SkillWall = 18;
  static constexpr int Vehicle = 19;

  // Names the layers (idempotent).
  static void Name();
  // The stage's collision matrix in the scene's world.
  static void Setup(engine::PhysicsWorld2D& world);
};
