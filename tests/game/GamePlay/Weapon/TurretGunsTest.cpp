// The aiming main guns on a real stage: which target each keeps, the aim
// tolerance that lets it fire, and the talent flow of every main gun.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <engine/math/Quaternion.h>

#include "GamePlay/Character/Hero/Autobot/Autobot_Attack.h"
#include "GamePlay/Character/Hero/DeathGod/Scythe_Attack.h"
#include "GamePlay/Character/Hero/Matrix/Matrix_Attack.h"
#include "GamePlay/Character/Hero/Throne/Throne_Attack.h"
#include "GamePlay/Character/Hero/Weapon/Cannon/Cannon_Attack.h"
#include "GamePlay/Character/Hero/Weapon/CannonRocket/Missile.h"
#include "GamePlay/Character/Hero/Weapon/CannonRocket/Missile_Attack.h"
#include "GamePlay/Character/Hero/Weapon/ChainSaw/ChainSaw_Attack.h"
#include "GamePlay/Character/Hero/Weapon/Laser/Laser_Attack.h"
#include "GamePlay/Character/Hero/Weapon/Penetrating/Penetrating_Attack.h"
#include "GamePlay/Managers/GamePlay_Data.h"
#include "GamePlay/Weapons/Bullet.h"
#include "game/GamePlay/Weapon/WeaponStageFixture.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace {

// Both aim tests rely on the fixture holding the hero still and placing enemies that do not move,
// so an enemy on the +x side stays exactly in the direction from which Pointing() measures its
// angles.
class TurretGunsTest : public gametest::WeaponStageFixture {
 public:
  // Counts both shot types so one check serves every row of the table; Alive() skips inactive
  // objects, so a shot that has been switched off no longer counts.
  int Shots() { return Alive<Bullet>() + Alive<Missile>(); }
};

// What a turret gun shows of its aim: its turning part, forward axis and kept target.
struct Turret {
  HeroID hero;
  const char* name;
  std::function<engine::Transform*(GameObject&)> body;
  bool down;  // the barrel is the body's down axis
  // Gives null while the gun has no target.
  std::function<GameObject*(GameObject&)> target;
  std::function<bool(GameObject&)> lookTarget;
  // In degrees, and exclusive: the gun counts as on target only while its error is strictly below
  // this.
  float tolerance;
  // True when the gun turns first and then sets lookTarget in the same frame, so the error it
  // judges is already smaller than the one the test set.
  bool measuredAfterTurn;
};

// The callers dereference the result without a check, so each table row must pair a hero with a
// gun type that hero really carries.
template <typename T>
T* GunOf(GameObject& hero) {
  return hero.GetComponentInChildren<T>(true);
}

// Built once and shared by the aim tests. The getters take the hero on each call instead of
// holding pointers, because every row starts the stage again with another hero.
const std::vector<Turret>& Turrets() {
  static const std::vector<Turret> turrets = {
      {HeroID::autobot, "autobot", [](GameObject& h) { return GunOf<Autobot_Attack>(h)->bodyRotate; }, true,
       [](GameObject& h) { return GunOf<Autobot_Attack>(h)->target.get(); },
       [](GameObject& h) { return GunOf<Autobot_Attack>(h)->lookTarget; }, 20, false},
      {HeroID::throne, "throne", [](GameObject& h) { return GunOf<Throne_Attack>(h)->bodyRotate; }, false,
       [](GameObject& h) { return GunOf<Throne_Attack>(h)->target.get(); },
       [](GameObject& h) { return GunOf<Throne_Attack>(h)->lookTarget; }, 20, false},
      {HeroID::mike, "penetrating", [](GameObject& h) { return GunOf<Penetrating_Attack>(h)->body; }, false,
       [](GameObject& h) { return GunOf<Penetrating_Attack>(h)->target.get(); },
       [](GameObject& h) { return GunOf<Penetrating_Attack>(h)->lookTarget; }, 10, true},
      {HeroID::matrix, "cube", [](GameObject& h) { return GunOf<Matrix_Attack>(h)->body; }, false,
       [](GameObject& h) { return GunOf<Matrix_Attack>(h)->target.get(); },
       [](GameObject& h) { return GunOf<Matrix_Attack>(h)->lookTarget; }, 10, true},
      {HeroID::raphen, "cannon", [](GameObject& h) { return GunOf<Cannon_Attack>(h)->body; }, false,
       [](GameObject& h) { return GunOf<Cannon_Attack>(h)->target.get(); },
       [](GameObject& h) { return GunOf<Cannon_Attack>(h)->lookTarget; }, 10, true},
      {HeroID::zane, "missile", [](GameObject& h) { return GunOf<Missile_Attack>(h)->body; }, false,
       [](GameObject& h) { return GunOf<Missile_Attack>(h)->target.get(); },
       [](GameObject& h) { return GunOf<Missile_Attack>(h)->lookTarget; }, 10, true},
  };
  return turrets;
}

