// The main guns one by one on a real stage: the magazine and its reload bar,
// the cannon's volleys and spray, the missiles' salvo, the scythe's looks and
// hits, the chain saw's bursts, the laser's volleys and the penetrating
// bullet's damage.
#include <gtest/gtest.h>

#include <engine/render/ParticleEmitter.h>
#include <engine/render/SpriteLibrary.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include <engine/anim/Animator.h>
#include <engine/anim/AnimatorController.h>
#include <engine/core/Time.h>
#include <engine/physics/CircleCollider2D.h>
#include <engine/render/SpriteRenderer.h>
#include <engine/ui/Graphic.h>

#include "GamePlay/Weapons/HitEffects.h"
#include "GamePlay/Character/Hero/Autobot/Autobot_Attack.h"
#include "GamePlay/Character/Hero/DeathGod/Scythe.h"
#include "GamePlay/Character/Hero/DeathGod/Scythe_Attack.h"
#include "GamePlay/Character/Hero/Hero_Data.h"
#include "GamePlay/Character/Hero/Hero_Skill.h"
#include "GamePlay/Character/Hero/Matrix/Matrix_Attack.h"
#include "GamePlay/Character/Hero/Throne/Throne_Attack.h"
#include "GamePlay/Character/Hero/Weapon/Cannon/Cannon_Attack.h"
#include "GamePlay/Character/Hero/Weapon/CannonRocket/Missile.h"
#include "GamePlay/Character/Hero/Weapon/CannonRocket/Missile_Attack.h"
#include "GamePlay/Character/Hero/Weapon/CannonRocket/Missile_FindTarget.h"
#include "GamePlay/Character/Hero/Weapon/ChainSaw/ChainSaw_Attack.h"
#include "GamePlay/Character/Hero/Weapon/Laser/Laser_Attack.h"
#include "GamePlay/Character/Hero/Weapon/Penetrating/Penetrating_Attack.h"
#include "GamePlay/Managers/GamePlay_Data.h"
#include "Scripts/Others/PointerMovement.h"
#include "GamePlay/Weapons/Bullet.h"
#include "GamePlay/Weapons/Laser.h"
#include "GamePlay/Weapons/Slash.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Datas/Talents/PenetratingDatabase.h"
#include <engine/anim/Animator.h>
#include <engine/render/SpriteRenderer.h>

#include "GamePlay/Character/Hero/HeroAnimate.h"
#include "GamePlay/UIs/LoaderBar.h"
#include "game/GamePlay/Weapon/WeaponStageFixture.h"

using engine::GameObject;
using engine::Vector3;

