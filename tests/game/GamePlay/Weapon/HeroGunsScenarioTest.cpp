// Every hero in a stage with its own gun: enemies placed within reach die to
// it, with no talent picked, and the gun's shots go back to the pool.
#include <gtest/gtest.h>

#include <vector>

#include "GamePlay/Character/Hero/Weapon/CannonRocket/Missile.h"
#include "GamePlay/Character/Hero/Weapon/Weapon_Attack.h"
#include "GamePlay/Weapons/Bullet.h"
#include "GamePlay/Weapons/Laser.h"
#include "GamePlay/Weapons/Slash.h"
#include "game/GamePlay/Weapon/WeaponStageFixture.h"

namespace {

class HeroGunsScenarioTest : public gametest::WeaponStageFixture {};

TEST_F(HeroGunsScenarioTest, EveryHerosOwnGunKillsTheEnemiesInItsReach) {
  struct Case {
    HeroID hero;
    float seconds;  // enough for the gun to kill three enemies
    bool chasing;   // the enemies close in (the scythe pushes what it cuts away)
    int idleShots;  // shots in flight with nothing in reach (the saw slashes every second regardless)
  };
  const Case cases[] = {
      {HeroID::raphen, 10, false, 0},  {HeroID::megan, 20, false, 1},  {HeroID::zane, 10, false, 0},
      {HeroID::brucy, 16, false, 0},   {HeroID::mike, 10, false, 0},   {HeroID::autobot, 10, false, 0},
      {HeroID::throne, 10, false, 0},  {HeroID::deathGod, 10, true, 0}, {HeroID::matrix, 10, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "hero " << static_cast<int>(c.hero));
    int frames = 0;
    ASSERT_NE(StartHero(c.hero), nullptr);
    auto* gun = Gun<Weapon_Attack>();
    ASSERT_NE(gun, nullptr) << "the hero carries its main gun";
    EXPECT_TRUE(gun->active()) << "a main gun is on from the start";
    // Three enemies around the hero within every gun's reach.
    std::vector<engine::GameObject*> enemies = {PlaceEnemy({3, 0, 0}, 300, c.chasing),
                                                PlaceEnemy({0, 3, 0}, 300, c.chasing),
                                                PlaceEnemy({-3, -0.5f, 0}, 300, c.chasing)};
    for (auto* e : enemies) ASSERT_NE(e, nullptr);
    int alive = 3;
    for (; frames < static_cast<int>(c.seconds * 60) && alive > 0; ++frames) {
      Frame();
      alive = 0;
      for (auto* e : enemies) alive += e->activeInHierarchy() && Hp(e) > 0 ? 1 : 0;
    }
    EXPECT_EQ(alive, 0) << "every enemy within reach is killed";
    // With nothing left to hit the shots end and the pool holds them.
    Seconds(4);
    EXPECT_LE(Alive<Bullet>() + Alive<Missile>() + Alive<Slash>() + Alive<Laser>(), c.idleShots);
  }
}

}  // namespace
