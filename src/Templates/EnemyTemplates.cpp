/*
 * Registers the enemies, the bosses, their shots, marks and effects, and the items they drop.
 * RegisterEnemyTemplates creates the small pieces first and collects their pointers in one Shared
 * record, then registers a builder for each row of kEnemies and kBosses. The builders copy that
 * record, so a piece has to be entered before the lambda that uses it is made. An ordinary enemy
 * is a look, the core from BuildEnemyCore and one ability on top; a boss gets its attacks first
 * and the same core after them.
 */
#include "Templates/EnemyTemplates.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <engine/anim/AnimationClip.h>
#include <engine/anim/Animator.h>
#include <engine/anim/AnimatorController.h>

#include <engine/physics/BoxCollider2D.h>
#include <engine/physics/CircleCollider2D.h>
#include <engine/physics/PolygonCollider2D.h>
#include <engine/math/Quaternion.h>
#include <engine/physics/Rigidbody2D.h>
#include <engine/render/SpriteRenderer.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Template.h>

#include "GamePlay/Weapons/HitEffects.h"
#include "GamePlay/Character/Base_Shield.h"
#include "GamePlay/Character/Base_TakeDamage.h"
#include "GamePlay/Character/CharacterPointerMovement.h"
#include "GamePlay/Character/Enemy/BossSkill/Boss_Action12.h"
#include "GamePlay/Character/Enemy/BossSkill/Boss_BossSpawner.h"
#include "GamePlay/Character/Enemy/BossSkill/Boss_Bumerang.h"
#include "GamePlay/Character/Enemy/BossSkill/Boss_ClusterBullets.h"
#include "GamePlay/Character/Enemy/BossSkill/Boss_FollowPlayer.h"
#include "GamePlay/Character/Enemy/BossSkill/Boss_Gore.h"
#include "GamePlay/Character/Enemy/BossSkill/Boss_GoreReflection.h"
#include "GamePlay/Character/Enemy/BossSkill/Boss_Heal.h"
#include "GamePlay/Character/Enemy/BossSkill/Boss_Jump.h"
#include "GamePlay/Character/Enemy/BossSkill/Boss_Laser.h"
#include "GamePlay/Character/Enemy/BossSkill/Boss_LaserReflection.h"
#include "GamePlay/Character/Enemy/BossSkill/Boss_Lightning.h"
#include "GamePlay/Character/Enemy/BossSkill/Boss_MatrixBullet.h"
#include "GamePlay/Character/Enemy/BossSkill/Boss_RadiatingBullets.h"
#include "GamePlay/Character/Enemy/BossSkill/Boss_Saw.h"
#include "GamePlay/Character/Enemy/BossSkill/Boss_StraightBullets.h"
#include "GamePlay/Character/Enemy/BossSkill/DebrisBoss12.h"
#include "GamePlay/Character/Enemy/Boss_ScatterPoison.h"
#include "GamePlay/Character/Enemy/Boss_Spawner.h"
#include "GamePlay/Character/Enemy/Boss_Controller.h"
#include "GamePlay/Character/Enemy/Boss_Data.h"
#include "GamePlay/Character/Enemy/Boss_Destroyed.h"
#include "GamePlay/Character/Enemy/EnemySkill/Enemy_Burrowed.h"
#include "GamePlay/Character/Enemy/EnemySkill/Enemy_ClusterBullets.h"
#include "GamePlay/Character/Enemy/EnemySkill/Enemy_Explosive.h"
#include "GamePlay/Character/Enemy/EnemySkill/Enemy_Explosive_FindTarget.h"
#include "GamePlay/Character/Enemy/EnemySkill/Enemy_ExplosiveOnDie.h"
#include "GamePlay/Character/Enemy/EnemySkill/Enemy_ExplosiveOnDieHardMode.h"
#include "GamePlay/Character/Enemy/EnemySkill/Enemy_Knots.h"
#include "GamePlay/Character/Enemy/EnemySkill/Enemy_Knots_TakeDamage.h"
#include "GamePlay/Character/Enemy/EnemySkill/Enemy_Poison.h"
#include "GamePlay/Character/Enemy/EnemySkill/Enemy_RadianBullets.h"
#include "GamePlay/Character/Enemy/EnemySkill/Enemy_ScatterPoison.h"
#include "GamePlay/Character/Enemy/EnemySkill/Enemy_Shield.h"
#include "GamePlay/Character/Enemy/EnemySkill/Enemy_Slash.h"
#include "GamePlay/Character/Enemy/EnemySkill/Enemy_Split.h"
#include "GamePlay/Character/Enemy/EnemySkill/Enemy_Supply.h"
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
#include "GamePlay/Character/Knot/Knot_Body.h"
#include "GamePlay/Character/Knot/Knot_Head.h"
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
#include "GamePlay/Weapons/Bumerang.h"
#include "GamePlay/Weapons/BumerangHitter.h"
#include "GamePlay/Weapons/Laser.h"
#include "GamePlay/Weapons/LaserReflection.h"
#include "GamePlay/Weapons/PointerConnect.h"
#include "GamePlay/Weapons/Slash.h"
#include "Scripts/Others/ObjectActivate.h"
#include "Scripts/Others/AnimatorEventCatcher.h"
#include "Scripts/Others/GameExtension.h"

using Controller = std::shared_ptr<const engine::AnimatorController>;
using engine::GameObject;
using engine::LayerMask;
using engine::SpriteRenderer;
using engine::Template;
using engine::Transform;
using engine::Templates;