namespace {

class GunDetailsTest : public gametest::WeaponStageFixture {
 public:
  float HeroDamage() const { return hero->GetComponent<Hero_Data>()->currentData->damage; }
  template <typename T>
  std::vector<T*> Flying() {
    std::vector<T*> out;
    for (T* s : eng().FindObjectsOfType<T>())
      if (s->gameObject()->activeInHierarchy()) out.push_back(s);
    return out;
  }
  void Skill(bool on) { hero->GetComponentInChildren<Hero_Skill>(true)->IsSkilling(on); }
};

TEST_F(GunDetailsTest, MagazineGunsFireEveryMuzzlePerShotAndReloadOverFourSeconds) {
  struct Case {
    HeroID hero;
    TalentID talent;
  };
  for (const Case& c : {Case{HeroID::autobot, TalentID::autobotAttack}, Case{HeroID::throne, TalentID::throneAttack}}) {
    SCOPED_TRACE(testing::Message() << "hero " << static_cast<int>(c.hero));
    ASSERT_NE(StartHero(c.hero), nullptr);
    Magazine_Attack* gun = Gun<Magazine_Attack>();
    const int muzzles = c.hero == HeroID::autobot ? 2 : 1;
    // The gun's own bar, drawn under the hero.
    LoaderBar* bar = gun->loader;
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->fill, nullptr);
    auto drawnFill = [bar] { return bar->fill->enabled() ? bar->fill->size.x / bar->width : 0.0f; };
    ASSERT_NE(gun->anim, nullptr);
    EXPECT_NE(hero->GetComponent<HeroAnimate>()->anim, gun->anim) << "the run animation is the body's";
    // Nothing within 7: the magazine stays full and the turret rests.
    PlaceEnemy({7.5f, 0, 0});
    gun->bodyRotate->localRotation(engine::Quaternion::AngleAxis(70, Vector3::forward()));
    Seconds(3);
    EXPECT_EQ(Alive<Bullet>(), 0);
    EXPECT_EQ(gun->countFire, gun->maxFire);
    EXPECT_LT(engine::Quaternion::Angle(gun->bodyRotate->localRotation(), engine::Quaternion::identity()), 1.0f);
    // An enemy in reach: one magazine shot per attack, a bullet from every muzzle.
    PlaceEnemy({4, 0, 0}, 1e6f);
    const int full = gun->countFire;
    int bulletsSeen = 0;
    for (int i = 0; i < 600 && gun->countFire == full; ++i) Frame();
    bulletsSeen = Alive<Bullet>();
    EXPECT_EQ(bulletsSeen, muzzles);
    EXPECT_EQ(gun->countFire, full - 1);
    EXPECT_FLOAT_EQ(bar->fillAmount(), static_cast<float>(full - 1) / static_cast<float>(full));
    EXPECT_FLOAT_EQ(drawnFill(), bar->fillAmount());
    EXPECT_EQ(bar->color(), (engine::Color{1, 0, 0, 1})) << "loaded: red";
    EXPECT_EQ(gun->anim->currentStateName(), "attack") << "the shot's recoil";
    // The last shot: the bar turns white and fills from 0 to 1 over 4 s, then loads red and full.
    gun->CountFire(1);
    while (gun->countFire == 1) Frame();
    EXPECT_TRUE(gun->reloading());
    EXPECT_FALSE(gun->active());
    EXPECT_EQ(bar->color(), (engine::Color{1, 1, 1, 1}));
    EXPECT_LT(bar->fillAmount(), 0.05f);
    EXPECT_LT(drawnFill(), 0.05f);
    // A level-up now only changes the next magazine.
    GamePlay_Data::AddTalent(c.talent);
    GamePlay_Data::AddTalent(c.talent);
    EXPECT_EQ(gun->countFire, 0);
    Seconds(2);
    EXPECT_NEAR(bar->fillAmount(), 0.5f, 0.03f);
    EXPECT_NEAR(drawnFill(), 0.5f, 0.03f);
    EXPECT_EQ(bar->color(), (engine::Color{1, 1, 1, 1})) << "white all through the reload";
    EXPECT_TRUE(gun->reloading());
    Seconds(2.1f);
    EXPECT_FALSE(gun->reloading());
    EXPECT_EQ(bar->color(), (engine::Color{1, 0, 0, 1}));
    EXPECT_GE(drawnFill(), static_cast<float>(gun->maxFire - 1) / static_cast<float>(gun->maxFire) - 1e-5f);
    EXPECT_GE(gun->countFire, gun->maxFire - 1) << "loaded with the new size, and firing again";
    EXPECT_NE(gun->maxFire, full);
  }
}

// The run flag goes only to an animator that has it: Megan's talent pieces
// carry animators of their own, which were asked for it every frame.
TEST_F(GunDetailsTest, TheRunFlagGoesOnlyToAnAnimatorThatHasIt) {
  for (HeroID id : {HeroID::raphen, HeroID::megan, HeroID::zane, HeroID::brucy, HeroID::mike, HeroID::autobot,
                    HeroID::throne, HeroID::deathGod, HeroID::matrix}) {
    SCOPED_TRACE(testing::Message() << "hero " << static_cast<int>(id));
    ASSERT_NE(StartHero(id), nullptr);
    const engine::Animator* anim = hero->GetComponent<HeroAnimate>()->anim;
    EXPECT_TRUE(!anim || (anim->controller() && anim->controller()->FindParameter("run") >= 0));
    EXPECT_TRUE(!anim || !anim->GetComponent<Weapon_Attack>());
  }
}

