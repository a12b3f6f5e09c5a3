/*
 * Registers the shots, beams and hit effects of the heroes' main weapons, and mounts the right
 * weapon on a hero or companion being built. Registration stores the template pointers in one
 * shared struct, from which the mounting functions then wire each attack component, so it has to
 * run first. Most weapons have the same shape: a gun object at the hero's centre with a target
 * finder, a turning body under it, and a muzzle under that body. The scythe has no finder and cuts
 * with its own collider, and the laser has neither body nor muzzle.
 */
#include "Templates/HeroWeaponTemplates.h"

#include <engine/anim/AnimationLoader.h>
#include <engine/anim/Animator.h>
#include <engine/core/Time.h>
#include <engine/physics/BoxCollider2D.h>
#include <engine/physics/CircleCollider2D.h>
#include <engine/render/SpriteRenderer.h>
#include <engine/scene/Template.h>

#include "GamePlay/Weapons/HitEffects.h"
#include "GamePlay/Character/Hero/Autobot/Autobot_Attack.h"
#include "GamePlay/Character/Hero/Autobot/Autobot_Attack_FindTarget.h"
#include "GamePlay/Character/Hero/DeathGod/Scythe.h"
#include "GamePlay/Character/Hero/DeathGod/Scythe_Attack.h"
#include "GamePlay/Character/Hero/Matrix/Matrix_Attack.h"
#include "GamePlay/Character/Hero/Matrix/Matrix_Attack_FindTarget.h"
#include "GamePlay/Character/Hero/Throne/Throne_Attack.h"
#include "GamePlay/Character/Hero/Throne/Throne_Attack_FindTarget.h"
#include "GamePlay/Character/Hero/Weapon/Cannon/Cannon_Attack.h"
#include "GamePlay/Character/Hero/Weapon/Cannon/Cannon_FindTarget.h"
#include "GamePlay/Character/Hero/Weapon/CannonRocket/Missile.h"
#include "GamePlay/Character/Hero/Weapon/CannonRocket/Missile_Attack.h"
#include "GamePlay/Character/Hero/Weapon/CannonRocket/Missile_FindTarget.h"
#include "GamePlay/Character/Hero/Weapon/ChainSaw/ChainSaw_Attack.h"
#include "GamePlay/Character/Hero/Weapon/ChainSaw/ChainSaw_FindTarget.h"
#include "GamePlay/Character/Hero/Weapon/Laser/Laser_Attack.h"
#include "GamePlay/Character/Hero/Weapon/Laser/Laser_FindTarget.h"
#include "GamePlay/Character/Hero/Weapon/Penetrating/Penetrating_Attack.h"
#include "GamePlay/Character/Hero/Weapon/Penetrating/Penetrating_FindTarget.h"
#include "GamePlay/Managers/StageLayers.h"
#include "GamePlay/UIs/LoaderBar.h"
#include "Scripts/Others/PointerMovement.h"
#include "Templates/OffAfter.h"
#include "GamePlay/Weapons/Bullet.h"
#include "GamePlay/Weapons/Laser.h"

using engine::GameObject;
using engine::LayerMask;
using engine::SpriteRenderer;
using engine::Template;
using engine::Templates;
using engine::Transform;
using engine::Vector3;