// The body's world rotation that points its barrel `degrees` away from the +x direction.
Quaternion Pointing(const Turret& t, float degrees) {
  // An up-axis barrel needs -90 degrees about z to lie along +x, a down-axis one +90. For 60
  // degrees off, the body gets -30 or 150, and both leave the barrel 60 degrees counterclockwise
  // from +x.
  return Quaternion::AngleAxis(degrees + (t.down ? 90.0f : -90.0f), Vector3::forward());
}

TEST_F(TurretGunsTest, AGunHeldOffTargetNeverFiresAndFiresOnceItFacesTheTarget) {
  for (const Turret& t : Turrets()) {
    SCOPED_TRACE(t.name);
    ASSERT_NE(StartHero(t.hero), nullptr);
    // The large health keeps the enemy alive through the whole row, so a lost target cannot be the
    // reason for a silent gun.
    GameObject* enemy = PlaceEnemy({4, 0, 0}, 100000);
    engine::Transform* body = t.body(*hero);
    // Held 60 degrees off through several reloads: nothing leaves the barrel.
    for (int i = 0; i < 180; ++i) {
      // Set again before every frame because the gun keeps turning towards its target. Even a gun
      // that closes 1/6 of the angle before measuring still sees 50 degrees, far outside the
      // widest tolerance of 20.
      body->rotation(Pointing(t, 60));
      Frame();
      ASSERT_EQ(Shots(), 0) << "frame " << i;
    }
    // The gun did hold a target all along, so it was the aim that kept it from firing.
    EXPECT_EQ(t.target(*hero), enemy);
    // Also catches damage from an attack that is neither a Bullet nor a Missile, which Shots()
    // would miss.
    EXPECT_FLOAT_EQ(Hp(enemy), 100000);
    // Let go: it turns, fires and hits.
    Seconds(3);
    EXPECT_LT(Hp(enemy), 100000);
  }
}

TEST_F(TurretGunsTest, OnTargetWithinEachGunsTolerance) {
  for (const Turret& t : Turrets()) {
    ASSERT_NE(StartHero(t.hero), nullptr);
    PlaceEnemy({4, 0, 0}, 100000);
    Frames(2);  // the gun takes the target
    // A gun measuring after its turn closes 1/6 of the angle within a frame of 1/60 s.
    const float turned = t.measuredAfterTurn ? 5.0f / 6.0f : 1.0f;
    // One degree either side of the limit. With tolerance 20 measured before the turn these are 19
    // and 21. With tolerance 10 measured after it they are 11 and 13, which shrink to about 9.2
    // and 10.8.
    for (float off : {t.tolerance / turned - 1.0f, t.tolerance / turned + 1.0f}) {
      SCOPED_TRACE(testing::Message() << t.name << " " << off << " degrees off");
      // Sets the angle afresh, so the turn made in the previous pass does not carry over into this
      // one.
      t.body(*hero)->rotation(Pointing(t, off));
      Frame();
      // Expected true for the first angle and false for the second, so the flag must also drop
      // again once the aim is lost.
      EXPECT_EQ(t.lookTarget(*hero), off * turned < t.tolerance);
    }
  }
}

TEST_F(TurretGunsTest, TheNearestTargetInRangeIsChosenAndKeptWhileAcceptable) {
  struct Case {
    HeroID hero;
    std::function<GameObject*(GameObject&)> target;
    // Distance in world units; an enemy at exactly this distance is already out of reach.
    float range;
  };
  const Case cases[] = {
      {HeroID::mike, [](GameObject& h) { return GunOf<Penetrating_Attack>(h)->target.get(); }, 7},
      {HeroID::raphen, [](GameObject& h) { return GunOf<Cannon_Attack>(h)->target.get(); }, 7},
      {HeroID::zane, [](GameObject& h) { return GunOf<Missile_Attack>(h)->target.get(); }, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "hero " << static_cast<int>(c.hero));
    ASSERT_NE(StartHero(c.hero), nullptr);
    // Only one enemy, just at the range: never taken.
    GameObject* edge = PlaceEnemy({c.range, 0, 0});
    Frames(3);
    EXPECT_EQ(c.target(*hero), nullptr);
    GameObject* far = PlaceEnemy({0, 5, 0});
    // Placed before the next frame runs, so the gun chooses between 3 and 5 units in a single
    // search. It comes second, so taking the first enemy placed would fail.
    GameObject* near = PlaceEnemy({-3, 0, 0});
    Frame();
    EXPECT_EQ(c.target(*hero), near);
    // A closer one does not take over while the kept one stays acceptable.
    PlaceEnemy({0, -1.5f, 0});
    // At 1.5 units the new enemy is half as far away as the kept one, so a gun that searched again
    // each frame would switch here.
    Frames(3);
    EXPECT_EQ(c.target(*hero), near);
    // Once it dies the nearest of the rest is taken.
    near->GetComponent<Base_Data>()->hp = 0;
    Frame();
    GameObject* now = c.target(*hero);
    EXPECT_NE(now, near);
    EXPECT_NE(now, far);
    EXPECT_NE(now, edge);
  }
}