TEST_F(GunDetailsTest, CannonVolleysOfShellsTwoTenthsApartAndTheSkillsSpray) {
  ASSERT_NE(StartHero(HeroID::raphen), nullptr);
  auto* gun = Gun<Cannon_Attack>();
  for (int i = 0; i < 6; ++i) GamePlay_Data::AddTalent(TalentID::cannon);
  EXPECT_EQ(gun->countBullet, 4);
  EXPECT_FLOAT_EQ(gun->timeAttack(), 0.65f);
  PlaceEnemy({4, 0, 0}, 1e7f);
  // Frames at which shells leave, over two volleys.
  std::vector<long long> shells;
  int before = 0;
  for (int i = 0; i < 180 && shells.size() < 8; ++i) {
    Frame();
    const int now = Alive<Bullet>();
    for (int k = before; k < now; ++k) shells.push_back(engine::Time::frameCount());
    before = now;
  }
  ASSERT_EQ(shells.size(), 8u);
  for (std::size_t i = 1; i < 4; ++i) EXPECT_NEAR(static_cast<double>(shells[i] - shells[i - 1]), 12, 1) << i;
  // The next volley starts a reload of 0.65 s after the previous one started.
  EXPECT_NEAR(static_cast<double>(shells[4] - shells[0]), 0.65 * 60 + 1, 2);
  for (Bullet* b : Flying<Bullet>()) EXPECT_FLOAT_EQ(b->damager.damage, 3 * HeroDamage());
  // Every shell rolls: at 100 % all are critical.
  EquipmentValues::current.percentageCrit = 100;
  EXPECT_FLOAT_EQ(gun->damager().damage, 6 * HeroDamage());
  EXPECT_EQ(gun->damager().info, DamagerInfo::crit);
  EquipmentValues::current.percentageCrit = 0;
  // The skill: 10 units of reach and a spray of the whole volley in one frame
  // at every check (a reload of 0.01 s), at 0.6 of the strength.
  Skill(true);
  EXPECT_FLOAT_EQ(gun->range(), 10);
  auto sprayed = [this] {
    int n = 0;
    for (Bullet* b : Flying<Bullet>()) {
      if (b->gameObject()->name() != "Shell_CannonSkill") continue;
      EXPECT_FLOAT_EQ(b->damager.damage, 1.8f * HeroDamage());
      ++n;
    }
    return n;
  };
  Frame();
  EXPECT_EQ(sprayed(), 4);
  Frame();
  EXPECT_EQ(sprayed(), 8);
}

TEST_F(GunDetailsTest, MissileTargetsAreSpreadOutFromTheNearest) {
  ASSERT_NE(StartHero(HeroID::zane), nullptr);
  auto* finder = hero->GetComponentInChildren<Missile_FindTarget>(true);
  GameObject* a = PlaceEnemy({1, 0, 0});
  GameObject* b = PlaceEnemy({2, 0, 0});
  GameObject* c = PlaceEnemy({0, 5, 0});
  std::vector<GameObject*> order;
  finder->FindTargetsOrdered(order);
  EXPECT_EQ(order, (std::vector<GameObject*>{a, c, b}));
  // The earliest wins a tie; lists of fewer than two stay as they are.
  std::vector<GameObject*> one = {a};
  finder->SpreadOut(one);
  EXPECT_EQ(one, (std::vector<GameObject*>{a}));
}

TEST_F(GunDetailsTest, MissileSalvosStartSideBySideAndShareOneTargetWhenAlone) {
  ASSERT_NE(StartHero(HeroID::zane), nullptr);
  auto* gun = Gun<Missile_Attack>();
  EXPECT_EQ(gun->countMissile, 2);
  EXPECT_FLOAT_EQ(gun->ratioDamage, 4);
  gun->countMissile = 5;
  GameObject* target = PlaceEnemy({6, 0, 0}, 1e6f);
  std::vector<Missile*> salvo;
  for (int i = 0; i < 120 && salvo.empty(); ++i) {
    Frame();
    salvo = Flying<Missile>();
  }
  ASSERT_EQ(salvo.size(), 5u);
  // Along the aim (+x) the side is +y: offsets -0.4 .. 0.4 around the muzzle, all flying to the one target.
  std::vector<float> ys;
  for (Missile* m : salvo) {
    EXPECT_NEAR(m->GetComponent<PointerMovement>()->goal.x, target->transform().position().x, 1e-3);
    EXPECT_FLOAT_EQ(m->damager.damage, 4 * HeroDamage());
    ys.push_back(m->GetComponent<PointerMovement>()->goal.y - target->transform().position().y);
  }
  for (float y : ys) EXPECT_NEAR(y, 0.0f, 1e-3);
  std::vector<float> starts;
  for (Missile* m : salvo) starts.push_back(m->transform()->position().y);
  std::sort(starts.begin(), starts.end());
  for (std::size_t i = 1; i < starts.size(); ++i) EXPECT_NEAR(starts[i] - starts[i - 1], 0.2f, 0.02f);
}

