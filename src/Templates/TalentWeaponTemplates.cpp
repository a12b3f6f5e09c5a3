/*
 * Builds the talent weapons as child objects of a hero, and registers the templates of the things
 * those weapons place or fire. Each weapon child carries an attack component, in some cases beside
 * a finder that picks enemies, and the attack holds pointers to the templates it uses. Axes, saws,
 * beams, the magnetic field and the blade whirl are instead built straight into the hero and
 * handed to their attack. The templates are looked up by name while the hero is being built, so
 * they have to be registered by then, and a name has to be spelled the same in both places.
 */
#include "Templates/TalentWeaponTemplates.h"

#include <memory>

#include <engine/anim/AnimationClip.h>
#include <engine/anim/Animator.h>
#include <engine/anim/AnimatorController.h>
#include <engine/physics/BoxCollider2D.h>
#include <engine/physics/CircleCollider2D.h>
#include <engine/render/ParticleEmitter.h>
#include <engine/render/SpriteRenderer.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Hero/Weapon/Axe/Axe.h"
#include "GamePlay/Character/Hero/Weapon/Axe/Axe_Attack.h"
#include "GamePlay/Character/Hero/Weapon/BlackHole/BlackHole.h"
#include "GamePlay/Character/Hero/Weapon/BlackHole/BlackHole_Attack.h"
#include "GamePlay/Character/Hero/Weapon/Bomb/Bomb.h"
#include "GamePlay/Character/Hero/Weapon/Bomb/Bomb_Attack.h"
#include "GamePlay/Character/Hero/Weapon/DrillShot/Drill.h"
#include "GamePlay/Character/Hero/Weapon/DrillShot/DrillShot_Attack.h"
#include "GamePlay/Character/Hero/Weapon/Earthquake/Earthquake_Attack.h"
#include "GamePlay/Character/Hero/Weapon/Earthquake/Earthquake_FindTarget.h"
#include "GamePlay/Character/Hero/Weapon/EnergyBlock/EnergyBlock_Attack.h"
#include "GamePlay/Character/Hero/Weapon/EnergyBlock/EnergyBlock_Attack_FindTarget.h"
#include "GamePlay/Character/Hero/Weapon/EnergyDrink/EnergyDrink_Attack.h"
#include "GamePlay/Character/Hero/Weapon/HellBurn/HellBurn_Attack.h"
#include "GamePlay/Character/Hero/Weapon/HellBurn/HellBurn_FindTarget.h"
#include "GamePlay/Character/Hero/Weapon/Cannon/Cannon_Attack.h"
#include "GamePlay/Character/Hero/Weapon/Invisible/BigGun_Attack.h"
#include "GamePlay/Character/Hero/Weapon/LaserVortex/LaserVortex.h"
#include "GamePlay/Character/Hero/Weapon/LaserVortex/LaserVortex_Attack.h"
#include "GamePlay/Character/Hero/Weapon/Lightning/Lightning_Attack.h"
#include "GamePlay/Character/Hero/Weapon/Lightning/Lightning_FindTarget.h"
#include "GamePlay/Character/Hero/Weapon/Magnetic/Magnetic_Attack.h"
#include "GamePlay/Character/Hero/Weapon/Magnetic/Magnetic_FindTarget.h"
#include "GamePlay/Character/Hero/Weapon/Mines/Mines.h"
#include "GamePlay/Character/Hero/Weapon/Mines/Mines_Attack.h"
#include "GamePlay/Character/Hero/Weapon/OilBottle/OilBottle.h"
#include "GamePlay/Character/Hero/Weapon/OilBottle/OilBottle_Attack.h"
#include "GamePlay/Character/Hero/Weapon/Rocket/Rocket.h"
#include "GamePlay/Character/Hero/Weapon/Rocket/Rocket_Attack.h"
#include "GamePlay/Character/Hero/Weapon/RocketPointer/RocketPointer.h"
#include "GamePlay/Character/Hero/Weapon/RocketPointer/RocketPointer_Attack.h"
#include "GamePlay/Character/Hero/Weapon/SawBlade/Saw.h"
#include "GamePlay/Character/Hero/Weapon/SawBlade/SawBlade_Attack.h"
#include "GamePlay/Character/Hero/Weapon/SlashVortex/SlashVortex.h"
#include "GamePlay/Character/Hero/Weapon/SlashVortex/SlashVortex_Attack.h"
#include "GamePlay/Others/PathMovement.h"
#include "GamePlay/Managers/StageLayers.h"
#include "GamePlay/Weapons/PointerLightning.h"
#include "Scripts/Others/PointerMovement.h"
#include "Templates/ShotTemplates.h"