namespace templates {
namespace {

constexpr int kGunOrder = 13;   // above the hero's body
// Above the guns and the magazine bar (13 to 15) and below the hit effects at 20.
constexpr int kShotOrder = 18;

// Filled by RegisterHeroWeaponTemplates and read by the Add functions. The pointers are null until
// then, so a weapon mounted too early would have nothing to fire.
struct Shots {
  const Template* autobot = nullptr;
  const Template* throne = nullptr;
  const Template* cube = nullptr;
  const Template* shell = nullptr;
  const Template* shellSkill = nullptr;
  const Template* missile = nullptr;
  const Template* penetrating = nullptr;
  const Template* laser = nullptr;
  const Template* scytheHit = nullptr;
};
Shots shots;

LayerMask Enemies() { return LayerMask::Of(StageLayers::Enemy); }

GameObject* Child(GameObject& parent, const char* name, Vector3 at = {}) {
  GameObject* o = GameObject::Create(name, &parent.transform());
  o->transform().localPosition(at);
  return o;
}

SpriteRenderer* Sprite(GameObject& o, const char* sprite, int order) {
  auto* r = o.AddComponent<SpriteRenderer>(sprite);
  r->sortingOrder = order;
  return r;
}

// The lambda keeps the sprite pointer and not a copy of the text, so pass a string literal. The
// same goes for BulletShot.
const Template* Effect(const char* name, const char* sprite, float time) {
  return Templates::Register(name, [sprite, time](GameObject& root) {
    Sprite(root, sprite, 20);
    root.AddComponent<OffAfter>()->time = time;
  });
}

// A straight Bullet that flies its 20 units on through the enemies it hits.
const Template* BulletShot(const char* name, const char* sprite, float radius, float speed, float push,
                           const Template* hit) {
  return Templates::Register(name, [=](GameObject& root) {
    root.layer(StageLayers::Bullet);
    root.AddComponent<engine::CircleCollider2D>(radius)->isTrigger(true);
    Sprite(root, sprite, kShotOrder);
    root.AddComponent<PointerMovement>()->speed = speed;
    auto* bullet = root.AddComponent<Bullet>();
    // The effect is captured as a pointer, so it has to be registered before the shot that uses
    // it.
    bullet->explosiveSource = hit;
    bullet->force = push;
  });
}

// The gun's own object at the hero's centre, with its finder on the enemies.
template <typename Finder>
GameObject* Gun(GameObject& hero, const char* name) {
  GameObject* gun = Child(hero, name);
  // Finder can be any component with a layerTarget field; each attack has a finder class of its
  // own.
  gun->AddComponent<Finder>()->layerTarget = Enemies();
  return gun;
}

// A turning part of the gun with its look.
Transform* Turret(GameObject& gun, const char* sprite) {
  // Returns the transform that the attack turns. Muzzles are created as its children, so the
  // firing point swings round with the barrel.
  GameObject* body = Child(gun, "Body");
  Sprite(*body, sprite, kGunOrder);
  return &body->transform();
}

// The gun's recoil at each shot: states "attack" (turret guns) and "fire"
// (the cannon) on the gun's turning "Body".
engine::Animator* Recoil(GameObject& gun) {
  // The clips move the child named "Body", which Turret creates. Call Turret first and keep that
  // name, or the recoil finds nothing to move.
  return gun.AddComponent<engine::Animator>(engine::AnimationLibrary::Controller("gun_shot"));
}

// The magazine's bar under the hero: a dark frame and the fill that the gun
// colours (red loaded, white filling while it reloads).
LoaderBar* MagazineBar(GameObject& gun) {
  constexpr float kWidth = 1.2f, kHeight = 0.14f;
  // Hangs on the gun and not on its "Body", so the bar stays below the hero while the turret
  // turns.
  GameObject* bar = Child(gun, "Loader", {0.0f, -1.15f, 0.0f});
  auto* frame = Sprite(*bar, "square", kGunOrder + 1);
  frame->drawMode = SpriteRenderer::DrawMode::Sized;
  // Leaves a border of 0.03 on each side: 1.26 by 0.20 around a fill of 1.2 by 0.14.
  frame->size = {kWidth + 0.06f, kHeight + 0.06f};
  frame->color = engine::Color{0.0f, 0.0f, 0.0f, 0.6f};
  auto* loader = bar->AddComponent<LoaderBar>();
  loader->width = kWidth;
  loader->height = kHeight;
  // Drawn one order above the frame, which would otherwise cover it.
  loader->fill = Sprite(*Child(*bar, "Fill"), "square", kGunOrder + 2);
  return loader;
}

// A point ahead of the hero's body: where the idle gun points.
Transform* Head(Transform& body) { return &Child(*body.gameObject(), "GunHead", {0.0f, 2.0f, 0.0f})->transform(); }

void AddAutobot(GameObject& hero) {
  GameObject* gun = Gun<Autobot_Attack_FindTarget>(hero, "Gun");
  Transform* turret = Turret(*gun, "gun_autobot");
  // The autobot's barrels point along the turret's down axis.
  turret->gameObject()->GetComponent<SpriteRenderer>()->flipY = true;
  auto* a = gun->AddComponent<Autobot_Attack>();
  a->bodyRotate = turret;
  a->bulletSource = shots.autobot;
  a->shotSound = "shoot";
  // One muzzle per barrel, 0.13 to either side. They lie at y = -0.7 and not at a positive y as on
  // the other turrets, because these barrels point down.
  for (float x : {-0.13f, 0.13f}) a->posAttacks.push_back(&Child(*turret->gameObject(), "Muzzle", {x, -0.7f, 0})->transform());
  a->timeReload = 4.0f;
  a->loader = MagazineBar(*gun);
  a->anim = Recoil(*gun);
}

// The same parts as Autobot's gun, but with a single muzzle on the up axis and no flipped sprite.
void AddThrone(GameObject& hero) {
  GameObject* gun = Gun<Throne_Attack_FindTarget>(hero, "Gun");
  Transform* turret = Turret(*gun, "gun_throne");
  auto* a = gun->AddComponent<Throne_Attack>();
  a->bodyRotate = turret;
  a->bulletSource = shots.throne;
  a->shotSound = "shoot";
  a->posAttack = &Child(*turret->gameObject(), "Muzzle", {0.0f, 0.75f, 0.0f})->transform();
  a->timeReload = 4.0f;
  a->loader = MagazineBar(*gun);
  a->anim = Recoil(*gun);
}

// Has no magazine bar or recoil. The hero's body is needed for the point that the idle gun looks
// at.
void AddMatrix(GameObject& hero, Transform& body) {
  GameObject* gun = Gun<Matrix_Attack_FindTarget>(hero, "Gun");
  Transform* turret = Turret(*gun, "gun_matrix");
  auto* a = gun->AddComponent<Matrix_Attack>();
  a->body = turret;
  a->cubeSource = shots.cube;
  a->shotSound = "laser_shoot";
  a->posAttack = &Child(*turret->gameObject(), "Muzzle", {0.0f, 0.7f, 0.0f})->transform();
  // The point is a child of the hero's body, 2 units ahead, so it moves round as the hero turns.
  a->head = Head(body);
}

// Nests three objects: "Scythe" holds the attack, "Spin" turns, and "Blade" sits off the centre
// under "Spin", so that turning "Spin" sweeps the blade round the hero.
void AddScythe(GameObject& hero) {
  GameObject* weapon = Child(hero, "Scythe");
  GameObject* spin = Child(*weapon, "Spin");
  // The blade reaches from close to the hero's body out to 2.4 units.
  GameObject* blade = Child(*spin, "Blade", {0.0f, 1.4f, 0.0f});
  blade->layer(StageLayers::Bullet);
  // The box is 2.0 long and centred 1.4 from the hero, so it covers 0.4 to 2.4 units. Changing its
  // length or the blade's position moves both ends.
  blade->AddComponent<engine::BoxCollider2D>(engine::Vector2{0.7f, 2.0f})->isTrigger(true);
  auto* cut = blade->AddComponent<Scythe>();
  cut->layerTarget = Enemies();
  cut->hitSource = shots.scytheHit;
  // The two looks are children of the one blade and share its collider. They start with the normal
  // one shown and the super one off.
  cut->normalObj = Child(*blade, "Normal");
  Sprite(*cut->normalObj, "scythe_blade", kGunOrder);
  cut->superObj = Child(*blade, "Super");
  Sprite(*cut->superObj, "scythe_blade_super", kGunOrder);
  cut->superObj->SetActive(false);
  weapon->AddComponent<Scythe_Attack>()->bodyRotate = &spin->transform();
}

void AddCannon(GameObject& hero, Transform& body) {
  GameObject* gun = Gun<Cannon_FindTarget>(hero, "Gun");
  Transform* turret = Turret(*gun, "gun_cannon");
  auto* a = gun->AddComponent<Cannon_Attack>();
  a->body = turret;
  a->bulletSource = shots.shell;
  // A second kind of shell, which is smaller, faster and pushes less than the normal one: 0.14, 15
  // and 2 against 0.18, 13 and 3.
  a->bulletSkillSource = shots.shellSkill;
  a->shotSound = "cannon_shoot";
  a->posAttack = &Child(*turret->gameObject(), "Muzzle", {0.0f, 0.8f, 0.0f})->transform();
  a->head = Head(body);
  a->anim = Recoil(*gun);
}

void AddMissile(GameObject& hero, Transform& body) {
  GameObject* gun = Gun<Missile_FindTarget>(hero, "Gun");
  Transform* turret = Turret(*gun, "gun_missile");
  auto* a = gun->AddComponent<Missile_Attack>();
  a->body = turret;
  a->bulletSource = shots.missile;
  a->shotSound = "cannon_shoot";
  a->posAttack = &Child(*turret->gameObject(), "Muzzle", {0.0f, 0.5f, 0.0f})->transform();
  a->head = Head(body);
}

void AddChainSaw(GameObject& hero, Transform& body) {
  GameObject* gun = Gun<ChainSaw_FindTarget>(hero, "Gun");
  Transform* saw = Turret(*gun, "gun_saw");
  auto* a = gun->AddComponent<ChainSaw_Attack>();
  a->body = saw;
  // Found by name and not taken from shots, so "Slash" must already be registered when Megan is
  // built.
  a->slashSource = Templates::Find("Slash");
  a->shotSound = "blade_swing";
  a->posAttack = &Child(*saw->gameObject(), "Tip", {0.0f, 0.9f, 0.0f})->transform();
  a->head = Head(body);
}

// Only a finder and the beam's template: the gun has no turning body, muzzle, idle point or
// magazine bar.
void AddLaser(GameObject& hero) {
  GameObject* gun = Gun<Laser_FindTarget>(hero, "Gun");
  auto* a = gun->AddComponent<Laser_Attack>();
  a->laserSources = shots.laser;
  a->shotSound = "laser_shoot";
}

void AddPenetrating(GameObject& hero, Transform& body) {
  GameObject* gun = Gun<Penetrating_FindTarget>(hero, "Gun");
  Transform* turret = Turret(*gun, "gun_penetrating");
  auto* a = gun->AddComponent<Penetrating_Attack>();
  a->body = turret;
  // This attack gets the hero's body itself, where the other guns that take a body get a point
  // ahead of it.
  a->playerBody = &body;
  a->bulletSource = shots.penetrating;
  a->shotSound = "shoot";
  // Close to the hero's centre, so that the bullet also hits an enemy on the hero.
  a->posAttack = &Child(*turret->gameObject(), "Muzzle", {0.0f, 0.4f, 0.0f})->transform();
}

}  // namespace

// The effects are registered before the shots, because each shot's builder captures a pointer to
// its effect.
void RegisterHeroWeaponTemplates() {
  const Template* hit = Effect("Explosive_Weapon", "hit_weapon", 0.15f);
  shots.scytheHit = Effect("Explosive_Scythe", "hit_scythe", 0.2f);
  // Sparks at every hit of the guns and of the scythe: particle systems.
  HitEffects::RegisterKind("Explosive_Weapon", {"hit_weapon", 0.15f});
  // Name, sprite and time repeat those passed to Effect above, so change them in both places.
  HitEffects::RegisterKind("Explosive_Scythe", {"hit_scythe", 0.2f});
  const Template* blast = Effect("Explosive_Missile", "explosion_missile", 0.3f);
  // The three numbers are the collider's radius, the speed and the push. Across the guns they run
  // from a light 0.12, 16 and 1 here to 0.25, 18 and 4 for the penetrating bullet.
  shots.autobot = BulletShot("Bullet_Autobot", "shot_autobot", 0.12f, 16.0f, 1.0f, hit);
  shots.throne = BulletShot("Bullet_Throne", "shot_throne", 0.14f, 16.0f, 1.5f, hit);
  shots.cube = BulletShot("Cube_Matrix", "shot_cube", 0.22f, 9.0f, 3.0f, hit);
  shots.shell = BulletShot("Shell_Cannon", "shot_shell", 0.18f, 13.0f, 3.0f, hit);
  shots.shellSkill = BulletShot("Shell_CannonSkill", "shot_shell_skill", 0.14f, 15.0f, 2.0f, hit);
  shots.penetrating = BulletShot("Bullet_Penetrating", "shot_penetrating", 0.25f, 18.0f, 4.0f, hit);
  // Built by hand because it carries a Missile component in place of the Bullet that BulletShot
  // adds, and it ends in the larger missile explosion.
  shots.missile = Templates::Register("Missile_Hero", [blast](GameObject& root) {
    root.layer(StageLayers::Bullet);
    root.AddComponent<engine::CircleCollider2D>(0.15f)->isTrigger(true);
    Sprite(root, "shot_missile", kShotOrder);
    root.AddComponent<PointerMovement>()->speed = 9.0f;
    root.AddComponent<Missile>()->explosiveSource = blast;
  });
  // A beam from its origin along its up axis, lit for 0.25 s. It is as long as
  // the gun's finder reaches (sizes only grow it), so every enemy the finder
  // chose is in the beam.
  shots.laser = Templates::Register("Laser_Brucy", [hit](GameObject& root) {
    root.layer(StageLayers::Bullet);
    // Read from the attack's own range and not typed in again, so the beam and the finder stay
    // equal when the range is tuned.
    const float length = Laser_Attack::kRange;
    auto* box = root.AddComponent<engine::BoxCollider2D>(engine::Vector2{0.3f, length});
    box->isTrigger(true);
    // A box is centred on its object, which would put half of the beam behind the origin. Moving
    // it by half its length makes it run from 0 to length.
    box->offset({0.0f, length / 2.0f});
    auto* look = Sprite(root, "laser_beam", kShotOrder);
    look->drawMode = SpriteRenderer::DrawMode::Sized;
    look->size = {0.35f, length};
    root.AddComponent<Laser>()->explosiveSource = hit;
    root.AddComponent<OffAfter>()->time = 0.25f;
  });
}

// Serves playable heroes and companions alike. Body is the part that turns with the drive, and it
// goes only to the guns that use it. An id without a case gets no weapon and raises no error.
void AddHeroWeapon(GameObject& hero, Transform& body, HeroID heroID) {
  switch (heroID) {
    case HeroID::raphen: AddCannon(hero, body); break;
    case HeroID::megan: AddChainSaw(hero, body); break;
    case HeroID::zane: AddMissile(hero, body); break;
    case HeroID::brucy: AddLaser(hero); break;
    case HeroID::mike: AddPenetrating(hero, body); break;
    case HeroID::autobot: AddAutobot(hero); break;
    case HeroID::throne: AddThrone(hero); break;
    case HeroID::deathGod: AddScythe(hero); break;
    case HeroID::matrix: AddMatrix(hero, body); break;
    default: break;
  }
}

}  // namespace templates
