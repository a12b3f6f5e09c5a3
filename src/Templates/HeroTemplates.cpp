// The nine heroes of a stage. Every hero carries the same body of components;
// they differ in their look, their drive (Throne turns invisible and fast)
// and their tuning.
#include <string>

#include <engine/physics/CircleCollider2D.h>
#include <engine/physics/Rigidbody2D.h>
#include <engine/render/ParticleEmitter.h>
#include <engine/render/SpriteRenderer.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Base_Shield.h"
#include "GamePlay/Character/Base_TakeDamage.h"
#include "GamePlay/Character/Hero/HeroAnimate.h"
#include "GamePlay/Character/Hero/HeroAutoReborner.h"
#include "GamePlay/Character/Hero/HeroAuto_Destroyed.h"
#include "GamePlay/Character/Hero/Hero_Auto.h"
#include "GamePlay/Character/Hero/Hero_Data.h"
#include "GamePlay/Character/Hero/Hero_Heal.h"
#include "GamePlay/Character/Hero/Hero_Hitted.h"
#include "GamePlay/Character/Hero/Hero_Immortal.h"
#include "GamePlay/Character/Hero/Hero_Immune.h"
#include "GamePlay/Character/Hero/Hero_Motor.h"
#include "GamePlay/Character/Hero/Hero_ShockWave.h"
#include "GamePlay/Character/Hero/Hero_Slowdown.h"
#include "GamePlay/Character/Hero/Hero_Speedup.h"
#include "GamePlay/Character/Hero/Hero_TakeDamage.h"
#include "GamePlay/Character/Hero/Hero_TalentHealCatcher.h"
#include "GamePlay/Character/Hero/Hero_TeamAbility.h"
#include "GamePlay/Character/Hero/Throne_Immune.h"
#include "GamePlay/Character/Hero/Throne_Motor.h"
#include "GamePlay/Character/Hero/WheelMarks.h"
#include "GamePlay/Character/Knot/Knot_Head.h"
#include "GamePlay/Character/Hero/Weapon/Magnet/Magnet.h"
#include "GamePlay/Character/ObjectInit.h"
#include "GamePlay/Managers/StageLayers.h"
#include "Scripts/Others/ObjectActivate.h"
#include "Templates/HeroDeathTemplates.h"
#include "Templates/HeroSkillTemplates.h"
#include "Templates/HeroWeaponTemplates.h"
#include "Templates/StageTemplates.h"
#include "Templates/TalentWeaponTemplates.h"

using engine::GameObject;
using engine::SpriteRenderer;