TEST_F(GunDetailsTest, ScytheLooksSizeSkillTurnAndHitEffect) {
  ASSERT_NE(StartHero(HeroID::deathGod), nullptr);
  auto* gun = Gun<Scythe_Attack>();
  Frame();
  EXPECT_FLOAT_EQ(gun->transform()->localScale().x, 1.0f);
  EXPECT_TRUE(gun->scythe->normalObj->activeSelf());
  EXPECT_FALSE(gun->scythe->superObj->activeSelf());
  for (int level = 1; level <= 6; ++level) {
    GamePlay_Data::AddTalent(TalentID::scythe);
    EXPECT_EQ(gun->scythe->superObj->activeSelf(), level == 6) << level;
    EXPECT_EQ(gun->scythe->normalObj->activeSelf(), level < 6) << level;
  }
  const float turn = gun->timeAttack();
  Skill(true);
  EXPECT_FLOAT_EQ(gun->timeAttack(), 0.3f * turn);
  Skill(false);
  // A cut of an enemy with a circle of radius 0.3 shows the hit at scale 2.
  GameObject* enemy = PlaceEnemy({6, 0, 0}, 1e6f);
  auto* circle = enemy->GetComponent<engine::CircleCollider2D>();
  circle->radius(0.3f);
  const float hp = Hp(enemy);
  gun->scythe->OnTriggerEnter2D(*circle);
  EXPECT_FLOAT_EQ(Hp(enemy), hp - gun->scythe->damager.damage);
  // The hit is a spark of the scythe's kind at twice its sprite's size.
  const engine::ParticleEmitter* sparks = HitEffects::Instance() ? HitEffects::Instance()->emitter("Explosive_Scythe") : nullptr;
  ASSERT_NE(sparks, nullptr);
  ASSERT_EQ(sparks->particleCount(), 1);
  const engine::Vector2 size = engine::SpriteLibrary::Instance().Get("hit_scythe").worldSize();
  EXPECT_NEAR(sparks->particles()[0].size, 2.0f * std::max(size.x, size.y), 1e-4f);
  EXPECT_NEAR(sparks->particles()[0].position.x, enemy->transform().position().x, 1e-4f);
}

TEST_F(GunDetailsTest, ChainSawSlashesEverySecondAndFasterDuringTheSkill) {
  ASSERT_NE(StartHero(HeroID::megan), nullptr);
  auto* gun = Gun<ChainSaw_Attack>();
  // No enemy near: one slash a second toward wherever the blade points, 5 units at size 0.7.
  int slashes = 0;
  for (int i = 0; i < 300; ++i) {
    const int before = Alive<Slash>();
    Frame();
    if (Alive<Slash>() > before) {
      ++slashes;
      for (Slash* s : Flying<Slash>()) {
        EXPECT_FLOAT_EQ(s->Range, 5);
        EXPECT_FLOAT_EQ(s->size, 0.7f);
        EXPECT_FLOAT_EQ(s->damager.damage, HeroDamage());
      }
    }
  }
  EXPECT_NEAR(slashes, 5, 1);
  for (int i = 0; i < 5; ++i) GamePlay_Data::AddTalent(TalentID::chainSaw);
  EXPECT_FLOAT_EQ(gun->rangeSlash, 7.0f) << "the record's 1.4 times 5";
  EXPECT_FLOAT_EQ(gun->sizeSlash * 0.7f, 0.98f);
  Skill(true);
  EXPECT_FLOAT_EQ(gun->timeAttack(), 0.1f);
  EXPECT_FLOAT_EQ(gun->damager().damage, 2 * HeroDamage());
}

TEST_F(GunDetailsTest, LaserVolleysGoToTheNearestTargetsOnly) {
  struct Case {
    std::vector<Vector3> enemies;
    int beams;
  };
  const Case cases[] = {{{}, 0}, {{{11, 0, 0}}, 0}, {{{4, 0, 0}}, 1}, {{{0, -6, 0}, {2, 0, 0}, {0, 3, 0}}, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.enemies.size() << " enemies");
    ASSERT_NE(StartHero(HeroID::brucy), nullptr);
    std::vector<GameObject*> enemies;
    for (Vector3 at : c.enemies) enemies.push_back(PlaceEnemy(at, 1e6f));
    int beams = 0;
    for (int i = 0; i < 150; ++i) {
      const int before = Alive<Laser>();
      Frame();
      beams += std::max(0, Alive<Laser>() - before);
    }
    EXPECT_EQ(beams, c.beams) << "one volley in 2.5 s (the first came with no enemy about)";
    if (c.beams == 2) {
      EXPECT_FLOAT_EQ(Hp(enemies[0]), 1e6f) << "the farthest is spared";
      EXPECT_LT(Hp(enemies[1]), 1e6f);
      EXPECT_LT(Hp(enemies[2]), 1e6f);
    }
  }
}

