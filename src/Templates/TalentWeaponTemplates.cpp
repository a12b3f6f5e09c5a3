#include "Templates/TalentWeaponTemplates.h"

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
#include "GamePlay/Character/Hero/Weapon/Invisible/BigGun_Attack.h"
#include "GamePlay/Managers/StageLayers.h"
#include "Scripts/Others/PointerMovement.h"
#include "Templates/ShotTemplates.h"

using engine::GameObject;
using engine::Templates;

namespace templates {
namespace {

constexpr int kWeaponOrder = 14;  // above the hero and its gun
constexpr int kGroundOrder = 3;   // under the actors

GameObject* Child(GameObject& parent, const char* name) { return GameObject::Create(name, &parent.transform()); }

engine::LayerMask Enemies() { return engine::LayerMask::Of(StageLayers::Enemy); }

engine::SpriteRenderer* Sprite(GameObject& o, const char* sprite, int order = kWeaponOrder) {
  auto* r = o.AddComponent<engine::SpriteRenderer>(sprite);
  r->sortingOrder = order;
  return r;
}

// A weapon object of the hero with its finder on the enemies.
template <typename Finder>
GameObject* WithFinder(GameObject& hero, const char* name) {
  GameObject* weapon = Child(hero, name);
  weapon->AddComponent<Finder>()->layerTarget = Enemies();
  return weapon;
}

void AddEnergyDrink(GameObject& hero) { Child(hero, "EnergyDrink")->AddComponent<EnergyDrink_Attack>(); }

void AddHellBurn(GameObject& hero) {
  WithFinder<HellBurn_FindTarget>(hero, "HellBurn")->AddComponent<HellBurn_Attack>()->hellBurnSource =
      Templates::Find("HellBurn");
}

void AddBigGun(GameObject& hero) {
  Child(hero, "BigGun")->AddComponent<BigGun_Attack>()->gunSource = Templates::Find("MiniGun");
}

// Six axes, more than any level uses, hidden until the talent is picked.
void AddAxe(GameObject& hero) {
  GameObject* weapon = Child(hero, "Axe");
  GameObject* ring = Child(*weapon, "Axes");
  auto* attack = weapon->AddComponent<Axe_Attack>();
  attack->axeParent = ring;
  const engine::Template* hit = Templates::Find("Explosive_Weapon");
  for (int i = 0; i < 6; ++i) {
    GameObject* o = Child(*ring, "Axe");
    o->layer(StageLayers::Bullet);
    o->AddComponent<engine::CircleCollider2D>(0.35f)->isTrigger(true);
    Sprite(*o, "talent_axe");
    auto* axe = o->AddComponent<Axe>();
    axe->layerTarget = Enemies();
    axe->hitSource = hit;
    attack->axes.push_back(axe);
  }
}

void AddBomb(GameObject& hero) { Child(hero, "Bomb")->AddComponent<Bomb_Attack>()->bombSource = Templates::Find("Bomb"); }

void AddDrillShot(GameObject& hero) {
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
  WithFinder<Earthquake_FindTarget>(hero, "Earthquake")->AddComponent<Earthquake_Attack>()->earthquakeSource =
      Templates::Find("Effect_Earthquake");
}

void AddEnergyBlock(GameObject& hero) {
  WithFinder<EnergyBlock_Attack_FindTarget>(hero, "EnergyBlock")->AddComponent<EnergyBlock_Attack>()->explosiveSource =
      Templates::Find("Effect_EnergyBlock");
}

// A drill: a trigger on the hero's shot layer that bores through enemies.
void BuildDrill(GameObject& root, const char* sprite, float speed) {
  root.layer(StageLayers::Bullet);
  root.AddComponent<engine::CircleCollider2D>(0.3f)->isTrigger(true);
  Sprite(root, sprite);
  auto* drill = root.AddComponent<Drill>();
  drill->layerTarget = Enemies();
  drill->speed = speed;
}

}  // namespace

void RegisterTalentWeaponTemplates() {
  Templates::Register("Bomb", [](GameObject& root) {
    root.layer(StageLayers::Bullet);
    root.AddComponent<PointerMovement>()->speed = 6.0f;
    GameObject* body = Child(root, "Body");
    Sprite(*body, "talent_bomb", kWeaponOrder);
    auto* bomb = root.AddComponent<Bomb>();
    bomb->layerTarget = Enemies();
    bomb->body = body;
    bomb->explosiveSource = Templates::Find("Explosive_Area");
  });
  Templates::Register("Drill", [](GameObject& root) { BuildDrill(root, "talent_drill", 8.0f); });
  Templates::Register("Drill_Super", [](GameObject& root) { BuildDrill(root, "talent_drill_super", 10.0f); });
  // Two units across at scale 1: at scale Range it covers the circle it strikes.
  Templates::Register("BlackHole", [](GameObject& root) {
    root.layer(StageLayers::Bullet);
    Sprite(root, "talent_blackhole", kGroundOrder);
    auto* swirl = root.AddComponent<engine::ParticleEmitter>(32);
    swirl->rateOverTime = 16.0f;
    swirl->lifetimeMin = swirl->lifetimeMax = 0.6f;
    swirl->speedMin = swirl->speedMax = 0.0f;
    swirl->sizeMin = 0.1f;
    swirl->sizeMax = 0.25f;
    swirl->startColor = {0.75f, 0.5f, 1.0f, 0.8f};
    swirl->colorOverLifeEnd = {1, 1, 1, 0};
    swirl->sortingOrder = kGroundOrder + 1;
    auto* hole = root.AddComponent<BlackHole>();
    hole->layerTarget = Enemies();
    hole->particles = {swirl};
  });
  RegisterFadeEffect("Effect_Earthquake", "talent_quake", 0.45f);
  RegisterFadeEffect("Effect_EnergyBlock", "talent_energy_block", 0.35f);
}

void AddTalentWeapons(GameObject& hero, HeroID heroID) {
  AddEnergyDrink(hero);
  AddHellBurn(hero);
  AddAxe(hero);
  AddDrillShot(hero);
  AddBlackHole(hero);
  AddEarthquake(hero);
  AddEnergyBlock(hero);
  if (heroID == HeroID::autobot) AddBomb(hero);
  if (heroID == HeroID::throne) AddBigGun(hero);
}

}  // namespace templates