namespace templates {
namespace {

// What an ordinary enemy does beyond chasing the hero.
enum class Ability {
  none,
  split,      // falls apart into two small ones
  trail,      // leaves a poison trail
  poisonDie,  // leaves a poison pool where it falls (and blasts in very hard stages)
  burrow,     // stays underground away from the hero
  slash,      // slashes at a hero nearby (and blasts in very hard stages)
  gunner,     // shoots at the hero, shields itself now and then, blasts and leaves a crate where it falls
  radiant,    // shoots all around
  shooter,    // shoots at the hero
  exploder,   // blows itself up next to the hero
  segments,   // a head with a tail of segments
};

// A row of kEnemies. `radius` is the collider's on the root, while `scale` applies to the body
// child alone, so changing one does not change the other. Builders copy the row; its strings are
// literals, so the copied pointers stay valid.
struct EnemyKind {
  const char* name;
  const char* sprite;
  float health;
  float damage;
  float speed;
  float radius;
  float scale;
  Ability ability;
};

// The ordinary enemies: weak and quick, tough and slow, and between.
constexpr EnemyKind kEnemies[] = {
    {"Enemy_Slime", "enemy_slime", 60, 100, 1.6f, 0.45f, 1.0f, Ability::none},
    {"Enemy_Bat", "enemy_bat", 40, 80, 2.6f, 0.4f, 0.9f, Ability::none},
    {"Enemy_Spider", "enemy_spider", 80, 110, 2.2f, 0.45f, 1.0f, Ability::trail},
    {"Enemy_Zombie", "enemy_zombie", 140, 120, 1.3f, 0.5f, 1.1f, Ability::poisonDie},
    {"Enemy_Beetle", "enemy_beetle", 200, 130, 1.5f, 0.55f, 1.1f, Ability::split},
    {"Enemy_Ghost", "enemy_ghost", 90, 110, 2.0f, 0.45f, 1.0f, Ability::burrow},
    {"Enemy_Golem", "enemy_golem", 420, 180, 1.0f, 0.75f, 1.5f, Ability::slash},
    {"Enemy_Tank", "enemy_tank", 520, 200, 0.9f, 0.8f, 1.6f, Ability::gunner},
    {"Enemy_Mage", "enemy_mage", 110, 120, 1.7f, 0.45f, 1.0f, Ability::radiant},
    {"Enemy_Shooter", "enemy_shooter", 120, 120, 1.8f, 0.45f, 1.0f, Ability::shooter},
    {"Enemy_Exploder", "enemy_exploder", 70, 150, 2.4f, 0.45f, 1.0f, Ability::exploder},
    {"Enemy_Worm", "enemy_worm", 160, 120, 1.9f, 0.5f, 1.2f, Ability::segments},
};

// The attacks a boss carries, in the order its brain lists them.
enum BossAction : unsigned {
  // Each action is one bit, so a boss's set is an or of them: kStraight | kFollow | kGore is 1 +
  // 512 + 1024 = 1537. The order in which a row names them has no effect; BuildBoss tests the bits
  // in its own fixed order.
  kStraight = 1u << 0,
  kRadiating = 1u << 1,
  kBumerang = 1u << 2,
  kCluster = 1u << 3,
  kMatrix = 1u << 4,
  kLaser = 1u << 5,
  kLaserReflection = 1u << 6,
  kLightning = 1u << 7,
  kSaw = 1u << 8,
  kFollow = 1u << 9,
  kGore = 1u << 10,
  kGoreReflection = 1u << 11,
  kJump = 1u << 12,
  kHeal = 1u << 13,
  kSummon = 1u << 14,
  kTurrets = 1u << 15,
  // the pieces that act without the brain
  kMinions = 1u << 16,
  kPoisonTrail = 1u << 17,
};

// Contact damage, speed and radius are missing here because BuildBoss gives the same values to all
// bosses.
struct BossKind {
  const char* name;
  const char* sprite;
  float health;
  unsigned actions;
};

// kLightning, kLaserReflection, kGoreReflection and kTurrets all add an animator state named
// "attack", so a row may hold at most one of these four.
constexpr BossKind kBosses[] = {
    {"Boss_Crusher", "boss_crusher", 6000, kStraight | kGore | kFollow},
    {"Boss_Hive", "boss_hive", 7000, kRadiating | kMatrix | kHeal | kFollow},
    {"Boss_Warlord", "boss_warlord", 8000, kBumerang | kCluster | kGoreReflection | kSaw},
    {"Boss_Titan", "boss_titan", 10000, kTurrets | kJump | kLaser | kFollow},
    {"Boss_Colossus", "boss_colossus", 12000, kLaserReflection | kStraight | kHeal | kFollow | kPoisonTrail},
    {"Boss_Reaper", "boss_reaper", 14000, kLightning | kSummon | kSaw | kRadiating | kMinions},
};

// The sprite sits on a child, so scaling and turning it leaves the root's collider and the root's
// other children alone.
SpriteRenderer* Look(engine::Transform& parent, const char* sprite, int order, float scale) {
  auto* o = GameObject::Create("Body", &parent);
  o->transform().localScale({scale, scale, 1.0f});
  auto* r = o->AddComponent<SpriteRenderer>(sprite);
  r->sortingOrder = order;
  return r;
}

SpriteRenderer* Look(GameObject& root, const char* sprite, int order, float scale) {
  return Look(root.transform(), sprite, order, scale);
}

// A one-shot effect that switches itself off after `time` seconds. Order 20 puts it over bodies
// and shots.
const Template* Effect(const char* name, const char* sprite, float time) {
  return Templates::Register(name, [sprite, time](GameObject& root) {
    root.AddComponent<SpriteRenderer>(sprite)->sortingOrder = 20;
    struct Off : engine::Component {
      float time = 0.5f;
      // The timer starts on enabling, not once at creation, so an object that is switched on again
      // gets its full time anew.
      void OnEnable() override {
        Invoke("Off", time, [this] { gameObject()->SetActive(false); });
      }
    };
    root.AddComponent<Off>()->time = time;
  });
}

// `setup` is copied into the builder and runs last, when layer, trigger and sprite are already on
// the root. It adds the component that makes the item what it is.
const Template* Pickup(const char* name, const char* sprite, auto setup) {
  return Templates::Register(name, [sprite, setup](GameObject& root) {
    root.layer(StageLayers::Pickup);
    root.AddComponent<engine::CircleCollider2D>(0.3f)->isTrigger(true);
    root.AddComponent<SpriteRenderer>(sprite)->sortingOrder = 5;
    setup(root);
  });
}

// Pointers to the registered pieces, empty until RegisterEnemyTemplates or RegisterBossPieces sets
// them. The record owns none of the templates, but its copies keep the three controllers alive. A
// copy taken early does not see fields set later.
struct Shared {
  const Template* explosive = nullptr;
  const Template* poison = nullptr;
  const Template* diamonds[3] = {};
  const Template* bullet = nullptr;
  const Template* wreck = nullptr;
  std::vector<const Template*> bossItems;
  std::vector<const Template*> bossItemsLast;
  // the abilities' pieces
  const Template* enemyBullet = nullptr;
  const Template* enemySlash = nullptr;
  const Template* blast = nullptr;
  const Template* crate = nullptr;
  const Template* small = nullptr;  // the splitter's halves
  Controller slashAnim;
  Controller exploderAnim;
  Controller burrowAnim;
  // the bosses' pieces
  const Template* markGore = nullptr;
  const Template* markJump = nullptr;
  const Template* markSummon = nullptr;
  const Template* smoke = nullptr;
  const Template* saw = nullptr;
  const Template* hintLine = nullptr;
  const Template* lightning = nullptr;
  const Template* bumerang = nullptr;
  const Template* matrix = nullptr;
  const Template* debris = nullptr;
  const Template* minion = nullptr;
};

std::shared_ptr<engine::AnimationClip> Pulse(const char* name, float length, std::initializer_list<float> scales) {
  auto clip = std::make_shared<engine::AnimationClip>(name, length);
  auto& channel = clip->AddChannel(engine::ChannelProperty::Scale);
  // A single scale has no interval to divide by, so the step is 0 and the clip holds one key at
  // time 0.
  const float step = scales.size() > 1 ? length / static_cast<float>(scales.size() - 1) : 0.0f;
  float t = 0.0f;
  for (float v : scales) {
    channel.Key(t, engine::Vector3{v, v, 1.0f});
    t += step;
  }
  return clip;
}

// A clip event that the object's AnimatorEventCatcher passes on by name.
void Raise(engine::AnimationClip& clip, float normalizedTime, const char* eventName) {
  // The time is a fraction of the clip, not seconds: 0.7 in a clip of 0.5 s comes at 0.35 s.
  engine::AnimationEventArg arg;
  arg.kind = engine::AnimationEventArg::Kind::String;
  arg.stringValue = eventName;
  clip.AddEvent(normalizedTime, "FireEvent", arg);
}

// States must all be added before this call. The result is const because one controller serves
// many enemies at once.
Controller Finish(std::shared_ptr<engine::AnimatorController> c) {
  c->Finalize();
  return c;
}

// The slasher winds up and strikes at the end of "attack".
Controller SlashController() {
  auto c = std::make_shared<engine::AnimatorController>("EnemySlash");
  c->AddState("idle", Pulse("enemy_idle", 0.0f, {1.0f}));
  auto attack = Pulse("enemy_slash", 0.5f, {1.0f, 1.25f, 0.9f, 1.0f});
  // The strike comes at 0.35 s, just after the body is at its smallest (0.9 at 0.333 s), and the
  // rest of the clip brings it back to 1.0.
  Raise(*attack, 0.7f, "attack");
  // The state returns to "idle" by itself, so the next slash can start it again.
  c->AddState("attack", attack, engine::StateEndAction::Next, "idle");
  c->SetDefaultState("idle");
  return Finish(c);
}

// The exploder swells for 0.8 s and blows up at the end of "attack".
Controller ExploderController() {
  auto c = std::make_shared<engine::AnimatorController>("EnemyExplosive");
  c->AddState("idle", Pulse("enemy_idle", 0.0f, {1.0f}));
  // Six scales over 0.8 s give a key each 0.16 s, and each swell is larger than the one before:
  // 1.3, 1.4, 1.5.
  auto attack = Pulse("enemy_fuse", 0.8f, {1.0f, 1.3f, 1.1f, 1.4f, 1.2f, 1.5f});
  // Raised at the very end, so the whole fuse is seen before the blast.
  Raise(*attack, 1.0f, "explosive");
  // No way back to "idle" is named here, unlike in the slasher's attack.
  c->AddState("attack", attack);
  c->SetDefaultState("idle");
  return Finish(c);
}

// The burrower shrinks into the ground and grows out of it.
Controller BurrowController() {
  auto c = std::make_shared<engine::AnimatorController>("EnemyBurrow");
  c->AddState("appear", Pulse("enemy_appear", 0.3f, {0.0f, 1.0f}));
  c->AddState("disappear", Pulse("enemy_disappear", 0.3f, {1.0f, 0.0f}));
  // As "appear" is the default, a burrower starts at scale 0 and grows to full size in 0.3 s.
  c->SetDefaultState("appear");
  return Finish(c);
}

// The animated child that turns and swells: the animator, its event catcher
// and, below it, the body the motor turns.
struct Animated {
  // Stays null for kinds whose ability has no controller; `look` is set for all of them.
  engine::Animator* anim = nullptr;
  SpriteRenderer* look = nullptr;
};

// The clips write the scale of the "Anim" holder and the kind's own scale sits on the body below,
// so the two multiply: a golem of 1.5 swells to 1.5 * 1.25 = 1.875. On one shared object the clip
// would overwrite the kind's scale.
Animated AnimatedLook(GameObject& root, const char* sprite, float scale, const Controller& controller) {
  auto* holder = GameObject::Create("Anim", &root.transform());
  Animated a;
  // Without a controller the holder is still made, so the tree has the same shape for all kinds.
  if (controller) {
    a.anim = holder->AddComponent<engine::Animator>(controller);
    holder->AddComponent<AnimatorEventCatcher>();
  }
  a.look = Look(holder->transform(), sprite, 8, scale);
  return a;
}

// The abilities listed here are those whose code in AddAbility reads `a.anim`; a new ability that
// plays clips needs a case here too, or its animator is null.
Controller ControllerOf(Ability ability, const Shared& shared) {
  switch (ability) {
    case Ability::slash: return shared.slashAnim;
    case Ability::exploder: return shared.exploderAnim;
    case Ability::burrow: return shared.burrowAnim;
    default: return nullptr;
  }
}

// T needs the fields layerTarget, damage and timeAttack. The concrete type comes back so that the
// caller can set the rest.
template <typename T>
T* Skill(GameObject& root, float damage, float timeAttack) {
  auto* skill = root.AddComponent<T>();
  skill->layerTarget = LayerMask::Of(StageLayers::Hero);
  skill->damage = damage;
  skill->timeAttack = timeAttack;
  return skill;
}

// The counterpart of Skill for blasts on death: these take a blast effect and have no attack
// interval.
template <typename T>
T* DeathBlast(GameObject& root, const Shared& shared, float damage) {
  auto* blast = root.AddComponent<T>();
  blast->layerTarget = LayerMask::Of(StageLayers::Hero);
  blast->explosiveSource = shared.blast;
  blast->damage = damage;
  return blast;
}

// The ability components of a kind, on a root that already carries the enemy core.
void AddAbility(GameObject& root, const Animated& a, const char* sprite, Ability ability, const Shared& shared) {
  // Heads and muzzles are hung below this body, not below the root, so they turn with the enemy.
  GameObject* body = a.look->gameObject();
  switch (ability) {
    case Ability::none: break;
    case Ability::segments: {
      // The damage intake that belongs to this ability is not added here; the builder adds it
      // before the core, which would otherwise bring the ordinary one.
      auto* knots = root.AddComponent<Enemy_Knots>();
      knots->explosiveSource = shared.explosive;
      knots->diamondSource = shared.diamonds[0];
      knots->head = root.AddComponent<Knot_Head>();
      // Three segments, each a smaller copy of the head's look.
      for (int i = 0; i < 3; ++i) {
        auto* segment = GameObject::Create("Knot", &root.transform());
        auto* look = segment->AddComponent<SpriteRenderer>(sprite);
        // One below the head's 8, so the head covers the first segment where they overlap.
        look->sortingOrder = 7;
        segment->transform().localScale({0.9f, 0.9f, 1.0f});
        auto* follower = segment->AddComponent<Knot_Body>();
        // A segment is its own body, since its sprite sits directly on it.
        follower->body = &segment->transform();
        follower->size = 0.7f;
        // The segments are listed in the order they were made.
        knots->knots.push_back(follower);
      }
      break;
    }
    // The small template gets no ability when it is built, so splitting ends after one generation.
    case Ability::split: root.AddComponent<Enemy_Split>()->enemySource = shared.small; break;
    case Ability::trail: {
      // The trail is made of small, short pools: radius 0.35 for 2 s, against 0.9 for 4 s where a
      // zombie falls.
      auto* trail = Skill<Enemy_ScatterPoison>(root, 60.0f, 10.0f);
      trail->poisonSource = shared.poison;
      trail->range = 0.35f;
      trail->timeLife = 2.0f;
      break;
    }
    case Ability::poisonDie: {
      // Set by hand, not through Skill: the pool belongs to the death and has no attack interval.
      auto* poison = root.AddComponent<Enemy_Poison>();
      poison->poisonSource = shared.poison;
      poison->damage = 80.0f;
      poison->range = 0.9f;
      poison->timeLife = 4.0f;
      DeathBlast<Enemy_ExplosiveOnDieHardMode>(root, shared, 150.0f);
      break;
    }
    case Ability::gunner: {
      auto* gun = Skill<Enemy_ClusterBullets>(root, 90.0f, 4.0f);
      gun->bulletSource = shared.enemyBullet;
      DeathBlast<Enemy_ExplosiveOnDie>(root, shared, 120.0f);
      root.AddComponent<Enemy_Supply>()->boxSource = shared.crate;
      // The damage is 0 because this skill protects and does not hurt. Its interval is 6 and the
      // shield's time 2.5.
      auto* shield = Skill<Enemy_Shield>(root, 0.0f, 6.0f);
      shield->timeShield = 2.5f;
      auto* bubble = GameObject::Create("Shield", &root.transform());
      bubble->transform().localScale({1.6f, 1.6f, 1.0f});
      bubble->AddComponent<SpriteRenderer>("enemy_shield")->sortingOrder = 9;
      // The bubble starts hidden; Base_Shield gets the object to show it.
      bubble->SetActive(false);
      // Base_Shield comes from BuildEnemyCore. If the core had not run before the abilities, this
      // lookup would find nothing.
      root.GetComponent<Base_Shield>()->shieldObj = bubble;
      break;
    }
    case Ability::burrow: {
      auto* burrow = root.AddComponent<Enemy_Burrowed>();
      burrow->anim = a.anim;
      // The broken ground hangs below the root, not below the animated holder, so it does not
      // shrink away with the burrowing body.
      auto* ground = GameObject::Create("LandBroken", &root.transform());
      ground->AddComponent<SpriteRenderer>("enemy_land_broken")->sortingOrder = 2;
      ground->SetActive(false);
      burrow->landBroken = ground;
      break;
    }
    case Ability::slash: {
      auto* slash = Skill<Enemy_Slash>(root, 120.0f, 2.0f);
      slash->anim = a.anim;
      slash->slashSource = shared.enemySlash;
      auto* head = GameObject::Create("Head", &body->transform());
      // The offset counts in the body's units: a golem's body has scale 1.5, so the head lies 1.5
      // from its centre, well outside its collider of 0.75.
      head->transform().localPosition({1.0f, 0.0f, 0.0f});
      slash->head = &head->transform();
      // The ability brings two parts, the slash in life and this blast on death.
      DeathBlast<Enemy_ExplosiveOnDieHardMode>(root, shared, 150.0f);
      break;
    }
    case Ability::radiant: {
      // It fires the same shot template as the shooter and the gunner, with its own damage and
      // count.
      auto* fan = Skill<Enemy_RadianBullets>(root, 70.0f, 6.0f);
      fan->bulletSource = shared.enemyBullet;
      fan->countFire = 8;
      break;
    }
    case Ability::shooter: {
      auto* gun = Skill<Enemy_ClusterBullets>(root, 80.0f, 3.0f);
      gun->bulletSource = shared.enemyBullet;
      auto* muzzle = GameObject::Create("Muzzle", &body->transform());
      // The body looks along its x axis, so the muzzle lies half a unit ahead of the centre.
      muzzle->transform().localPosition({0.5f, 0.0f, 0.0f});
      gun->posAttack = &muzzle->transform();
      break;
    }
    case Ability::exploder: {
      auto* bomb = Skill<Enemy_Explosive>(root, 200.0f, 10.0f);
      bomb->anim = a.anim;
      bomb->explosiveSource = shared.blast;
      // The fuse has a finder of its own, with its own mask next to the one Skill set on the bomb.
      auto* finder = root.AddComponent<Enemy_Explosive_FindTarget>();
      finder->layerTarget = LayerMask::Of(StageLayers::Hero);
      bomb->findTarget = finder;
      auto* ring = GameObject::Create("Range", &root.transform());
      ring->AddComponent<SpriteRenderer>("enemy_explode_range")->sortingOrder = 2;
      bomb->rangeObj = ring;
      break;
    }
  }
}

// A runner (of the formations) goes straight along a set direction instead
// of following the hero, and is never brought back around the screen.
void BuildEnemyCore(GameObject& root, const Shared& shared, float health, float damage, float speed, float radius,
                    bool boss, bool runner = false) {
  // Puts on what enemies, runners and bosses have in common. Callers reach back for Enemy_Motor,
  // Enemy_Hitted or Base_Shield through GetComponent, so their own finishing touches must follow
  // this call, while a special damage intake must come before it.
  root.layer(StageLayers::Enemy);
  root.AddComponent<ObjectInit>();
  // The cast is needed because the two arms have different pointer types; the second then converts
  // to Base_Data by itself.
  Base_Data* data = boss ? static_cast<Base_Data*>(root.AddComponent<Boss_Data>()) : root.AddComponent<Enemy_Data>();
  data->healthy = health;
  root.AddComponent<Base_Shield>();
  // A segmented enemy brings its own damage intake.
  if (!root.GetComponent<Base_TakeDamage>()) root.AddComponent<Base_TakeDamage>();
  // Dynamic, so that the pushes of shots and blades move it (kinematic only
  // while frozen); its drag eats a push in a few tenths of a second. A boss
  // weighs a hundred ordinary enemies: pushes hardly move it.
  auto* body = root.AddComponent<engine::Rigidbody2D>();
  body->mass(boss ? 100.0f : 1.0f);
  body->drag(10.0f);
  // As a trigger it reports overlaps without pushing bodies apart, so enemies can crowd through
  // each other.
  root.AddComponent<engine::CircleCollider2D>(radius)->isTrigger(true);
  // Added when BuildBoss has already put the attacks on the root.
  if (boss) root.AddComponent<Boss_Controller>();
  // Boss_Destroyed derives from Enemy_Destroyed, so one pointer serves both and the shared fields
  // are filled once.
  Enemy_Destroyed* death = boss ? root.AddComponent<Boss_Destroyed>() : root.AddComponent<Enemy_Destroyed>();
  death->explosiveSource = shared.explosive;
  death->poisonSource = shared.poison;
  // The shares add up to 100: 80 for the diamond worth 20 experience, 18 for the one worth 60 and
  // 2 for the one worth 200.
  death->diamondStructs = {{shared.diamonds[0], 80}, {shared.diamonds[1], 18}, {shared.diamonds[2], 2}};
  death->diamondType1 = shared.diamonds[0];
  death->diamondType2 = shared.diamonds[1];
  death->diamondType3 = shared.diamonds[2];
  death->soundDies = {"explosive", "explosive_2"};
  // The cast yields null for ordinary enemies, which skips the wreck and the boss's items.
  if (auto* b = dynamic_cast<Boss_Destroyed*>(death)) {
    b->wreckSource = shared.wreck;
    b->itemSources = shared.bossItems;
    b->itemSourcesLast = shared.bossItemsLast;
  }
  root.AddComponent<Enemy_Affect>();
  root.AddComponent<Enemy_Manager>();
  root.AddComponent<Enemy_Hitted>();
  // Its speed is not set here; BuildBoss does that for bosses after the core is on.
  auto* walker = root.AddComponent<CharacterPointerMovement>();
  walker->distanceStop = 0.05f;
  auto* motor = root.AddComponent<Enemy_Motor>();
  motor->speed = speed;
  // A boss moves only when one of its attacks moves it.
  if (!runner && !boss) root.AddComponent<Enemy_FollowUpPlayer_Controller>();
  // The runner's mover gets the same speed as its motor. The caller still has to give
  // Enemy_Motor_Direction the body it turns.
  if (runner) {
    root.AddComponent<PointerMovement>()->speed = speed;
    root.AddComponent<Enemy_Motor_Direction>();
  }
  // This is the core's own damage from the kind's row; the damage of shots, blasts and slashes is
  // set apart in the abilities and boss attacks.
  auto* attack = root.AddComponent<Enemy_Attack>();
  attack->layerTarget = LayerMask::Of(StageLayers::Hero);
  attack->damage = damage;
  if (!boss && !runner) root.AddComponent<Enemy_AroundScreen>();
}


// A clip of the boss's swelling body that raises `eventName` (none when empty) at `when`.
std::shared_ptr<engine::AnimationClip> BossClip(const char* name, float length, const char* eventName, float when,
                                                std::initializer_list<float> scales) {
  // `when` is a fraction of the length, as in Raise, and is not used when there is no event.
  auto clip = Pulse(name, length, scales);
  if (eventName[0] != '\0') Raise(*clip, when, eventName);
  return clip;
}

// The boss's states: only those of the attacks it carries, so that no two
// attacks of one boss hear each other's clip events.
Controller BossController(const std::string& name, unsigned actions) {
  auto c = std::make_shared<engine::AnimatorController>(name);
  using engine::StateEndAction;
  // Idle loops with a swell of 4 percent over 1.6 s. The other states that name "idle" as their
  // next lead back to it.
  c->AddState("idle", Pulse("boss_idle", 1.6f, {1.0f, 1.04f, 1.0f}), StateEndAction::Loop);
  // The event comes at the end of the full second, so the cast is seen as a warning before the
  // lightning.
  if (actions & kLightning) c->AddState("attack", BossClip("boss_cast", 1.0f, "attack", 1.0f, {1.0f, 1.15f, 1.0f}), StateEndAction::Next, "idle");
  if (actions & kLaserReflection) c->AddState("attack", BossClip("boss_fire", 0.5f, "fire", 1.0f, {1.0f, 1.12f, 1.0f}), StateEndAction::Next, "idle");
  // These three states raise no event: they show the rush, and the attack has to keep its own
  // time.
  if (actions & kGoreReflection) {
    c->AddState("angry", BossClip("boss_angry", 1.0f, "", 0.0f, {1.0f, 1.2f, 1.0f, 1.2f, 1.0f}), StateEndAction::Next, "idle");
    c->AddState("attack", BossClip("boss_rush", 0.5f, "", 0.0f, {1.0f, 0.9f, 1.0f}), StateEndAction::Next, "idle");
    c->AddState("gore", BossClip("boss_gore", 0.3f, "", 0.0f, {1.0f, 1.15f, 1.0f}), StateEndAction::Next, "idle");
  }
  if (actions & kTurrets) {
    // The throw comes at 0.6 * 0.8 = 0.48 s. The recall below raises "return" at the same point of
    // its clip.
    c->AddState("attack", BossClip("boss_throw", 0.8f, "attack", 0.6f, {1.0f, 1.2f, 0.95f, 1.0f}), StateEndAction::Next, "idle");
    c->AddState("attack2", BossClip("boss_recall", 0.8f, "return", 0.6f, {1.0f, 0.9f, 1.1f, 1.0f}), StateEndAction::Next, "idle");
  }
  if (actions & kHeal) c->AddState("heal", BossClip("boss_heal", 1.0f, "heal", 0.6f, {1.0f, 1.1f, 1.0f}), StateEndAction::Next, "idle");
  if (actions & kJump) {
    // Hold keeps the body at 1.3 while the boss is in the air, however long that lasts.
    c->AddState("jump", BossClip("boss_jump", 0.5f, "", 0.0f, {1.0f, 0.8f, 1.3f}), StateEndAction::Hold);
    // Starts at 1.3, where "jump" ended, so the size does not leap between the two clips.
    c->AddState("drop", BossClip("boss_drop", 0.4f, "", 0.0f, {1.3f, 0.85f, 1.0f}), StateEndAction::Next, "idle");
  }
  // The clip loops and names no next state, so whoever starts it also has to end it.
  if (actions & kMatrix) c->AddState("spawn", Pulse("boss_spawn", 0.8f, {1.0f, 1.08f, 1.0f}), StateEndAction::Loop);
  c->SetDefaultState("idle");
  return Finish(c);
}

// A mark or dust that shows for `time` and goes back to the pool.
const Template* Mark(const char* name, const char* sprite, float time, engine::Color color) {
  // Like Effect, but on the ground: order 3 lies under the bodies. The colour is a parameter, so
  // one sprite serves several marks.
  return Templates::Register(name, [sprite, time, color](GameObject& root) {
    auto* look = root.AddComponent<SpriteRenderer>(sprite);
    look->sortingOrder = 3;
    look->color = color;
    root.AddComponent<ObjectActivate>();
    struct Off : engine::Component {
      float time = 0.5f;
      // Armed on each enabling, so a mark taken from the pool again shows for its full time.
      void OnEnable() override {
        Invoke("Off", time, [this] { gameObject()->SetActive(false); });
      }
    };
    root.AddComponent<Off>()->time = time;
  });
}

// A sprite one unit long stretched between two points, on the enemies' shot layer.
void StretchedLine(GameObject& root, const char* sprite, int order) {
  root.layer(StageLayers::EnemyShot);
  root.AddComponent<SpriteRenderer>(sprite)->sortingOrder = order;
  // Tells PointerConnect that the unstretched sprite lies along its x axis; a sprite drawn upright
  // would need another direction here.
  root.AddComponent<PointerConnect>()->startDirection = {1.0f, 0.0f};
  root.AddComponent<ObjectActivate>();
}

Controller DebrisController() {
  auto c = std::make_shared<engine::AnimatorController>("DebrisBoss12");
  using engine::StateEndAction;
  c->AddState("idle", Pulse("debris_idle", 0.0f, {1.0f}));
  // "appear" ends at 1.15, "attack" starts and ends there, and "disappear" starts from it, so the
  // size runs on smoothly from state to state.
  c->AddState("appear", Pulse("debris_appear", 0.4f, {0.8f, 1.15f}), StateEndAction::Hold);
  auto attack = Pulse("debris_attack", 0.2f, {1.15f, 1.0f, 1.15f});
  // Raised at the start of the clip, so the shot leaves without delay when the state begins.
  Raise(*attack, 0.0f, "attack");
  c->AddState("attack", attack, StateEndAction::Hold);
  c->AddState("disappear", Pulse("debris_disappear", 0.3f, {1.15f, 0.8f}), StateEndAction::Hold);
  c->SetDefaultState("idle");
  return Finish(c);
}

// Fills the boss fields of the caller's record. `shared.bullet` must already be set and
// "Enemy_Bat" already registered, since both are read here. Copies of the record made before this
// call lack these pieces.
void RegisterBossPieces(Shared& shared) {
  const LayerMask hero = LayerMask::Of(StageLayers::Hero);
  // The three marks share sprite and time and differ in colour, so the player can tell a charge, a
  // landing and a summoning apart.
  shared.markGore = Mark("Mark_Gore", "boss_mark", 2.0f, engine::Color::FromBytes(255, 80, 60, 200));
  shared.markJump = Mark("Mark_Jump", "boss_mark", 2.0f, engine::Color::FromBytes(255, 160, 40, 200));
  shared.markSummon = Mark("Mark_Summon", "boss_mark", 2.0f, engine::Color::FromBytes(190, 90, 255, 200));
  shared.smoke = Mark("Smoke_Boss", "boss_smoke", 0.5f, engine::Color::white());
  shared.hintLine = Templates::Register("Hint_Boss", [](GameObject& root) { StretchedLine(root, "boss_hint_line", 4); });
  shared.lightning = Templates::Register("Lightning_Boss", [hero](GameObject& root) {
    StretchedLine(root, "boss_lightning_line", 19);
    // The box is one unit long like the unstretched sprite, and much thinner than long, as the
    // line is.
    root.AddComponent<engine::BoxCollider2D>(engine::Vector2{1.0f, 0.3f})->isTrigger(true);
    // The mask is set in the template, so Boss_Lightning needs none of its own.
    root.AddComponent<Laser>()->layerTarget = hero;
  });
  shared.saw = Templates::Register("Saw_Boss", [](GameObject& root) {
    root.layer(StageLayers::EnemyShot);
    root.AddComponent<engine::CircleCollider2D>(0.45f)->isTrigger(true);
    root.AddComponent<SpriteRenderer>("boss_saw")->sortingOrder = 18;
    // Twice the speed of the boss's bullet, which moves at 7.
    root.AddComponent<PointerMovement>()->speed = 14.0f;
    // An ordinary bullet in behaviour, but without a hit effect as its source.
    root.AddComponent<Bullet>();
  });
  shared.bumerang = Templates::Register("Bumerang_Boss", [](GameObject& root) {
    root.layer(StageLayers::EnemyShot);
    root.AddComponent<engine::CircleCollider2D>(0.2f)->isTrigger(true);
    root.AddComponent<SpriteRenderer>("shot_bumerang")->sortingOrder = 18;
    root.AddComponent<PointerMovement>()->speed = 8.0f;
    // The blade carries a second, wider trigger (0.4 against the root's 0.2) and its own hitter.
    // Its layer is set separately from the root's.
    auto* blade = GameObject::Create("Hitter", &root.transform());
    blade->layer(StageLayers::EnemyShot);
    blade->AddComponent<engine::CircleCollider2D>(0.4f)->isTrigger(true);
    root.AddComponent<Bumerang>()->hitter = blade->AddComponent<BumerangHitter>();
  });
  shared.matrix = Templates::Find("MatrixBullet");
  // Found by name, which is why the ordinary enemies are registered before this function runs.
  shared.minion = Templates::Find("Enemy_Bat");
  // Built once; the builder's copy of the pointer keeps it alive, and the turrets share it.
  const Controller debrisAnim = DebrisController();
  // The builder outlives this call and the caller's record, so it captures the plain pointer and
  // not a reference to `shared`.
  const Template* bullet = shared.bullet;
  shared.debris = Templates::Register("Debris_Boss12", [debrisAnim, bullet](GameObject& root) {
    root.layer(StageLayers::EnemyShot);
    root.AddComponent<engine::CircleCollider2D>(0.6f)->isTrigger(true);
    root.AddComponent<SpriteRenderer>("boss_debris")->sortingOrder = 11;
    root.AddComponent<engine::Animator>(debrisAnim);
    root.AddComponent<AnimatorEventCatcher>();
    root.AddComponent<PointerMovement>()->speed = 9.0f;
    // The muzzle's up axis is the turret's down axis: it shoots the way it faces the hero.
    auto* muzzle = GameObject::Create("Muzzle", &root.transform());
    muzzle->transform().localPosition({0.0f, -0.6f, 0.0f});
    muzzle->transform().localRotation(engine::Quaternion::Euler(0.0f, 0.0f, 180.0f));
    auto* turret = root.AddComponent<DebrisBoss12>();
    turret->bulletSource = bullet;
    turret->posAttack = &muzzle->transform();
  });
}

// The position is local to the parent, with the parent's centre as the default.
GameObject* Child(GameObject& parent, const char* name, engine::Vector3 at = {}) {
  auto* o = GameObject::Create(name, &parent.transform());
  o->transform().localPosition(at);
  return o;
}

// A child effect that shows for `time` each time it is switched on.
GameObject* Flash(GameObject& parent, const char* name, const char* sprite, float time, float scale) {
  // Unlike Effect, this is a fixed part of its parent: it moves along with it and is not taken
  // from the pool.
  auto* o = Child(parent, name);
  o->transform().localScale({scale, scale, 1.0f});
  o->AddComponent<SpriteRenderer>(sprite)->sortingOrder = 19;
  struct Off : engine::Component {
    float time = 0.5f;
    void OnEnable() override {
      Invoke("Off", time, [this] { gameObject()->SetActive(false); });
    }
  };
  o->AddComponent<Off>()->time = time;
  // Hidden last, when the timer has its time, so that switching it on is all the owner has to do.
  o->SetActive(false);
  return o;
}

void BuildBoss(GameObject& root, const BossKind& k, const Shared& shared, const Controller& controller) {
  const LayerMask hero = LayerMask::Of(StageLayers::Hero);
  // Walls and barriers both count as obstacles; the rushing boss and the thrown turrets get this
  // same mask.
  const LayerMask walls = LayerMask::Of(StageLayers::Wall) | LayerMask::Of(StageLayers::Barrier);
  const unsigned a = k.actions;
  // As with the enemies, the animator sits between root and body. The gun hangs below the root
  // instead, so it does not swell with the body's clips.
  auto* animated = Child(root, "Anim");
  auto* anim = animated->AddComponent<engine::Animator>(controller);
  animated->AddComponent<AnimatorEventCatcher>();
  auto* look = Look(animated->transform(), k.sprite, 9, 2.2f);
  auto* gun = Child(root, "Gun");
  // The muzzle is a child of the gun, so turning the gun carries it along a circle of radius 1.2.
  auto* muzzle = Child(*gun, "Muzzle", {1.2f, 0.0f, 0.0f});
  gun->AddComponent<SpriteRenderer>("boss_gun")->sortingOrder = 10;
  // Shared by the reflecting rush and, further down, by the motor, which both work on the same
  // body.
  Transform* body = &look->gameObject()->transform();

  // The attacks first, in the order the brain lists them.
  if (a & kStraight) {
    auto* x = root.AddComponent<Boss_StraightBullets>();
    x->layerTarget = hero;
    x->bulletSource = shared.bullet;
    x->posAttack = &muzzle->transform();
    x->gun = &gun->transform();
    x->damage = 120.0f;
  }
  if (a & kRadiating) {
    auto* x = root.AddComponent<Boss_RadiatingBullets>();
    x->layerTarget = hero;
    x->bulletSource = shared.bullet;
    x->posAttack = &muzzle->transform();
    x->gun = &gun->transform();
    x->damage = 100.0f;
  }
  if (a & kBumerang) {
    auto* x = root.AddComponent<Boss_Bumerang>();
    x->layerTarget = hero;
    x->bumerangSource = shared.bumerang;
    x->posAttack = &muzzle->transform();
    x->gun = &gun->transform();
    x->damage = 120.0f;
  }
  if (a & kCluster) {
    auto* x = root.AddComponent<Boss_ClusterBullets>();
    x->layerTarget = hero;
    x->gun = &gun->transform();
    x->damage = 250.0f;
    // The warning: a widening strip ahead of the gun; the area itself meets nothing.
    auto* area = Child(*gun, "ClusterArea");
    area->layer(StageLayers::Map);
    // The strip starts 1 ahead of the gun and ends at 6.5, widening from 2 to 5. Its middle, (1 +
    // 6.5) / 2 = 3.75, is where the warning and the strike are placed.
    auto* poly = area->AddComponent<engine::PolygonCollider2D>(
        std::vector<engine::Vector2>{{1.0f, -1.0f}, {6.5f, -2.5f}, {6.5f, 2.5f}, {1.0f, 1.0f}});
    poly->isTrigger(true);
    auto* warn = Child(*area, "Warning", {3.75f, 0.0f, 0.0f});
    auto* w = warn->AddComponent<SpriteRenderer>("boss_cluster_area");
    w->sortingOrder = 3;
    // Hiding the area hides the warning with it, since the warning is its child.
    area->SetActive(false);
    x->clusterArea = poly;
    // The strike hangs on the gun beside the area, not inside it, so it can show while the area is
    // hidden.
    x->clusterBullets = Flash(*gun, "ClusterStrike", "boss_cluster_strike", 0.4f, 1.0f);
    x->clusterBullets->transform().localPosition({3.75f, 0.0f, 0.0f});
  }
  if (a & kMatrix) {
    auto* x = root.AddComponent<Boss_MatrixBullet>();
    x->bulletSource = shared.matrix;
    x->anim = anim;
    x->layerTarget = hero;
    x->damage = 4.0f;  // each physics step inside
  }
  if (a & kLaser) {
    auto* x = root.AddComponent<Boss_Laser>();
    x->layerTarget = hero;
    x->gun = &gun->transform();
    x->damage = 150.0f;
    // A beam of 12 centred at 7 runs from 1 to 13 along the gun's axis, so it starts near the
    // muzzle.
    auto* beam = Child(*gun, "Laser", {7.0f, 0.0f, 0.0f});
    beam->layer(StageLayers::EnemyShot);
    auto* r = beam->AddComponent<SpriteRenderer>("shot_laser");
    r->drawMode = SpriteRenderer::DrawMode::Sized;
    r->size = {12.0f, 0.6f};
    r->sortingOrder = 17;
    // A little slimmer than the picture, 0.5 against 0.6, so grazing the beam's edge does not
    // count as a touch.
    beam->AddComponent<engine::BoxCollider2D>(engine::Vector2{12.0f, 0.5f})->isTrigger(true);
    auto* laser = beam->AddComponent<Laser>();
    laser->layerTarget = hero;
    beam->SetActive(false);
    x->laserObj = beam;
    // The attack gets the object to switch and the list of lasers that do the hitting.
    x->lasers = {laser};
  }
  if (a & kLaserReflection) {
    auto* x = root.AddComponent<Boss_LaserReflection>();
    x->layerTarget = hero;
    x->anim = anim;
    // The beams start from the gun's own transform and not from the muzzle ahead of it.
    x->posAttack = &gun->transform();
    x->damage = 150.0f;
    // The template's builder is run straight on three children, so these beams belong to the boss
    // and are not taken from the pool. If the template is not registered the loop does not run and
    // the list stays empty.
    const Template* beam = Templates::Find("LaserReflection");
    for (int i = 0; i < 3 && beam; ++i) {
      auto* o = Child(root, "LaserReflection");
      beam->build(*o);
      x->lasers.push_back(o->GetComponent<LaserReflection>());
    }
  }
  if (a & kLightning) {
    // It gets no target mask, because the lightning template already carries the hero's.
    auto* x = root.AddComponent<Boss_Lightning>();
    x->anim = anim;
    x->lightningSource = shared.lightning;
    x->hintSource = shared.hintLine;
    x->damage = 100.0f;
  }
  if (a & kSaw) {
    auto* x = root.AddComponent<Boss_Saw>();
    x->sawSource = shared.saw;
    // The saw and the lightning share one hint line template.
    x->hintSource = shared.hintLine;
    x->layerTarget = hero;
    x->damage = 150.0f;
  }
  if (a & kFollow) root.AddComponent<Boss_FollowPlayer>();
  if (a & kGore) {
    auto* x = root.AddComponent<Boss_Gore>();
    x->gun = &gun->transform();
    x->hintSource = shared.markGore;
  }
  if (a & kGoreReflection) {
    auto* x = root.AddComponent<Boss_GoreReflection>();
    // The rush needs the walls to bounce off, so this attack gets the obstacle mask and not the
    // hero's.
    x->layerWall = walls;
    x->body = body;
    x->anim = anim;
  }
  if (a & kJump) {
    auto* x = root.AddComponent<Boss_Jump>();
    x->layerTarget = hero;
    x->hintSource = shared.markJump;
    // Mark and smoke are both pooled templates that end by themselves, after 2 s and 0.5 s.
    x->smokeSource = shared.smoke;
    x->anim = anim;
    x->damage = 300.0f;
  }
  if (a & kHeal) {
    auto* x = root.AddComponent<Boss_Heal>();
    x->anim = anim;
    // The same amount for both bosses that heal, Boss_Hive with 7000 health and Boss_Colossus with
    // 12000.
    x->damageHeal = 1500.0f;
    x->healObj = Flash(root, "Heal", "hero_heal", 1.0f, 2.4f);
  }
  if (a & kSummon) {
    auto* x = root.AddComponent<Boss_BossSpawner>();
    // Both stand before Boss_Reaper in kBosses, so they are registered by the time it is built.
    // Neither carries kSummon itself, so a summoned boss summons no others.
    x->sources = {Templates::Find("Boss_Crusher"), Templates::Find("Boss_Hive")};
    x->hintObj = shared.markSummon;
  }
  if (a & kTurrets) {
    auto* x = root.AddComponent<Boss_Action12>();
    x->anim = anim;
    x->debrisSource = shared.debris;
    x->layerWall = walls;
    x->layerTarget = hero;
    x->damageFire = 60.0f;
    for (float degrees : {45.0f, 135.0f, 225.0f, 315.0f}) {
      auto* point = Child(root, "Throw");
      // The rotation has to come first, because the next line reads the point's up axis. At 45
      // degrees that axis is about (-0.71, 0.71), which puts the point at (-0.85, 0.85); the four
      // points form a square around the boss.
      point->transform().localRotation(engine::Quaternion::Euler(0.0f, 0.0f, degrees));
      point->transform().localPosition(point->transform().up() * 1.2f);
      x->posThrows.push_back(&point->transform());
    }
  }
  if (a & kMinions) {
    // Not one of the brain's attacks: it works by itself, with the bat as its minion.
    auto* x = root.AddComponent<Boss_Spawner>();
    x->source = shared.minion;
  }
  if (a & kPoisonTrail) {
    // The same pools as the spider's trail, but weaker: 30 damage against 60.
    auto* x = root.AddComponent<Boss_ScatterPoison>();
    x->poisonSource = shared.poison;
    x->layerTarget = hero;
    x->damage = 30.0f;
  }
  // Runs after the attacks so that the brain finds them on the root, and before the lines below,
  // which look up components that it adds.
  BuildEnemyCore(root, shared, k.health, 300.0f, 1.2f, 1.3f, true);
  // The walker's speed is apart from the motor's 1.2 passed above.
  root.GetComponent<CharacterPointerMovement>()->speed = 2.5f;
  root.GetComponent<Enemy_Motor>()->body = body;
  // The body's sprite alone is listed; the gun is not among the elements.
  root.GetComponent<Enemy_Hitted>()->elements = {look};
}

}  // namespace

// The order of the steps matters: pieces first, then the small beetle, the enemy rows, the boss
// pieces and the boss rows. Each step looks up or copies what the ones before it registered. The
// record itself ends with this call and lives on in the builders' copies.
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
  // One pass per diamond. `exp` and `type` are copied into the builder because the loop's
  // variables are gone when it runs. The first pass makes "Item_Diamond1" with type "diamond1" and
  // 20 experience.
  for (int i = 0; i < 3; ++i) {
    const int exp = diamondExp[i];
    const std::string type = std::string("diamond") + std::to_string(i + 1);
    shared.diamonds[i] = Pickup(diamondNames[i], diamondSprites[i], [exp, type](GameObject& root) {
      auto* d = root.AddComponent<ItemDiamond>();
      d->exp = exp;
      d->type = type;
      // The root itself is the object to rotate, as the sprite sits on it.
      d->rotateObjs.push_back(&root.transform());
    });
    // Ties the type to the template as well as to the built items, so the two must use the same
    // string.
    ItemDiamond::SetType(shared.diamonds[i], type);
  }
  const Template* gold = Pickup("Item_Gold", "pickup_gold", [](GameObject& root) { root.AddComponent<ItemGold>()->gold = 50; });
  const Template* meat = Pickup("Item_Meat", "pickup_meat", [](GameObject& root) { root.AddComponent<ItemMeat>(); });
  const Template* magnet = Pickup("Item_Magnet", "pickup_magnet", [](GameObject& root) { root.AddComponent<ItemMagnet>(); });
  const Template* bomb = Pickup("Item_Bomb", "pickup_bomb", [](GameObject& root) {
    // The one pickup here with a target mask: its blast is meant for the enemies.
    root.AddComponent<ItemBomb>()->layerTarget = LayerMask::Of(StageLayers::Enemy);
  });
  shared.bossItems = {meat, magnet, gold};
  // A template may stand in the list more than once: gold is there three times, each worth 50.
  shared.bossItemsLast = {gold, gold, gold, magnet};