TEST_F(GunDetailsTest, LaserBeamsHurtEveryEnemyTheirFinderChose) {
  // Alone in range, each enemy draws the first volley; the beam must reach it.
  const Vector3 places[] = {{2, 0, 0}, {0, 8.5f, 0}, {-9.5f, 0, 0}, {6.7f, -6.7f, 0}};
  for (Vector3 at : places) {
    SCOPED_TRACE(testing::Message() << at.x << ", " << at.y);
    ASSERT_NE(StartHero(HeroID::brucy), nullptr);
    GameObject* enemy = PlaceEnemy(at, 1e6f);
    int beams = 0;
    for (int i = 0; i < 150; ++i) {
      const int before = Alive<Laser>();
      Frame();
      beams += std::max(0, Alive<Laser>() - before);
    }
    EXPECT_EQ(beams, 1);
    EXPECT_LT(Hp(enemy), 1e6f) << "the beam reached what the finder chose";
  }
}

TEST_F(GunDetailsTest, PenetratingGunFiresAtRatioFiveBeforeAnyPickAndCritsDouble) {
  ASSERT_NE(StartHero(HeroID::mike), nullptr);
  auto* gun = Gun<Penetrating_Attack>();
  const auto* record = dynamic_cast<const PenetratingDatabase*>(ResourcesData::GetTalentDatabase(TalentID::penetrating));
  ASSERT_NE(record, nullptr);
  EXPECT_FLOAT_EQ(gun->timeAttack(), record->timeLoad);
  PlaceEnemy({3, 0, 0}, 1e6f);
  std::vector<Bullet*> shots;
  for (int i = 0; i < 120 && shots.empty(); ++i) {
    Frame();
    shots = Flying<Bullet>();
  }
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_FLOAT_EQ(shots[0]->damager.damage, 5 * HeroDamage());
  EXPECT_FALSE(gun->lookTarget) << "cleared by the shot";
  EquipmentValues::current.percentageCrit = 100;
  EXPECT_FLOAT_EQ(gun->damager().damage, 10 * HeroDamage());
  EXPECT_EQ(gun->damager().info, DamagerInfo::crit);
}

TEST_F(GunDetailsTest, MissilesHurtWhatTheyPassThroughAndBlastWhereTheyArrive) {
  ASSERT_NE(StartHero(HeroID::zane), nullptr);
  // Two targets in a line: the first missile goes to the nearest, the second
  // to the one behind it, through the first.
  GameObject* near = PlaceEnemy({3, 0, 0}, 1e6f);
  GameObject* behind = PlaceEnemy({6, 0, 0}, 1e6f);
  const float hit = 4 * HeroDamage();
  // One salvo, from its launch until its last missile has ended (the next comes a second after the launch).
  int frames = 0;
  while (Alive<Missile>() == 0 && frames++ < 120) Frame();
  ASSERT_EQ(Alive<Missile>(), 2);
  while (Alive<Missile>() > 0 && frames++ < 240) Frame();
  // The nearer: the first missile's contact and blast, and the second's contact on its way through.
  EXPECT_FLOAT_EQ(1e6f - Hp(near), 3 * hit);
  // The one behind: the second missile's contact and blast only.
  EXPECT_FLOAT_EQ(1e6f - Hp(behind), 2 * hit);
}

TEST_F(GunDetailsTest, ACubeKeepsTheSizeOfTheLevelItLeftAt) {
  ASSERT_NE(StartHero(HeroID::matrix), nullptr);
  auto* gun = Gun<Matrix_Attack>();
  PlaceEnemy({5, 0, 0}, 1e6f);
  for (int i = 0; i < 3; ++i) GamePlay_Data::AddTalent(TalentID::cube);
  const float level3 = gun->size;
  std::vector<Bullet*> cubes;
  for (int i = 0; i < 120 && cubes.empty(); ++i) {
    Frame();
    cubes = Flying<Bullet>();
  }
  ASSERT_FALSE(cubes.empty());
  EXPECT_FLOAT_EQ(cubes[0]->transform()->localScale().x, level3);
  GamePlay_Data::AddTalent(TalentID::cube);
  EXPECT_GT(gun->size, level3);
  EXPECT_FLOAT_EQ(cubes[0]->transform()->localScale().x, level3) << "in flight it keeps its size";
}

TEST_F(GunDetailsTest, DuringTheSkillTheSawsBurstsRunSideBySide) {
  ASSERT_NE(StartHero(HeroID::megan), nullptr);
  auto* gun = Gun<ChainSaw_Attack>();
  gun->count = 4;
  Skill(true);
  int slashes = 0;
  for (int i = 0; i < 60; ++i) {
    const int before = Alive<Slash>();
    Frame();
    slashes += std::max(0, Alive<Slash>() - before);
  }
  // A burst every 0.1 s, each of four slashes 0.1 s apart: four bursts at once.
  EXPECT_NEAR(slashes, 40, 5);
}

}  // namespace
