#include "Templates/EnemyTemplates.h"

#include <string>
#include <vector>

#include <engine/physics/CircleCollider2D.h>
#include <engine/physics/Rigidbody2D.h>
#include <engine/render/SpriteRenderer.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Template.h>

#include "GamePlay/Weapons/HitEffects.h"
#include "GamePlay/Character/Base_Shield.h"
#include "GamePlay/Character/Base_TakeDamage.h"
#include "GamePlay/Character/CharacterPointerMovement.h"
#include "GamePlay/Character/Enemy/BossSkill/Boss_RadiatingBullets.h"
#include "GamePlay/Character/Enemy/BossSkill/Boss_StraightBullets.h"
#include "GamePlay/Character/Enemy/Boss_Controller.h"
#include "GamePlay/Character/Enemy/Boss_Data.h"
#include "GamePlay/Character/Enemy/Boss_Destroyed.h"
#include "GamePlay/Character/Enemy/Enemy_Affect.h"
#include "GamePlay/Character/Enemy/Enemy_AroundScreen.h"
#include "GamePlay/Character/Enemy/Enemy_Attack.h"
#include "GamePlay/Character/Enemy/Enemy_Data.h"
#include "GamePlay/Character/Enemy/Enemy_Destroyed.h"
#include "GamePlay/Character/Enemy/Enemy_FollowUpPlayer_Controller.h"
#include "GamePlay/Character/Enemy/Enemy_Hitted.h"
#include "GamePlay/Character/Enemy/Enemy_Manager.h"
#include "GamePlay/Character/Enemy/Enemy_Motor.h"
#include "GamePlay/Character/Enemy/Enemy_Motor_Direction.h"
#include "GamePlay/Character/ObjectInit.h"
#include "GamePlay/Items/ItemBomb.h"
#include "GamePlay/Items/ItemBox.h"
#include "GamePlay/Items/ItemDiamond.h"
#include "GamePlay/Items/ItemGold.h"
#include "GamePlay/Items/ItemMagnet.h"
#include "GamePlay/Items/ItemMeat.h"
#include "GamePlay/Items/TalentSpinBox.h"
#include "GamePlay/Managers/StageLayers.h"
#include "Scripts/Others/PointerMovement.h"
#include "GamePlay/Weapons/Bullet.h"
#include "Scripts/Others/GameExtension.h"

using engine::GameObject;
using engine::LayerMask;
using engine::SpriteRenderer;
using engine::Template;
using engine::Templates;