using engine::GameObject;
using engine::Templates;

namespace templates {
namespace {

constexpr int kWeaponOrder = 14;  // above the hero and its gun
constexpr int kGroundOrder = 3;   // under the actors

// The new object is parented to `parent`, so it follows the hero or the projectile it belongs to.
GameObject* Child(GameObject& parent, const char* name) { return GameObject::Create(name, &parent.transform()); }

// The one mask given to the finders and to the damaging parts here, so what counts as a target is
// changed in this place.
engine::LayerMask Enemies() { return engine::LayerMask::Of(StageLayers::Enemy); }

// Returns the renderer for further setup; the drawing order defaults to the weapon level, and
// things lying on the ground pass their own.
engine::SpriteRenderer* Sprite(GameObject& o, const char* sprite, int order = kWeaponOrder) {
  auto* r = o.AddComponent<engine::SpriteRenderer>(sprite);
  r->sortingOrder = order;
  return r;
}

// A weapon object of the hero with its finder on the enemies.
template <typename Finder>
GameObject* WithFinder(GameObject& hero, const char* name) {
  // The finder is added first and the object is returned, so the caller puts the attack on the
  // same object, next to its finder.
  GameObject* weapon = Child(hero, name);
  weapon->AddComponent<Finder>()->layerTarget = Enemies();
  return weapon;
}

void AddEnergyDrink(GameObject& hero) { Child(hero, "EnergyDrink")->AddComponent<EnergyDrink_Attack>(); }

void AddHellBurn(GameObject& hero) {
  // "HellBurn" is the name of both the child object and the template it places; the two are
  // unrelated lookups.
  WithFinder<HellBurn_FindTarget>(hero, "HellBurn")->AddComponent<HellBurn_Attack>()->hellBurnSource =
      Templates::Find("HellBurn");
}

void AddBigGun(GameObject& hero) {
  Child(hero, "BigGun")->AddComponent<BigGun_Attack>()->gunSource = Templates::Find("MiniGun");
}

// Six axes, more than any level uses, hidden until the talent is picked.
void AddAxe(GameObject& hero) {
  GameObject* weapon = Child(hero, "Axe");
  // The axes hang under a ring of their own, so the attack can handle them together through
  // axeParent without touching the weapon object that it sits on itself.
  GameObject* ring = Child(*weapon, "Axes");
  auto* attack = weapon->AddComponent<Axe_Attack>();
  attack->axeParent = ring;
  // Looked up once and shared by the six axes as their hit effect.
  const engine::Template* hit = Templates::Find("Explosive_Weapon");
  for (int i = 0; i < 6; ++i) {
    GameObject* o = Child(*ring, "Axe");
    // Each axe is a trigger on the hero's shot layer, so it reports overlaps instead of pushing
    // what it touches.
    o->layer(StageLayers::Bullet);
    o->AddComponent<engine::CircleCollider2D>(0.35f)->isTrigger(true);
    Sprite(*o, "talent_axe");
    auto* axe = o->AddComponent<Axe>();
    axe->layerTarget = Enemies();
    axe->hitSource = hit;
    // The list keeps the order in which the axes were made. They all start at the ring's centre;
    // nothing here spreads them out.
    attack->axes.push_back(axe);
  }
}

void AddBomb(GameObject& hero) { Child(hero, "Bomb")->AddComponent<Bomb_Attack>()->bombSource = Templates::Find("Bomb"); }

void AddDrillShot(GameObject& hero) {
  // The attack gets both templates up front, so going from the normal drill to the super one needs
  // no rebuilding of the hero.
  auto* a = Child(hero, "DrillShot")->AddComponent<DrillShot_Attack>();
  a->drillSourceNormal = Templates::Find("Drill");
  a->drillSourceSuper = Templates::Find("Drill_Super");
}

void AddBlackHole(GameObject& hero) {
  auto* a = Child(hero, "BlackHole")->AddComponent<BlackHole_Attack>();
  a->blackHoleSource = Templates::Find("BlackHole");
  a->timeImpact = 0.5f;
}

void AddEarthquake(GameObject& hero) {
  // "Effect_Earthquake" is a fade effect registered at the end of RegisterTalentWeaponTemplates:
  // it only shows the strike and carries no damage setup.
  WithFinder<Earthquake_FindTarget>(hero, "Earthquake")->AddComponent<Earthquake_Attack>()->earthquakeSource =
      Templates::Find("Effect_Earthquake");
}

void AddEnergyBlock(GameObject& hero) {
  WithFinder<EnergyBlock_Attack_FindTarget>(hero, "EnergyBlock")->AddComponent<EnergyBlock_Attack>()->explosiveSource =
      Templates::Find("Effect_EnergyBlock");
}

void AddLightning(GameObject& hero) {
  // The normal bolt comes from the shot templates, the super one is registered in this file.
  auto* a = WithFinder<Lightning_FindTarget>(hero, "Lightning")->AddComponent<Lightning_Attack>();
  a->lightningSourceNormal = Templates::Find("PointerLightning");
  a->lightningSourceSuper = Templates::Find("PointerLightning_Super");
}

// The field is two units across at scale 1: scaled to the radius it covers
// the circle it hurts.
void AddMagnetic(GameObject& hero) {
  GameObject* weapon = WithFinder<Magnetic_FindTarget>(hero, "Magnetic");
  auto* a = weapon->AddComponent<Magnetic_Attack>();
  // Both looks hang under "Field", so a single scale on it resizes whichever is shown. At scale 1
  // the radius is one unit, so a radius of 3 needs scale 3.
  a->magneticObj = Child(*weapon, "Field");
  a->magneticObjNormal = Child(*a->magneticObj, "Normal");
  // Drawn at the ground level, so that the field does not cover the actors standing in it.
  Sprite(*a->magneticObjNormal, "talent_magnetic", kGroundOrder);
  a->magneticObjSuper = Child(*a->magneticObj, "Super");
  Sprite(*a->magneticObjSuper, "talent_magnetic_super", kGroundOrder);
}

void AddMines(GameObject& hero) {
  Child(hero, "Mines")->AddComponent<Mines_Attack>()->minesSource = Templates::Find("Mines");
}

void AddOilBottle(GameObject& hero) {
  Child(hero, "OilBottle")->AddComponent<OilBottle_Attack>()->oilBottleSource = Templates::Find("OilBottle");
}

void AddRocket(GameObject& hero) {
  auto* a = Child(hero, "Rocket")->AddComponent<Rocket_Attack>();
  a->rocketSourceNormal = Templates::Find("Rocket");
  a->rocketSourceSuper = Templates::Find("Rocket_Super");
}

// Raphen's: the salvo follows the cannon's target.
void AddRocketPointer(GameObject& hero) {
  auto* a = Child(hero, "RocketPointer")->AddComponent<RocketPointer_Attack>();
  a->rocketPointerSource = Templates::Find("RocketPointer");
  // The cannon is searched for among the hero's objects right now, so it has to be on the hero
  // before the talent weapons are added.
  a->cannon_Attack = hero.GetComponentInChildren<Cannon_Attack>(true);
}

// Eight beams, more than the record asks for, on the hero's shot layer.
void AddLaserVortex(GameObject& hero) {
  GameObject* weapon = Child(hero, "LaserVortex");
  auto* a = weapon->AddComponent<LaserVortex_Attack>();
  // As with the axes, the beams get a parent of their own, apart from the object that carries the
  // attack.
  a->laserVortexParent = Child(*weapon, "Beams");
  for (int i = 0; i < 8; ++i) {
    GameObject* o = Child(*a->laserVortexParent, "Beam");
    o->layer(StageLayers::Bullet);
    // The collider is long and thin, 1.5 along the beam's right axis and 0.3 across, so turning
    // the beam turns the area it hits.
    o->AddComponent<engine::BoxCollider2D>(engine::Vector2{1.5f, 0.3f})->isTrigger(true);
    Sprite(*o, "talent_laser_vortex");
    auto* beam = o->AddComponent<LaserVortex>();
    beam->layerTarget = Enemies();
    a->laserVortexs.push_back(beam);
  }
}

// The ring's "activate": out, the saws grow to their orbit and cut; away,
// they shrink into the hero and their colliders are off.
std::shared_ptr<const engine::AnimatorController> SawRing() {
  using engine::ChannelProperty;
  // One recipe for both directions: the scale runs from `from` to `to` in 0.2 seconds, while "cut"
  // takes the value of `to` at once.
  auto clip = [](const char* name, float from, float to) {
    auto c = std::make_shared<engine::AnimationClip>(name, 0.2f);
    // It scales the parent "Saws", not each saw, so the orbit shrinks together with the blades.
    // The name has to match the child made in AddSawBlade.
    c->AddChannel(ChannelProperty::Scale, "Saws").Key(0.0f, engine::Vector3{from, from, 1}).Key(0.2f, engine::Vector3{to, to, 1});
    // Stepped and keyed at time 0, so "cut" never passes through values in between: going out, the
    // saws cut from the start of their growth; going away, they stop cutting before they have
    // shrunk.
    c->AddChannel(ChannelProperty::Float, {}, "cut", engine::Interpolation::Step).Key(0.0f, to);
    return c;
  };
  auto c = std::make_shared<engine::AnimatorController>("SawBlade");
  c->AddParameter("activate", engine::AnimatorParameterType::Bool);
  c->AddState("away", clip("saw_away", 1.0f, 0.0f));
  c->AddState("out", clip("saw_out", 0.0f, 1.0f));
  // The two transitions test opposite values of the same flag, so the ring follows "activate" in
  // both directions.
  c->AddTransition("away", "out", {{"activate", true}});
  c->AddTransition("out", "away", {{"activate", false}});
  c->Finalize();
  return c;
}

// Six saws, more than any level uses, hidden until the talent is picked.
void AddSawBlade(GameObject& hero) {
  // Made anew for each hero built, unlike a controller captured at registration.
  const std::shared_ptr<const engine::AnimatorController> ring = SawRing();
  GameObject* weapon = Child(hero, "SawBlade");
  auto* a = weapon->AddComponent<SawBlade_Attack>();
  a->sawParent = Child(*weapon, "Saws");
  const engine::Template* hit = Templates::Find("Explosive_Weapon");
  // Collected beside the saws because the animator binding below has to reach the colliders
  // themselves.
  std::vector<engine::CircleCollider2D*> blades;
  for (int i = 0; i < 6; ++i) {
    GameObject* o = Child(*a->sawParent, "Saw");
    o->layer(StageLayers::Bullet);
    blades.push_back(o->AddComponent<engine::CircleCollider2D>(0.4f));
    blades.back()->isTrigger(true);
    auto* saw = o->AddComponent<Saw>();
    saw->normalObj = Child(*o, "Normal");
    Sprite(*saw->normalObj, "talent_saw");
    saw->superObj = Child(*o, "Super");
    Sprite(*saw->superObj, "talent_saw_super");
    // Only the normal look is shown at the start. Both looks are children of the saw, so swapping
    // them leaves its collider alone.
    saw->superObj->SetActive(false);
    saw->layerTarget = Enemies();
    saw->hitSource = hit;
    a->saws.push_back(saw);
  }
  // The animator sits on the weapon, the parent of "Saws", because its clips find that child by
  // name.
  a->anim = weapon->AddComponent<engine::Animator>(ring);
  // The list is captured by value, since the local vector is gone once this function returns.
  // "cut" is 0 or 1 here, so the 0.5 threshold simply turns it into off or on.
  a->anim->BindFloat("cut", [blades](float cut) {
    for (engine::CircleCollider2D* b : blades) b->enabled(cut > 0.5f);
  });
}

// Megan's: a whirl of blades thrown out around her, once per show; it hides
// itself when the last blade has gone.
void AddSlashVortex(GameObject& hero) {
  GameObject* weapon = Child(hero, "SlashVortex");
  auto* a = weapon->AddComponent<SlashVortex_Attack>();
  GameObject* vortex = Child(*weapon, "Vortex");
  // The emitter and the damage sit on the same object, so showing or hiding it starts or stops
  // both together.
  auto* blades = vortex->AddComponent<engine::ParticleEmitter>(48);
  blades->SetSprite("talent_slash_blade");
  blades->loop = false;
  blades->duration = 0.6f;
  // 60 blades a second for 0.6 seconds makes about 36, within the 48 the emitter is created with.
  // Raise that number along with the rate or the duration.
  blades->rateOverTime = 60.0f;
  // At 7 to 9 units a second a blade travels 3.5 to 4.5 units in its half second. The last one,
  // thrown at 0.6 seconds, is gone at about 1.1.
  blades->lifetimeMin = blades->lifetimeMax = 0.5f;
  blades->speedMin = 7.0f;
  blades->speedMax = 9.0f;
  blades->sizeMin = blades->sizeMax = 0.5f;
  blades->shapeRadius = 0.8f;
  blades->rotationMin = 0.0f;
  blades->rotationMax = 360.0f;
  // 720 degrees a second over half a second is one full turn for each blade.
  blades->angularVelocity = 720.0f;
  // The blades live in the object's own space, so the whirl moves along with the hero instead of
  // trailing behind.
  blades->worldSpace = false;
  blades->colorOverLifeEnd = {1, 1, 1, 0};
  blades->sortingOrder = kWeaponOrder + 1;
  auto* damage = vortex->AddComponent<SlashVortex>();
  damage->layerTarget = Enemies();
  a->slashObj = vortex;
  a->slashVortex = damage;
  // Hidden last, once everything is wired, so the whirl does not play until it is shown.
  vortex->SetActive(false);
}

// A drill: a trigger on the hero's shot layer that bores through enemies.
void BuildDrill(GameObject& root, const char* sprite, float speed) {
  root.layer(StageLayers::Bullet);
  root.AddComponent<engine::CircleCollider2D>(0.3f)->isTrigger(true);
  Sprite(root, sprite);
  auto* drill = root.AddComponent<Drill>();
  // Speed belongs to Drill itself; unlike the rocket, the drill gets no PointerMovement.
  drill->layerTarget = Enemies();
  drill->speed = speed;
}

// A rocket: a trigger on the hero's shot layer, its nose along its right
// axis, with its shadow; 8 units a second, so that its life (5 s, more with
// the bracer) usually ends before its 50 units do.
void BuildRocket(GameObject& root, const char* sprite) {
  root.layer(StageLayers::Bullet);
  root.AddComponent<engine::CircleCollider2D>(0.3f)->isTrigger(true);
  // 5 seconds at 8 units a second is 40 units, short of the 50. Only a life beyond 6.25 seconds
  // would reach that distance, so a change of speed also changes which limit ends the flight.
  root.AddComponent<PointerMovement>()->speed = 8.0f;
  Sprite(root, sprite, kWeaponOrder + 2);
  GameObject* shadow = Child(root, "Shadow");
  // One level below the rocket, 15 against 16, so the shadow never covers it, yet both are above
  // the other weapons at 14.
  Sprite(*shadow, "talent_rocket_shadow", kWeaponOrder + 1);
  auto* rocket = root.AddComponent<Rocket>();
  rocket->layerTarget = Enemies();
  rocket->shadow = shadow;
  // The blast is one of the shot templates, so those have to be registered before this lookup
  // runs.
  rocket->explosiveSource = Templates::Find("Explosive_Area");
}

}  // namespace

// The builders are lambdas that capture nothing; they look up the templates they need by name each
// time they run.
void RegisterTalentWeaponTemplates() {
  Templates::Register("Bomb", [](GameObject& root) {
    root.layer(StageLayers::Bullet);
    // The bomb gets no collider here, only movement, unlike the drill and the rocket.
    root.AddComponent<PointerMovement>()->speed = 6.0f;
    GameObject* body = Child(root, "Body");
    Sprite(*body, "talent_bomb", kWeaponOrder);
    auto* bomb = root.AddComponent<Bomb>();
    bomb->layerTarget = Enemies();
    // The picture is on a child, and the root draws nothing itself, so Bomb can treat the picture
    // apart from the object that moves.
    bomb->body = body;
    bomb->explosiveSource = Templates::Find("Explosive_Area");
  });
  Templates::Register("Drill", [](GameObject& root) { BuildDrill(root, "talent_drill", 8.0f); });
  // Built like the normal drill; only the sprite and the speed, 10 instead of 8, differ.
  Templates::Register("Drill_Super", [](GameObject& root) { BuildDrill(root, "talent_drill_super", 10.0f); });
  // Two units across at scale 1: at scale Range it covers the circle it strikes.
  Templates::Register("BlackHole", [](GameObject& root) {
    root.layer(StageLayers::Bullet);
    Sprite(root, "talent_blackhole", kGroundOrder);
    // 16 particles a second that live 0.6 seconds leave about 10 alive at once, well below the 32
    // reserved.
    auto* swirl = root.AddComponent<engine::ParticleEmitter>(32);
    swirl->rateOverTime = 16.0f;
    swirl->lifetimeMin = swirl->lifetimeMax = 0.6f;
    // With no speed the specks stay where they appear and only fade.
    swirl->speedMin = swirl->speedMax = 0.0f;
    swirl->sizeMin = 0.1f;
    swirl->sizeMax = 0.25f;
    swirl->startColor = {0.75f, 0.5f, 1.0f, 0.8f};
    swirl->colorOverLifeEnd = {1, 1, 1, 0};
    // One above the hole, at 4, which is still on the ground side of the drawing order.
    swirl->sortingOrder = kGroundOrder + 1;
    auto* hole = root.AddComponent<BlackHole>();
    hole->layerTarget = Enemies();
    hole->particles = {swirl};
  });
  Templates::Register("PointerLightning_Super", [](GameObject& root) {
    root.layer(StageLayers::Bullet);
    // At 18 it is drawn over the other weapons, rockets included.
    Sprite(root, "talent_lightning_super", kWeaponOrder + 4);
    root.AddComponent<PointerLightning>()->layerTarget = Enemies();
  });
  // It flies as the bare mine; landed, its light shows.
  Templates::Register("Mines", [](GameObject& root) {
    root.layer(StageLayers::Bullet);
    root.AddComponent<PointerMovement>()->speed = 5.0f;
    Sprite(root, "talent_mine", kGroundOrder + 1);
    GameObject* body = Child(root, "Body");
    // The light is a separate child drawn one level above the mine (5 over 4); Mines is given this
    // child, not the mine's own sprite, as its body.
    Sprite(*body, "talent_mine_light", kGroundOrder + 2);
    auto* mine = root.AddComponent<Mines>();
    mine->layerTarget = Enemies();
    mine->body = body;
    mine->explosiveSource = Templates::Find("Explosive_Area");
  });
  Templates::Register("OilBottle", [](GameObject& root) {
    root.layer(StageLayers::Bullet);
    // The bottle follows a path and has no collider. What it leaves behind comes from the "Burn"
    // template.
    root.AddComponent<PathMovement>();
    Sprite(root, "talent_oil_bottle");
    root.AddComponent<OilBottle>()->burnSource = Templates::Find("Burn");
  });
  Templates::Register("Rocket", [](GameObject& root) { BuildRocket(root, "talent_rocket"); });
  Templates::Register("Rocket_Super", [](GameObject& root) { BuildRocket(root, "talent_rocket_super"); });
  // Its body's nose is its down axis, turned along the path.
  Templates::Register("RocketPointer", [](GameObject& root) {
    root.layer(StageLayers::Bullet);
    root.AddComponent<PathMovement>();
    GameObject* body = Child(root, "Body");
    // The sprite sits on a child so that it can be turned along the path without turning the root.
    Sprite(*body, "talent_rocket_pointer", kWeaponOrder + 2);
    auto* rocket = root.AddComponent<RocketPointer>();
    rocket->layerTarget = Enemies();
    rocket->body = body;
    rocket->explosiveSource = Templates::Find("Explosive_Area");
  });
  // These two names have to match the lookups in AddEarthquake and AddEnergyBlock. The last number
  // is the fade time in game seconds, after which the effect goes back to the pool.
  RegisterFadeEffect("Effect_Earthquake", "talent_quake", 0.45f);
  RegisterFadeEffect("Effect_EnergyBlock", "talent_energy_block", 0.35f);
}

// Thirteen weapons go to every hero, then at most one of the hero's own; a hero not named below
// gets just the thirteen. Nothing checks for weapons already there, so a second call on the same
// hero would add a second set.
void AddTalentWeapons(GameObject& hero, HeroID heroID) {
  AddEnergyDrink(hero);
  AddHellBurn(hero);
  AddAxe(hero);
  AddDrillShot(hero);
  AddBlackHole(hero);
  AddEarthquake(hero);
  AddEnergyBlock(hero);
  AddLightning(hero);
  AddMagnetic(hero);
  AddMines(hero);
  AddOilBottle(hero);
  AddRocket(hero);
  AddSawBlade(hero);
  if (heroID == HeroID::brucy) AddLaserVortex(hero);
  // AddRocketPointer reads the hero's cannon, so this hero needs its gun built before this
  // function is called.
  if (heroID == HeroID::raphen) AddRocketPointer(hero);
  if (heroID == HeroID::megan) AddSlashVortex(hero);
  if (heroID == HeroID::autobot) AddBomb(hero);
  if (heroID == HeroID::throne) AddBigGun(hero);
}

}  // namespace templates
