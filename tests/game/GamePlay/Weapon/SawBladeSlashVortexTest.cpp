// The saw blades and the slash vortex on a real stage, level by level from
// their records.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <engine/anim/Animator.h>
#include <engine/physics/CircleCollider2D.h>
#include <engine/physics/Rigidbody2D.h>
#include <engine/render/ParticleEmitter.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Hero/Weapon/SawBlade/Saw.h"
#include "GamePlay/Character/Hero/Weapon/SawBlade/SawBlade_Attack.h"
#include "GamePlay/Character/Hero/Weapon/SlashVortex/SlashVortex.h"
#include "GamePlay/Character/Hero/Weapon/SlashVortex/SlashVortex_Attack.h"
#include "GamePlay/Managers/GamePlay_Data.h"
#include "Scripts/Datas/Talents/SawBladeDatabase.h"
#include "Scripts/Datas/Talents/SlashVortexDatabase.h"
#include "game/GamePlay/Weapon/TalentWeaponFixture.h"

using engine::GameObject;
using engine::Vector3;
using gametest::At;
using gametest::RecordOf;

namespace {

// Turns the whole-degree saw spacing into radians, the unit in which the weapon's own turning
// angle is added to it.
constexpr float kPi = 3.14159265f;

// The tests lean on the fixture's frame stepping, counted at 60 frames a second: a pick or a reset
// attack takes effect on the next frame, so values set between the two already apply to that
// attack.
class SawBladeSlashVortexTest : public gametest::TalentWeaponFixture {};

TEST_F(SawBladeSlashVortexTest, SawsOrbitTwoUnitsOutEvenlyAndThreeAtLevelSixInTheirStrongerLook) {
  const auto& record = RecordOf<SawBladeDatabase>(TalentID::sawBlade);
  ASSERT_NE(StartQuiet(HeroID::zane), nullptr);
  auto* weapon = Gun<SawBlade_Attack>();
  ASSERT_NE(weapon, nullptr);
  EXPECT_FALSE(weapon->sawParent->activeSelf()) << "hidden until the pick";
  // One stage serves all six levels and each pass adds one pick, so the loop variable matches the
  // owned level only while nothing else grants the talent.
  for (int level = 1; level <= 6; ++level) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    const int count = At(record.countSaws, level);
    GamePlay_Data::AddTalent(TalentID::sawBlade);
    EXPECT_TRUE(weapon->sawParent->activeSelf());
    Frames(20);  // out, and turning
    EXPECT_TRUE(weapon->anim->GetBool("activate"));
    int shown = 0;
    // Walks hidden saws as well as shown ones, since damage, size and look have to be right on a
    // saw before a later level reveals it.
    for (Saw* saw : weapon->saws) {
      shown += saw->gameObject()->activeSelf() ? 1 : 0;
      EXPECT_FLOAT_EQ(saw->damager.damage, HeroDamage() * record.ratioDamage);
      EXPECT_FLOAT_EQ(saw->transform()->localScale().x, level == 6 ? 1.2f : 1.0f) << "hidden saws too";
      EXPECT_EQ(saw->superObj->activeSelf(), level == 6);
      EXPECT_EQ(saw->normalObj->activeSelf(), level != 6);
    }
    EXPECT_EQ(shown, count);
    const float radius = level == 6 ? 3.0f : 2.0f;
    EXPECT_FLOAT_EQ(weapon->Radius(), radius);
    // Relies on the shown saws being the first ones in the list, in orbit order.
    for (int i = 0; i < count; ++i) {
      const Vector3 p = weapon->saws[static_cast<std::size_t>(i)]->transform()->localPosition();
      EXPECT_NEAR(std::hypot(p.x, p.y), radius, 1e-3) << "saw " << i;
      // The division is done in whole numbers before the cast: with 4 saws, saw 1 gets 360 / 4 =
      // 90 degrees, a quarter turn ahead of the shared angle. A count that does not divide 360
      // would be cut to a whole degree.
      const float angle = weapon->delta + static_cast<float>(i * 360 / count) * kPi / 180.0f;
      EXPECT_NEAR(p.x, radius * std::cos(angle), 1e-3) << "saw " << i;
      EXPECT_NEAR(p.y, radius * std::sin(angle), 1e-3) << "saw " << i;
    }
  }
}

