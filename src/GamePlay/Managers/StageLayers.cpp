#include "GamePlay/Managers/StageLayers.h"

#include <engine/physics/PhysicsWorld2D.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Layers.h>

void StageLayers::Name() {
  engine::Layers::SetName(UI, "UI");
  engine::Layers::SetName(Hero, "Hero");
  engine::Layers::SetName(Enemy, "Enemy");
  engine::Layers::SetName(ImmunityEnemy, "ImmunityEnemy");
  engine::Layers::SetName(Barrier, "Barrier");
  engine::Layers::SetName(Pickup, "Pickup");
  engine::Layers::SetName(Map, "Map");
  engine::Layers::SetName(Wall, "Wall");
  engine::Layers::SetName(Magnet, "Magnet");
  engine::Layers::SetName(Bullet, "Bullet");
  engine::Layers::SetName(EnemyShot, "EnemyShot");
  engine::Layers::SetName(SkillWall, "SkillWall");
  engine::Layers::SetName(Vehicle, "Vehicle");
}

void StageLayers::Setup(engine::PhysicsWorld2D& world) {
  Name();
  const engine::LayerMask bodies = engine::LayerMask::Of(Hero) | engine::LayerMask::Of(Enemy) |
                                   engine::LayerMask::Of(ImmunityEnemy);
  world.SetLayerCollisionMask(UI, engine::LayerMask());
  world.SetLayerCollisionMask(Map, engine::LayerMask());
  world.SetLayerCollisionMask(Barrier, bodies);
  world.SetLayerCollisionMask(Wall, bodies | engine::LayerMask::Of(Bullet));
  world.SetLayerCollisionMask(Magnet, engine::LayerMask::Of(Pickup));
  // Pickups are only collected (by the hero's magnet), and enemies never
  // touch one another: a crowd of both would otherwise fill the contact
  // lists with pairs nobody listens to.
  world.SetLayerCollisionMask(Pickup, engine::LayerMask::Of(Magnet));
  world.SetLayerCollisionMask(Enemy, engine::LayerMask(world.GetLayerCollisionMask(Enemy).value &
                                                       ~engine::LayerMask::Of(Enemy).value));
  // The hero side's shots hit enemies and their shots and end at walls; they
  // meet neither one another nor the hero (nobody listens to those pairs).
  world.SetLayerCollisionMask(Bullet, engine::LayerMask::Of(Enemy) | engine::LayerMask::Of(ImmunityEnemy) |
                                          engine::LayerMask::Of(Wall));
  world.SetLayerCollisionMask(SkillWall, engine::LayerMask::Of(Enemy));
  // Any train head that stays on a vehicle collects it, and segmented enemies
  // carry one: only the hero's side reaches a vehicle's trigger (the hero
  // sits on ImmunityEnemy while immune).
  world.SetLayerCollisionMask(Vehicle, engine::LayerMask::Of(Hero) | engine::LayerMask::Of(ImmunityEnemy));
  // Last, from ImmunityEnemy's final row (the immune hero included).
  world.SetLayerCollisionMask(EnemyShot, engine::LayerMask(world.GetLayerCollisionMask(ImmunityEnemy).value &
                                                           ~engine::LayerMask::Of(Enemy).value &
                                                           ~engine::LayerMask::Of(EnemyShot).value));
}