  const Template* crateBreak = Effect("Explosive_Box", "enemy_explosion", 0.4f);
  // The capture copies the item pointers and the break effect, which are locals of this function.
  Templates::Register("ItemBox", [=](GameObject& root) {
    // The crate lies on the enemies' layer, so whatever aims at that layer can hit it too.
    root.layer(StageLayers::Enemy);
    root.AddComponent<engine::CircleCollider2D>(0.5f)->isTrigger(true);
    auto* look = GameObject::Create("Body", &root.transform());
    look->AddComponent<SpriteRenderer>("pickup_crate")->sortingOrder = 4;
    auto* box = root.AddComponent<ItemBox>();
    box->body = look;
    box->explosiveSource = crateBreak;
    // The shares add up to 100: 40 gold, 25 meat, 15 magnet and 20 bomb.
    box->itemsSource = {{gold, 40}, {meat, 25}, {magnet, 15}, {bomb, 20}};
  });
  Templates::Register("TalentSpinBox", [](GameObject& root) {
    root.layer(StageLayers::Enemy);
    root.AddComponent<engine::CircleCollider2D>(0.5f)->isTrigger(true);
    root.AddComponent<SpriteRenderer>("talent_box")->sortingOrder = 4;
    root.AddComponent<TalentSpinBox>();
  });