TEST_F(SawBladeSlashVortexTest, SawsAreOutForTheirLifeOfEveryReloadAndForGoodFromLevelSix) {
  ASSERT_NE(StartQuiet(HeroID::mike), nullptr);
  auto* weapon = Gun<SawBlade_Attack>();
  GamePlay_Data::AddTalent(TalentID::sawBlade);
  Frame();
  // A reload of 5 s and a life of 3 s.
  weapon->timeAttackMultiply = 5.0f / weapon->timeAttack();
  // Dividing by the current life makes the result independent of the record: a life of 6 s would
  // give a multiplier of 0.5.
  weapon->timeLifeMultiply = 3.0f / weapon->timeLife();
  // Starts a fresh cycle, so the count below begins at a known point of the reload.
  weapon->ResetAttack();
  Frame();
  int out = 0;
  for (int f = 0; f < 600; ++f) {
    Frame();
    out += weapon->anim->GetBool("activate") ? 1 : 0;
  }
  // 600 frames are 10 s, two reloads of 5 s, with 3 s or 180 frames out in each: 360 expected,
  // give or take 6 for the frames at the switches.
  EXPECT_NEAR(out, 2 * 3 * 60, 6) << "out 3 s of every 5";
  // Reaching level 6 while out cancels nothing at once; from the next attack on they stay out.
  while (!weapon->anim->GetBool("activate")) Frame();
  for (int level = 2; level <= 6; ++level) GamePlay_Data::AddTalent(TalentID::sawBlade);
  EXPECT_TRUE(weapon->IsInvoking("Deactive")) << "the pending put-away stands until the next attack";
  Frame();  // the level-up's attack
  EXPECT_FALSE(weapon->IsInvoking("Deactive"));
  // 900 frames are 15 s, three full reloads, so a put-away left over from any of them would show.
  for (int f = 0; f < 900; ++f) {
    Frame();
    ASSERT_TRUE(weapon->anim->GetBool("activate")) << "frame " << f;
  }
}

TEST_F(SawBladeSlashVortexTest, ASawCutsWhatItTouchesAndPushesItAwayFromTheHeroOnlyWhileOut) {
  const auto& record = RecordOf<SawBladeDatabase>(TalentID::sawBlade);
  ASSERT_NE(StartQuiet(HeroID::raphen), nullptr);
  auto* weapon = Gun<SawBlade_Attack>();
  // Stands exactly on the level 1 orbit, 2 units out, while the other enemy is twice as far away.
  GameObject* onOrbit = PlaceEnemy({0, 2, 0}, 1e6f);
  GameObject* outside = PlaceEnemy({0, -4, 0}, 1e6f);
  GamePlay_Data::AddTalent(TalentID::sawBlade);
  // Set after the pick but before the first frame, because the attack that schedules the put-away
  // runs in that frame.
  weapon->timeLifeMultiply = 0.2f;  // out for 1 s from the pick's attack
  const float hit = HeroDamage() * record.ratioDamage;
  // Each cut pushes the enemy away from the hero, not away from the saw.
  auto* body = onOrbit->GetComponent<engine::Rigidbody2D>();
  int cuts = 0;
  float last = Hp(onOrbit);
  // 58 frames stop just short of the 1 s life, so every cut counted here falls while the saws are
  // out.
  for (int f = 0; f < 58; ++f) {
    Frame();
    if (Hp(onOrbit) < last) {
      ++cuts;
      const Vector3 away = onOrbit->transform().position() - HeroAt();
      // Read in the same frame as the health drop, while the push is still pending on the body.
      const engine::Vector2 push = body->pendingForce();
      EXPECT_NEAR(push.magnitude(), 200.0f, 1.0f);
      // The dot product over both lengths is the cosine of the angle between push and direction;
      // above 0.999 means less than about 3 degrees apart.
      EXPECT_GT((push.x * away.x + push.y * away.y) / (push.magnitude() * std::hypot(away.x, away.y)), 0.999f);
      EXPECT_FLOAT_EQ(last - Hp(onOrbit), hit) << "one hit per entry";
    }
    last = Hp(onOrbit);
  }
  // Without at least one cut the checks inside the loop would never have run.
  EXPECT_GE(cuts, 1) << "the turning saw passed through it";
  EXPECT_FLOAT_EQ(Hp(outside), 1e6f);
  // Put away: no more cuts.
  Seconds(0.2f);
  EXPECT_FALSE(weapon->anim->GetBool("activate"));
  for (Saw* saw : weapon->saws) EXPECT_FALSE(saw->GetComponent<engine::CircleCollider2D>()->enabled());
  // The pushes have moved the enemy, so it goes back onto the orbit; otherwise it might stay
  // unhurt merely by being out of reach.
  onOrbit->transform().position(HeroAt() + Vector3{0, 2, 0});
  const float before = Hp(onOrbit);
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(Hp(onOrbit), before);
  // The same hero started again: the animator is told the stored state.
  weapon->anim->SetBool("activate", true);
  weapon->OnObjectInited();
  EXPECT_FALSE(weapon->anim->GetBool("activate"));
}