namespace templates {
namespace {

struct EnemyKind {
  const char* name;
  const char* sprite;
  float health;
  float damage;
  float speed;
  float radius;
  float scale;
};

// The ordinary enemies: weak and quick, tough and slow, and between.
constexpr EnemyKind kEnemies[] = {
    {"Enemy_Slime", "enemy_slime", 60, 100, 1.6f, 0.45f, 1.0f},   {"Enemy_Bat", "enemy_bat", 40, 80, 2.6f, 0.4f, 0.9f},
    {"Enemy_Spider", "enemy_spider", 80, 110, 2.2f, 0.45f, 1.0f}, {"Enemy_Zombie", "enemy_zombie", 140, 120, 1.3f, 0.5f, 1.1f},
    {"Enemy_Beetle", "enemy_beetle", 200, 130, 1.5f, 0.55f, 1.1f}, {"Enemy_Ghost", "enemy_ghost", 90, 110, 2.0f, 0.45f, 1.0f},
    {"Enemy_Golem", "enemy_golem", 420, 180, 1.0f, 0.75f, 1.5f},  {"Enemy_Tank", "enemy_tank", 520, 200, 0.9f, 0.8f, 1.6f},
    {"Enemy_Mage", "enemy_mage", 110, 120, 1.7f, 0.45f, 1.0f},    {"Enemy_Shooter", "enemy_shooter", 120, 120, 1.8f, 0.45f, 1.0f},
    {"Enemy_Exploder", "enemy_exploder", 70, 150, 2.4f, 0.45f, 1.0f}, {"Enemy_Worm", "enemy_worm", 160, 120, 1.9f, 0.5f, 1.2f},
};

struct BossKind {
  const char* name;
  const char* sprite;
  float health;
  bool straight;
  bool radiating;
};

constexpr BossKind kBosses[] = {
    {"Boss_Crusher", "boss_crusher", 6000, true, false},   {"Boss_Hive", "boss_hive", 7000, false, true},
    {"Boss_Warlord", "boss_warlord", 8000, true, true},    {"Boss_Titan", "boss_titan", 10000, true, true},
    {"Boss_Colossus", "boss_colossus", 12000, true, true}, {"Boss_Reaper", "boss_reaper", 14000, true, true},
};

SpriteRenderer* Look(GameObject& root, const char* sprite, int order, float scale) {
  auto* o = GameObject::Create("Body", &root.transform());
  o->transform().localScale({scale, scale, 1.0f});
  auto* r = o->AddComponent<SpriteRenderer>(sprite);
  r->sortingOrder = order;
  return r;
}

const Template* Effect(const char* name, const char* sprite, float time) {
  return Templates::Register(name, [sprite, time](GameObject& root) {
    root.AddComponent<SpriteRenderer>(sprite)->sortingOrder = 20;
    struct Off : engine::Component {
      float time = 0.5f;
      void OnEnable() override {
        Invoke("Off", time, [this] { gameObject()->SetActive(false); });
      }
    };
    root.AddComponent<Off>()->time = time;
  });
}

const Template* Pickup(const char* name, const char* sprite, auto setup) {
  return Templates::Register(name, [sprite, setup](GameObject& root) {
    root.layer(StageLayers::Pickup);
    root.AddComponent<engine::CircleCollider2D>(0.3f)->isTrigger(true);
    root.AddComponent<SpriteRenderer>(sprite)->sortingOrder = 5;
    setup(root);
  });
}

struct Shared {
  const Template* explosive = nullptr;
  const Template* poison = nullptr;
  const Template* diamonds[3] = {};
  const Template* bullet = nullptr;
  const Template* wreck = nullptr;
  std::vector<const Template*> bossItems;
  std::vector<const Template*> bossItemsLast;
};

// A runner (of the formations) goes straight along a set direction instead
// of following the hero, and is never brought back around the screen.
void BuildEnemyCore(GameObject& root, const Shared& shared, float health, float damage, float speed, float radius,
                    bool boss, bool runner = false) {
  root.layer(StageLayers::Enemy);
  root.AddComponent<ObjectInit>();
  Base_Data* data = boss ? static_cast<Base_Data*>(root.AddComponent<Boss_Data>()) : root.AddComponent<Enemy_Data>();
  data->healthy = health;
  root.AddComponent<Base_Shield>();
  root.AddComponent<Base_TakeDamage>();
  // Dynamic, so that the pushes of shots and blades move it (kinematic only
  // while frozen); its drag eats a push in a few tenths of a second. A boss
  // weighs a hundred ordinary enemies: pushes hardly move it.
  auto* body = root.AddComponent<engine::Rigidbody2D>();
  body->mass(boss ? 100.0f : 1.0f);
  body->drag(10.0f);
  root.AddComponent<engine::CircleCollider2D>(radius)->isTrigger(true);
  if (boss) root.AddComponent<Boss_Controller>();
  Enemy_Destroyed* death = boss ? root.AddComponent<Boss_Destroyed>() : root.AddComponent<Enemy_Destroyed>();
  death->explosiveSource = shared.explosive;
  death->poisonSource = shared.poison;
  death->diamondStructs = {{shared.diamonds[0], 80}, {shared.diamonds[1], 18}, {shared.diamonds[2], 2}};
  death->diamondType1 = shared.diamonds[0];
  death->diamondType2 = shared.diamonds[1];
  death->diamondType3 = shared.diamonds[2];
  death->soundDies = {"explosive", "explosive_2"};
  if (auto* b = dynamic_cast<Boss_Destroyed*>(death)) {
    b->wreckSource = shared.wreck;
    b->itemSources = shared.bossItems;
    b->itemSourcesLast = shared.bossItemsLast;
  }
  root.AddComponent<Enemy_Affect>();
  root.AddComponent<Enemy_Manager>();
  root.AddComponent<Enemy_Hitted>();
  auto* walker = root.AddComponent<CharacterPointerMovement>();
  walker->distanceStop = 0.05f;
  auto* motor = root.AddComponent<Enemy_Motor>();
  motor->speed = speed;
  if (!runner) root.AddComponent<Enemy_FollowUpPlayer_Controller>();
  if (runner) {
    root.AddComponent<PointerMovement>()->speed = speed;
    root.AddComponent<Enemy_Motor_Direction>();
  }
  auto* attack = root.AddComponent<Enemy_Attack>();
  attack->layerTarget = LayerMask::Of(StageLayers::Hero);
  attack->damage = damage;
  if (!boss && !runner) root.AddComponent<Enemy_AroundScreen>();
}

}  // namespace

void RegisterEnemyTemplates() {
  Shared shared;
  shared.explosive = Effect("Explosive_Enemy", "enemy_explosion", 0.4f);
  shared.poison = Templates::Find("Poison");  // the area templates come first
  shared.wreck = Templates::Register("Wreck_Boss", [](GameObject& root) {
    root.AddComponent<SpriteRenderer>("boss_wreck")->sortingOrder = 1;
  });
  const char* diamondNames[3] = {"Item_Diamond1", "Item_Diamond2", "Item_Diamond3"};
  const char* diamondSprites[3] = {"diamond_blue", "diamond_green", "diamond_red"};
  const int diamondExp[3] = {20, 60, 200};
  for (int i = 0; i < 3; ++i) {
    const int exp = diamondExp[i];
    const std::string type = std::string("diamond") + std::to_string(i + 1);
    shared.diamonds[i] = Pickup(diamondNames[i], diamondSprites[i], [exp, type](GameObject& root) {
      auto* d = root.AddComponent<ItemDiamond>();
      d->exp = exp;
      d->type = type;
      d->rotateObjs.push_back(&root.transform());
    });
    ItemDiamond::SetType(shared.diamonds[i], type);
  }
  const Template* gold = Pickup("Item_Gold", "pickup_gold", [](GameObject& root) { root.AddComponent<ItemGold>()->gold = 50; });
  const Template* meat = Pickup("Item_Meat", "pickup_meat", [](GameObject& root) { root.AddComponent<ItemMeat>(); });
  const Template* magnet = Pickup("Item_Magnet", "pickup_magnet", [](GameObject& root) { root.AddComponent<ItemMagnet>(); });
  const Template* bomb = Pickup("Item_Bomb", "pickup_bomb", [](GameObject& root) {
    root.AddComponent<ItemBomb>()->layerTarget = LayerMask::Of(StageLayers::Enemy);
  });
  shared.bossItems = {meat, magnet, gold};
  shared.bossItemsLast = {gold, gold, gold, magnet};

  const Template* crateBreak = Effect("Explosive_Box", "enemy_explosion", 0.4f);
  Templates::Register("ItemBox", [=](GameObject& root) {
    root.layer(StageLayers::Enemy);
    root.AddComponent<engine::CircleCollider2D>(0.5f)->isTrigger(true);
    auto* look = GameObject::Create("Body", &root.transform());
    look->AddComponent<SpriteRenderer>("pickup_crate")->sortingOrder = 4;
    auto* box = root.AddComponent<ItemBox>();
    box->body = look;
    box->explosiveSource = crateBreak;
    box->itemsSource = {{gold, 40}, {meat, 25}, {magnet, 15}, {bomb, 20}};
  });
  Templates::Register("TalentSpinBox", [](GameObject& root) {
    root.layer(StageLayers::Enemy);
    root.AddComponent<engine::CircleCollider2D>(0.5f)->isTrigger(true);
    root.AddComponent<SpriteRenderer>("talent_box")->sortingOrder = 4;
    root.AddComponent<TalentSpinBox>();
  });

  const Template* bulletHit = Effect("Explosive_Bullet", "bullet_hit", 0.2f);
  HitEffects::RegisterKind("Explosive_Bullet", {"bullet_hit", 0.2f});
  shared.bullet = Templates::Register("Bullet_Boss", [bulletHit](GameObject& root) {
    root.layer(StageLayers::ImmunityEnemy);
    root.AddComponent<engine::CircleCollider2D>(0.25f)->isTrigger(true);
    root.AddComponent<SpriteRenderer>("bullet_boss")->sortingOrder = 18;
    root.AddComponent<PointerMovement>()->speed = 7.0f;
    root.AddComponent<Bullet>()->explosiveSource = bulletHit;
  });

  for (const EnemyKind& k : kEnemies) {
    Templates::Register(k.name, [k, shared](GameObject& root) {
      auto* look = Look(root, k.sprite, 8, k.scale);
      BuildEnemyCore(root, shared, k.health, k.damage, k.speed, k.radius, false);
      root.GetComponent<Enemy_Motor>()->body = &look->gameObject()->transform();
      root.GetComponent<Enemy_Hitted>()->elements = {look};
    });
  }
  // The formations' runner: quick, and fragile.
  Templates::Register("Enemy_Runner", [shared](GameObject& root) {
    auto* look = Look(root, "enemy_bat", 8, 0.9f);
    look->color = engine::Color::FromBytes(255, 170, 90);
    BuildEnemyCore(root, shared, 50, 90, 3.2f, 0.4f, false, true);
    root.GetComponent<Enemy_Motor_Direction>()->body = &look->gameObject()->transform();
    root.GetComponent<Enemy_Hitted>()->elements = {look};
  });
  for (const BossKind& k : kBosses) {
    Templates::Register(k.name, [k, shared](GameObject& root) {
      auto* look = Look(root, k.sprite, 9, 2.2f);
      auto* gun = GameObject::Create("Gun", &root.transform());
      auto* muzzle = GameObject::Create("Muzzle", &gun->transform());
      muzzle->transform().localPosition({1.2f, 0.0f, 0.0f});
      gun->AddComponent<SpriteRenderer>("boss_gun")->sortingOrder = 10;
      // The attacks first, so that the brain gathers them at its creation.
      if (k.straight) {
        auto* a = root.AddComponent<Boss_StraightBullets>();
        a->layerTarget = LayerMask::Of(StageLayers::Hero);
        a->bulletSource = shared.bullet;
        a->posAttack = &muzzle->transform();
        a->gun = &gun->transform();
      }
      if (k.radiating) {
        auto* a = root.AddComponent<Boss_RadiatingBullets>();
        a->layerTarget = LayerMask::Of(StageLayers::Hero);
        a->bulletSource = shared.bullet;
        a->posAttack = &muzzle->transform();
        a->gun = &gun->transform();
      }
      BuildEnemyCore(root, shared, k.health, 300.0f, 1.2f, 1.3f, true);
      root.GetComponent<Enemy_Motor>()->body = &look->gameObject()->transform();
      root.GetComponent<Enemy_Hitted>()->elements = {look};
    });
  }
}

}  // namespace templates