  const Template* bulletHit = Effect("Explosive_Bullet", "bullet_hit", 0.2f);
  // Registers the same name, sprite and time a second time, for HitEffects. A change to the effect
  // above has to be made here as well.
  HitEffects::RegisterKind("Explosive_Bullet", {"bullet_hit", 0.2f});
  // Has to be set before RegisterBossPieces, which hands this pointer to the turrets.
  shared.bullet = Templates::Register("Bullet_Boss", [bulletHit](GameObject& root) {
    root.layer(StageLayers::EnemyShot);
    root.AddComponent<engine::CircleCollider2D>(0.25f)->isTrigger(true);
    root.AddComponent<SpriteRenderer>("bullet_boss")->sortingOrder = 18;
    root.AddComponent<PointerMovement>()->speed = 7.0f;
    root.AddComponent<Bullet>()->explosiveSource = bulletHit;
  });

  // The abilities' shots: on the enemies' shot layer, which meets the hero.
  shared.enemyBullet = Templates::Register("Bullet_Enemy", [bulletHit](GameObject& root) {
    root.layer(StageLayers::EnemyShot);
    root.AddComponent<engine::CircleCollider2D>(0.18f)->isTrigger(true);
    auto* look = root.AddComponent<SpriteRenderer>("bullet_boss");
    look->sortingOrder = 18;
    // The same sprite as the boss's bullet, told apart by a yellow tint and a smaller scale.
    look->color = engine::Color::FromBytes(255, 220, 120);
    root.transform().localScale({0.7f, 0.7f, 1.0f});
    root.AddComponent<PointerMovement>()->speed = 6.0f;
    root.AddComponent<Bullet>()->explosiveSource = bulletHit;
  });
  shared.enemySlash = Templates::Register("Slash_Enemy", [](GameObject& root) {
    root.layer(StageLayers::EnemyShot);
    root.AddComponent<engine::BoxCollider2D>(engine::Vector2{1.4f, 0.6f})->isTrigger(true);
    auto* look = root.AddComponent<SpriteRenderer>("shot_slash");
    look->sortingOrder = 18;
    look->color = engine::Color::FromBytes(255, 120, 120);
    root.AddComponent<PointerMovement>()->speed = 10.0f;
    root.AddComponent<Slash>();
  });
  // The blast that exploders and dying enemies use, kept apart from "Explosive_Enemy", the plain
  // effect of a death.
  shared.blast = Effect("Explosive_Blast", "area_explosion", 0.35f);
  // Found under the name registered above; the gunner drops it.
  shared.crate = Templates::Find("ItemBox");
  // The three controllers are built once and shared by all enemies of their kinds, through the
  // copies of the record.
  shared.slashAnim = SlashController();
  shared.exploderAnim = ExploderController();
  shared.burrowAnim = BurrowController();
  // The beetle's halves: small, weak, and they split no further.
  shared.small = Templates::Register("Enemy_BeetleSmall", [shared](GameObject& root) {
    // The look hangs directly below the root, since this kind plays no clips and needs no animated
    // holder.
    auto* look = Look(root, "enemy_beetle", 8, 0.6f);
    // Weak next to the whole beetle, 25 health against 200 and 70 damage against 130, but faster
    // at 2.0 against 1.5.
    BuildEnemyCore(root, shared, 25, 70, 2.0f, 0.3f, false);
    root.GetComponent<Enemy_Motor>()->body = &look->gameObject()->transform();
    root.GetComponent<Enemy_Hitted>()->elements = {look};
  });