TEST_F(SawBladeSlashVortexTest, TheSlashVortexComesAtItsLevelsIntervalAndItsParticlesHurtWhatTheyStrike) {
  const auto& record = RecordOf<SlashVortexDatabase>(TalentID::slashVortex);
  ASSERT_NE(StartQuiet(HeroID::megan), nullptr);
  auto* weapon = Gun<SlashVortex_Attack>();
  ASSERT_NE(weapon, nullptr);
  EXPECT_FALSE(weapon->slashObj->activeSelf()) << "hidden until the pick";
  GameObject* near = PlaceEnemy({1.6f, 0, 0}, 1e7f);
  GameObject* far = PlaceEnemy({0, -9, 0}, 1e7f);
  for (int level = 1; level <= 6; ++level) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    GamePlay_Data::AddTalent(TalentID::slashVortex);
    EXPECT_FLOAT_EQ(weapon->timeAttack(), At(record.timeLoads, level));
    // Taken before the frame that starts the vortex, so that hits from its first frame count too.
    const float before = Hp(near);
    Frame();
    EXPECT_TRUE(weapon->slashObj->activeSelf());
    const float hit = HeroDamage() * At(record.ratioDamages, level);
    EXPECT_FLOAT_EQ(weapon->slashVortex->damager.damage, hit);
    Seconds(1.5f);
    EXPECT_FALSE(weapon->slashObj->activeSelf()) << "it hid itself when its blades had gone";
    const float taken = before - Hp(near);
    EXPECT_GE(taken, hit) << "struck by its blades";
    // Damage must be a whole number of hits: three hits give a ratio of 3, while a partial hit
    // giving 2.5 would miss the nearest whole number by 0.5.
    EXPECT_NEAR(taken / hit, std::round(taken / hit), 1e-3f) << "one hit per blade's entry";
    EXPECT_FLOAT_EQ(Hp(far), 1e7f);
    // The next vortex comes with the level's interval.
    int frames = 0;
    while (!weapon->slashObj->activeSelf() && frames < 600) Frame(), ++frames;
    // The wait starts 1.5 s into the reload, hence the subtraction: an interval of 4 s leaves 2.5
    // s, or 150 frames. The tolerance of 3 frames covers the single frame run before those 1.5 s.
    EXPECT_NEAR(static_cast<float>(frames) / 60.0f, At(record.timeLoads, level) - 1.5f, 0.05f);
  }
  // The energy cube shortens the interval.
  weapon->timeAttackMultiply = 0.5f;
  // The level is still 6 after the loop, so the last interval is the one halved.
  EXPECT_FLOAT_EQ(weapon->timeAttack(), 0.5f * At(record.timeLoads, 6));
}

TEST_F(SawBladeSlashVortexTest, AVortexCarriesTheDamageOfItsStartAndARunningOneIsNotRestarted) {
  ASSERT_NE(StartQuiet(HeroID::megan), nullptr);
  auto* weapon = Gun<SlashVortex_Attack>();
  GamePlay_Data::AddTalent(TalentID::slashVortex);
  Frame();
  const float first = weapon->slashVortex->damager.damage;
  auto* particles = weapon->slashObj->GetComponent<engine::ParticleEmitter>();
  Frames(10);
  // Ten more frames bring the emitter past 0.1 s, far enough from zero for a restart to be noticed
  // below.
  const float into = particles->time();
  EXPECT_GT(into, 0.1f);
  // The hero grows stronger while it runs: the running one keeps its hit,
  // an attack now only arms it anew.
  hero->GetComponent<Hero_Data>()->currentData->damage *= 2.0f;
  EXPECT_FLOAT_EQ(weapon->slashVortex->damager.damage, first);
  weapon->ResetAttack();
  Frame();
  EXPECT_FLOAT_EQ(weapon->slashVortex->damager.damage, 2 * first);
  // A restart would have set the clock back to about one frame, well below the time noted earlier.
  EXPECT_GT(particles->time(), into) << "not restarted";
}

}  // namespace