TEST_F(TurretGunsTest, MainGunsLevelByTheirOwnTalentOnlyAndFireAtOnceOnAPick) {
  struct Case {
    HeroID hero;
    TalentID talent;
    // Joined into one string so guns with different fields can share the same equality checks.
    // std::to_string keeps six decimals of a float, so a smaller change would go unnoticed.
    std::function<std::string(GameObject&)> values;  // the gun's level values
  };
  // Finds the gun through its base class, which gives the reload state t and timeAttack() whatever
  // the concrete type.
  auto W = [](GameObject& h) { return GunOf<Weapon_Attack>(h); };
  const Case cases[] = {
      {HeroID::autobot, TalentID::autobotAttack,
       [](GameObject& h) { auto* g = GunOf<Autobot_Attack>(h); return std::to_string(g->maxFire) + " " + std::to_string(g->ratioDamage); }},
      {HeroID::throne, TalentID::throneAttack,
       [](GameObject& h) { auto* g = GunOf<Throne_Attack>(h); return std::to_string(g->maxFire) + " " + std::to_string(g->ratioDamage); }},
      {HeroID::matrix, TalentID::cube,
       [](GameObject& h) { auto* g = GunOf<Matrix_Attack>(h); return std::to_string(g->size) + " " + std::to_string(g->ratioDamage); }},
      {HeroID::deathGod, TalentID::scythe,
       [](GameObject& h) { auto* g = GunOf<Scythe_Attack>(h); return std::to_string(g->transform()->localScale().x); }},
      {HeroID::raphen, TalentID::cannon,
       [](GameObject& h) { auto* g = GunOf<Cannon_Attack>(h); return std::to_string(g->countBullet) + " " + std::to_string(g->maxLevel); }},
      {HeroID::zane, TalentID::missile,
       [](GameObject& h) { auto* g = GunOf<Missile_Attack>(h); return std::to_string(g->countMissile) + " " + std::to_string(g->ratioDamage); }},
      {HeroID::megan, TalentID::chainSaw,
       [](GameObject& h) { auto* g = GunOf<ChainSaw_Attack>(h); return std::to_string(g->count) + " " + std::to_string(g->sizeSlash) + " " + std::to_string(g->rangeSlash); }},
      {HeroID::brucy, TalentID::laser,
       [](GameObject& h) { auto* g = GunOf<Laser_Attack>(h); return std::to_string(g->countAttack) + " " + std::to_string(g->ratioDamage) + " " + std::to_string(g->size); }},
      {HeroID::mike, TalentID::penetrating,
       [](GameObject& h) { return std::to_string(GunOf<Penetrating_Attack>(h)->ratioDamage); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "hero " << static_cast<int>(c.hero));
    ASSERT_NE(StartHero(c.hero), nullptr);
    Weapon_Attack* gun = W(*hero);
    ASSERT_NE(gun, nullptr);
    // Moves the gun on from its first frame before its values and reload clock are recorded.
    Frames(20);
    const std::string start = c.values(*hero);
    const float t = gun->t;
    // Must be a talent other than the gun's own. The bomb branch only matters if a row for axe is
    // added.
    GamePlay_Data::AddTalent(c.talent == TalentID::axe ? TalentID::bomb : TalentID::axe);
    EXPECT_EQ(c.values(*hero), start) << "another talent leaves the gun's values";
    // No frame runs between reading t and this check, so game time cannot have moved it and any
    // difference would come from the pick.
    EXPECT_FLOAT_EQ(gun->t, t) << "and does not make it fire early";
    GamePlay_Data::AddTalent(c.talent);
    GamePlay_Data::AddTalent(c.talent);
    const std::string level2 = c.values(*hero);
    EXPECT_NE(level2, start) << "its own talent sets the level's values";
    // Checked before another frame runs, since the gun could then fire and start its reload again.
    // timeAttack() is read after the picks, so the comparison uses the current reload.
    EXPECT_GE(gun->t, gun->timeAttack()) << "the next attack is due at once";
    // A re-post of the owned talents (a hero change) gives the same values again.
    Frames(20);
    // The 20 frames before this let the gun use the attack the picks made due, so the last check
    // looks at what the re-post does to the clock.
    GamePlay_Data::ReloadTalents();
    EXPECT_EQ(c.values(*hero), level2);
    EXPECT_GE(gun->t, gun->timeAttack());
  }
}

}  // namespace