namespace templates {
namespace {

// One row of the hero table, used for both the playable hero and its companion. The builders keep
// a copy of the row, and its text pointers stay good because the table uses string literals.
struct HeroLook {
  HeroID hero;
  const char* name;    // template "Hero_" + name
  const char* sprite;  // the body
  // This and speedRotate go to the motor of the playable hero; BuildCompanion does not read them.
  float speed;
  float speedRotate;
  // Picks Throne_Immune and Throne_Motor in place of the common classes and adds the see-through
  // body.
  bool throne;
};

// The heal effect shows for a moment each time it is switched on.
class HealFlash : public engine::Component {
 public:
  void OnEnable() override {
    // Depends on the ObjectActivate that BuildHero puts on the same "Heal" object.
    if (auto* off = GetComponent<ObjectActivate>()) off->SetOff(0.6f);
  }
};

GameObject* Child(GameObject& parent, const char* name) { return GameObject::Create(name, &parent.transform()); }

SpriteRenderer* Sprite(GameObject& o, const char* sprite, int order) {
  auto* r = o.AddComponent<SpriteRenderer>(sprite);
  r->sortingOrder = order;
  return r;
}

// Builds a playable hero in three steps: the components on the root, then the child objects for
// its looks, then the weapons. Components that show or hide a look (shield, immune, heal, team)
// are kept in locals, since the objects they point to are only created further down.
void BuildHero(GameObject& root, const HeroLook& look) {
  root.layer(StageLayers::Hero);
  root.AddComponent<ObjectInit>();
  auto* data = root.AddComponent<Hero_Data>();
  data->healthy = 1000.0f;
  auto* shield = root.AddComponent<Base_Shield>();
  root.AddComponent<Hero_TakeDamage>();
  root.AddComponent<Hero_Hitted>();
  auto* body = root.AddComponent<engine::Rigidbody2D>();
  body->mass(100.0f);
  body->drag(10.0f);
  root.AddComponent<engine::CircleCollider2D>(0.8f);
  root.AddComponent<Hero_Speedup>();
  root.AddComponent<Hero_Slowdown>();
  // Exactly one of the two is added. Throne's class is held through the base pointer, so the code
  // that sets shieldObj below serves every hero.
  Hero_Immune* immune = look.throne ? root.AddComponent<Throne_Immune>() : root.AddComponent<Hero_Immune>();
  root.AddComponent<Hero_Immortal>();
  auto* heal = root.AddComponent<Hero_Heal>();
  root.AddComponent<Hero_TalentHealCatcher>();
  root.AddComponent<Hero_ShockWave>()->layerTarget = engine::LayerMask::Of(StageLayers::Enemy);
  root.AddComponent<HeroAnimate>();
  AddHeroSkill(root, look.hero);
  root.AddComponent<Knot_Head>();
  auto* team = root.AddComponent<Hero_TeamAbility>();
  // Looks up "Explosive_Hero" and "Wreck_Hero" by name, so RegisterHeroDeathTemplates must have
  // run by the time a hero is built.
  AddHeroDeath(root);

  GameObject* tank = Child(root, "Body");
  Sprite(*tank, look.sprite, 10);
  // An empty pivot at the hero's centre, separate from "Body" so that the motor can turn the two
  // independently. The arrow hangs 1.6 units off the pivot and therefore circles the hero as the
  // pivot turns.
  GameObject* indicator = Child(root, "Direction");
  auto* arrow = Child(*indicator, "Arrow");
  arrow->transform().localPosition({0.0f, 1.6f, 0.0f});
  Sprite(*arrow, "hero_arrow", 9)->color = {1, 1, 1, 0.7f};

  // Added after "Body" and "Direction" exist, because the motor is given the transforms of both.
  Hero_Motor* motor = look.throne ? root.AddComponent<Throne_Motor>() : root.AddComponent<Hero_Motor>();
  motor->tankObj = &tank->transform();
  motor->directionObj = &indicator->transform();
  motor->speed = look.speed;
  motor->speedRotate = look.speedRotate;

  GameObject* immuneLook = Child(root, "Immune");
  // Immunity and the shield use the same sprite at the same order; only the tint tells them apart,
  // blue here and yellow for the shield below.
  Sprite(*immuneLook, "hero_shield", 11)->color = {0.5f, 0.85f, 1.0f, 1.0f};
  immuneLook->SetActive(false);
  immune->shieldObj = immuneLook;
  if (look.throne) {
    // The cast holds because the same look.throne flag chose Throne_Immune above. Keep the two
    // conditions the same.
    auto* throne = static_cast<Throne_Immune*>(immune);
    // A copy of the body sprite at 35 % opacity. It is a child of "Body" so that it turns with the
    // tank.
    GameObject* ghost = Child(*tank, "Invisible");
    Sprite(*ghost, look.sprite, 10)->color = {1, 1, 1, 0.35f};
    ghost->SetActive(false);
    throne->normalObjs = {};
    throne->invisibleObj = {ghost};
    tank->GetComponent<SpriteRenderer>()->enabled(true);
  }
  GameObject* shieldLook = Child(root, "Shield");
  Sprite(*shieldLook, "hero_shield", 11)->color = {1.0f, 0.9f, 0.4f, 1.0f};
  shieldLook->SetActive(false);
  shield->shieldObj = shieldLook;

  GameObject* badge = Child(root, "TeamBadge");
  badge->transform().localPosition({0.0f, -1.3f, 0.0f});
  badge->transform().localScale({0.45f, 0.45f, 1.0f});
  Sprite(*badge, "star", 12)->color = {1.0f, 0.85f, 0.2f, 1.0f};
  badge->SetActive(false);
  team->highlightObj = badge;

  GameObject* healLook = Child(root, "Heal");
  Sprite(*healLook, "hero_heal", 12);
  healLook->AddComponent<ObjectActivate>();
  healLook->AddComponent<HealFlash>();
  healLook->SetActive(false);
  heal->healObj = healLook;

  // A child of its own because it needs another layer and a wider circle than the body: radius 1.5
  // against 0.8, and a trigger, so that it detects without pushing.
  GameObject* magnet = Child(root, "Magnet");
  magnet->layer(StageLayers::Magnet);
  magnet->AddComponent<engine::CircleCollider2D>(1.5f)->isTrigger(true);
  magnet->AddComponent<Magnet>();

  // Sits 0.7 behind the body's centre, with "TracksHead" 0.7 ahead of it. Both are children of
  // "Body", so the line between them gives WheelMarks the tank's current heading.
  GameObject* tracks = Child(*tank, "Tracks");
  tracks->transform().localPosition({0.0f, -0.7f, 0.0f});
  auto* particles = tracks->AddComponent<engine::ParticleEmitter>(64);
  // At 12 marks a second, each living 1.2 s, about 14 are visible at once. Minimum and maximum are
  // equal, so the marks do not vary, and a speed of 0 gives them no motion of their own.
  particles->rateOverTime = 12.0f;
  particles->lifetimeMin = particles->lifetimeMax = 1.2f;
  particles->speedMin = particles->speedMax = 0.0f;
  particles->sizeMin = particles->sizeMax = 0.35f;
  particles->startColor = {0.1f, 0.1f, 0.1f, 0.35f};
  particles->colorOverLifeEnd = {1, 1, 1, 0};
  particles->sortingOrder = 2;
  GameObject* head = Child(*tank, "TracksHead");
  head->transform().localPosition({0.0f, 0.7f, 0.0f});
  tracks->AddComponent<WheelMarks>()->head = &head->transform();

  // Takes the turning "Body" as well as the root, because some guns point ahead of the body while
  // idle.
  AddHeroWeapon(root, tank->transform(), look.hero);
  AddTalentWeapons(root, look.hero);
}

// A team companion: the hero's look and gun at a smaller size, its own health,
// following its slot; knocked down, it comes back later.
void BuildCompanion(GameObject& root, const HeroLook& look) {
  root.layer(StageLayers::Hero);
  root.AddComponent<ObjectInit>();
  root.AddComponent<Hero_Data>()->healthy = 1000.0f;
  root.AddComponent<Base_Shield>();
  // The base class, not the Hero_TakeDamage of the playable hero. The companion also goes without
  // a skill, talent weapons and a Rigidbody2D.
  root.AddComponent<Base_TakeDamage>();
  // A trigger, unlike the playable hero's collider, so companions do not shove the hero or the
  // enemies aside.
  root.AddComponent<engine::CircleCollider2D>(0.6f)->isTrigger(true);
  root.transform().localScale({0.75f, 0.75f, 1.0f});
  GameObject* tank = Child(root, "Body");
  // One below the playable hero's body at 10, so the hero's body covers the companion's where they
  // overlap.
  Sprite(*tank, look.sprite, 9);
  root.AddComponent<Hero_Auto>()->body = &tank->transform();
  auto* death = root.AddComponent<HeroAuto_Destroyed>();
  death->rebornerSource = engine::Templates::Find("HeroAutoReborner");
  death->explosiveSource = engine::Templates::Find("Explosive_Hero");
  AddHeroWeapon(root, tank->transform(), look.hero);
}

// Each row yields two templates. A new hero needs a row here and a case in both AddHeroWeapon and
// AddHeroSkill; without them it gets no gun and only the plain skill.
constexpr HeroLook kHeroes[] = {
    {HeroID::raphen, "Raphen", "hero_raphen", 5.0f, 1.0f, false},
    {HeroID::megan, "Megan", "hero_megan", 5.2f, 1.1f, false},
    {HeroID::zane, "Zane", "hero_zane", 5.4f, 1.2f, false},
    {HeroID::brucy, "Brucy", "hero_brucy", 4.6f, 0.9f, false},
    {HeroID::mike, "Mike", "hero_mike", 5.0f, 1.0f, false},
    {HeroID::autobot, "Autobot", "hero_autobot", 4.8f, 1.0f, false},
    {HeroID::throne, "Throne", "hero_throne", 5.0f, 1.1f, true},
    {HeroID::deathGod, "DeathGod", "hero_deathGod", 5.2f, 1.2f, false},
    {HeroID::matrix, "Matrix", "hero_matrix", 5.0f, 1.0f, false},
};

}  // namespace

// The weapon, talent and skill templates come first, because the hero builders hand out pointers
// that those calls fill in. "HeroAutoReborner" also precedes the loop, since BuildCompanion finds
// it by name.
void RegisterHeroTemplates() {
  RegisterHeroWeaponTemplates();
  RegisterTalentWeaponTemplates();
  RegisterHeroSkillTemplates();
  engine::Templates::Register("HeroAutoReborner", [](GameObject& root) { root.AddComponent<HeroAutoReborner>(); });
  for (const HeroLook& look : kHeroes) {
    // The row for Raphen, for example, gives "Hero_Raphen" here and "HeroAuto_Raphen" below. The
    // lambda copies the row, so it does not depend on the loop variable.
    engine::Templates::Register(std::string("Hero_") + look.name, [look](GameObject& root) { BuildHero(root, look); });
    engine::Templates::Register(std::string("HeroAuto_") + look.name,
                                [look](GameObject& root) { BuildCompanion(root, look); });
  }
}

}  // namespace templates