  // Each builder gets its own copy of the row and of the record, which by now holds all that the
  // abilities need; the boss pieces are still missing but are not read here.
  for (const EnemyKind& k : kEnemies) {
    Templates::Register(k.name, [k, shared](GameObject& root) {
      // The look comes first because the motor, the hit reaction and the abilities refer to it.
      const Animated a = AnimatedLook(root, k.sprite, k.scale, ControllerOf(k.ability, shared));
      if (k.ability == Ability::segments) root.AddComponent<Enemy_Knots_TakeDamage>();
      BuildEnemyCore(root, shared, k.health, k.damage, k.speed, k.radius, false);
      root.GetComponent<Enemy_Motor>()->body = &a.look->gameObject()->transform();
      root.GetComponent<Enemy_Hitted>()->elements = {a.look};
      // Last, because abilities rely on parts of the core, such as Base_Shield for the gunner.
      AddAbility(root, a, k.sprite, k.ability, shared);
    });
  }
  // The formations' runner: quick, and fragile.
  Templates::Register("Enemy_Runner", [shared](GameObject& root) {
    auto* look = Look(root, "enemy_bat", 8, 0.9f);
    look->color = engine::Color::FromBytes(255, 170, 90);
    // The last argument makes it a runner: the core then leaves out following the hero and the
    // return around the screen.
    BuildEnemyCore(root, shared, 50, 90, 3.2f, 0.4f, false, true);
    root.GetComponent<Enemy_Motor_Direction>()->body = &look->gameObject()->transform();
    root.GetComponent<Enemy_Hitted>()->elements = {look};
  });
  // Between the two loops on purpose: it looks up "Enemy_Bat" from the first, and the second
  // copies the record that it completes.
  RegisterBossPieces(shared);
  for (const BossKind& k : kBosses) {
    // One controller per boss kind, built here once and held by the builder, so all bosses of that
    // kind share it.
    const Controller anim = BossController(k.name, k.actions);
    Templates::Register(k.name, [k, shared, anim](GameObject& root) { BuildBoss(root, k, shared, anim); });
  }
}

}  // namespace templates
