// The magnetic aura, the mines and the lightning on a real stage, level by
// level from their records, with enemies placed in and out of their reach.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include <engine/render/Camera.h>
#include <engine/render/SpriteRenderer.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Camera/CameraManager.h"
#include "GamePlay/Character/Hero/Weapon/Lightning/Lightning_Attack.h"
#include "GamePlay/Character/Hero/Weapon/Magnetic/Magnetic_Attack.h"
#include "GamePlay/Character/Hero/Weapon/Mines/Mines.h"
#include "GamePlay/Character/Hero/Weapon/Mines/Mines_Attack.h"
#include "GamePlay/Managers/GamePlay_Data.h"
#include "GamePlay/Weapons/PointerLightning.h"
#include "Scripts/Datas/Talents/LightningDatabase.h"
#include "Scripts/Datas/Talents/MagneticDatabase.h"
#include "Scripts/Datas/Talents/MinesDatabase.h"
#include "Scripts/Others/PointerMovement.h"
#include "game/GamePlay/Weapon/TalentWeaponFixture.h"

using engine::GameObject;
using engine::Vector3;
using gametest::At;
using gametest::RecordOf;

namespace {

class MagneticMinesLightningTest : public gametest::TalentWeaponFixture {
 public:
  static float Flat(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }
};

TEST_F(MagneticMinesLightningTest, TheAuraHurtsEveryEnemyStrictlyInsideItsLevelsRadiusOncePerReload) {
  const auto& record = RecordOf<MagneticDatabase>(TalentID::magnetic);
  ASSERT_NE(StartQuiet(HeroID::zane), nullptr);
  auto* weapon = Gun<Magnetic_Attack>();
  ASSERT_NE(weapon, nullptr);
  EXPECT_FALSE(weapon->magneticObj->activeSelf()) << "hidden until the pick";
  for (int level = 1; level <= 6; ++level) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    const float r = At(record.ranges, level);
    // Just inside, exactly on and beyond the edge (enemies measured from their centres).
    GameObject* inside = PlaceEnemy({r - 0.05f, 0, 0}, 1e6f);
    GameObject* other = PlaceEnemy({0, -(r * 0.5f), 0}, 1e6f);
    GameObject* onEdge = PlaceEnemy({0, r, 0}, 1e6f);
    GameObject* beyond = PlaceEnemy({-(r + 0.5f), 0, 0}, 1e6f);
    GamePlay_Data::AddTalent(TalentID::magnetic);
    EXPECT_TRUE(weapon->magneticObj->activeSelf()) << "shown at once";
    EXPECT_FLOAT_EQ(weapon->Range(), r);
    EXPECT_FLOAT_EQ(weapon->magneticObj->transform().localScale().x, r) << "the look matches the hurting circle";
    EXPECT_EQ(weapon->magneticObjSuper->activeSelf(), level == 6);
    EXPECT_EQ(weapon->magneticObjNormal->activeSelf(), level != 6);
    Frame();  // the pick's pulse
    const float hit = HeroDamage() * record.ratioDamage;
    EXPECT_FLOAT_EQ(1e6f - Hp(inside), hit);
    EXPECT_FLOAT_EQ(1e6f - Hp(other), hit) << "every enemy inside, at the same moment";
    EXPECT_FLOAT_EQ(Hp(onEdge), 1e6f) << "exactly on the radius is out";
    EXPECT_FLOAT_EQ(Hp(beyond), 1e6f);
    // No second pulse before the reload; the next one comes with it.
    Seconds(weapon->timeAttack() - 0.1f);
    EXPECT_FLOAT_EQ(1e6f - Hp(inside), hit);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(1e6f - Hp(inside), 2 * hit);
    for (GameObject* e : {inside, other, onEdge, beyond}) e->SetActive(false);
  }
  EXPECT_FLOAT_EQ(weapon->timeAttack(), record.timeLoad);
}

TEST_F(MagneticMinesLightningTest, MinesLandTwoUnitsOutAndBurstAfterTheirFuseWithTheLevelsRadius) {
  const auto& record = RecordOf<MinesDatabase>(TalentID::mines);
  ASSERT_NE(StartQuiet(HeroID::mike), nullptr);
  auto* weapon = Gun<Mines_Attack>();
  ASSERT_NE(weapon, nullptr);
  weapon->timeAttackMultiply = 100.0f;  // only the picks throw
  for (int level = 1; level <= 6; ++level) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    const int count = At(record.countMines, level);
    const float range = At(record.ranges, level);
    GamePlay_Data::AddTalent(TalentID::mines);
    // One mine every 0.2 s.
    std::vector<Mines*> thrown;
    for (int f = 0; f < 12 * count; ++f) {
      Frame();
      for (Mines* m : Live<Mines>())
        if (std::find(thrown.begin(), thrown.end(), m) == thrown.end()) thrown.push_back(m);
      if (f == 0) {
        EXPECT_EQ(thrown.size(), 1u) << "the first mine leaves at the pick's frame";
      }
    }
    ASSERT_EQ(static_cast<int>(thrown.size()), count);
    Seconds(1.0f);  // every one has landed
    for (Mines* m : thrown) {
      EXPECT_NEAR(Flat(m->transform()->position(), HeroAt()), 2.0f, 1e-3);
      EXPECT_TRUE(m->body->activeSelf()) << "landed: its body shows";
      EXPECT_FLOAT_EQ(m->Range, range);
      EXPECT_FLOAT_EQ(m->timeLife, record.timeLife);
      EXPECT_FLOAT_EQ(m->damager.damage, HeroDamage() * record.ratioDamage);
    }
    // Next to the first mine, just inside its blast.
    const Vector3 at = thrown.front()->transform()->position() - HeroAt();
    GameObject* inside = PlaceEnemy(at * (1.0f + (range - 0.05f) / 2.0f), 1e7f);
    // Mine i leaves at 0.2 i, lands 2 units on at 5 a second and bursts its
    // fuse later; we are 0.2 count + 1 s after the first left.
    const float firstBursts = 0.4f + record.timeLife;
    Seconds(firstBursts - 0.1f - (0.2f * static_cast<float>(count) + 1.0f));
    EXPECT_TRUE(thrown.front()->gameObject()->activeSelf()) << "the fuse runs from the landing";
    Seconds(0.2f * static_cast<float>(count - 1) + 0.4f);
    for (Mines* m : thrown) {
      EXPECT_FALSE(m->gameObject()->activeSelf()) << "each bursts after its fuse, nothing near or not";
    }
    EXPECT_GE(1e7f - Hp(inside), HeroDamage() * record.ratioDamage - 1e-2f);
    inside->SetActive(false);
  }
}

TEST_F(MagneticMinesLightningTest, AMineHurtsWhatStandsStrictlyWithinItsRangeOnceAndTossesFollowTheHero) {
  ASSERT_NE(StartQuiet(HeroID::mike), nullptr);
  GameObject* o = PoolingManager::GetObjectPooled(engine::Templates::Find("Mines"), HeroAt() + Vector3{5, 0, 0});
  auto* mine = o->GetComponent<Mines>();
  mine->timeLife = 1.0f;
  mine->Range = 2.0f;
  mine->damager = Damager(10, mine);
  const Vector3 spot = HeroAt() + Vector3{5, 1, 0};
  mine->Fire(spot);
  Seconds(1.0f);
  ASSERT_NEAR(Flat(o->transform().position(), spot), 0.0f, 1e-3);
  GameObject* inside = PlaceEnemy({5, 2.9f, 0}, 1000);
  GameObject* onEdge = PlaceEnemy({7, 1, 0}, 1000);
  Seconds(1.0f);
  EXPECT_FALSE(o->activeSelf());
  EXPECT_FLOAT_EQ(Hp(inside), 990);
  EXPECT_FLOAT_EQ(Hp(onEdge), 1000) << "exactly Range away is out";
  // Each toss of a salvo leaves from where the hero stands at that toss.
  auto* weapon = Gun<Mines_Attack>();
  for (int level = 0; level < 6; ++level) GamePlay_Data::AddTalent(TalentID::mines);
  std::vector<Mines*> seen;
  for (int f = 0; f < 12 * weapon->countMines; ++f) {
    Frame();
    for (Mines* m : Live<Mines>())
      if (std::find(seen.begin(), seen.end(), m) == seen.end()) {
        seen.push_back(m);
        EXPECT_NEAR(Flat(m->pointerMovement->goal, HeroAt()), 2.0f, 1e-3) << "mine " << seen.size();
      }
    hero->transform().position(HeroAt() + Vector3{0.05f, 0, 0});
  }
  EXPECT_EQ(static_cast<int>(seen.size()), weapon->countMines);
}

TEST_F(MagneticMinesLightningTest, TheBracerDoesNotLengthenTheFuseAndAnUnburstMineStaysQuietInThePool) {
  ASSERT_NE(StartQuiet(HeroID::mike), nullptr);
  auto* weapon = Gun<Mines_Attack>();
  const float fuse = weapon->timeLife();
  weapon->timeLifeMultiply = 3.0f;
  EXPECT_FLOAT_EQ(weapon->timeLife(), fuse);
  // A mine put away before it bursts keeps no fuse into its next life.
  GameObject* o = PoolingManager::GetObjectPooled(engine::Templates::Find("Mines"), HeroAt() + Vector3{5, 0, 0});
  auto* mine = o->GetComponent<Mines>();
  mine->timeLife = 1.0f;
  mine->Range = 2.0f;
  mine->damager = Damager(10, mine);
  mine->Fire(HeroAt() + Vector3{5, 0.1f, 0});
  Seconds(0.5f);
  ASSERT_TRUE(mine->body->activeSelf());
  o->SetActive(false);
  GameObject* enemy = PlaceEnemy({5, 1, 0}, 1000);
  Seconds(1.0f);
  EXPECT_FLOAT_EQ(Hp(enemy), 1000) << "no burst from the pool";
  GameObject* again = PoolingManager::GetObjectPooled(engine::Templates::Find("Mines"), HeroAt() + Vector3{5, 0, 0});
  ASSERT_EQ(again, o) << "the same mine, reused";
  mine->timeLife = 1.0f;
  mine->Fire(HeroAt() + Vector3{5, 0.1f, 0});
  Seconds(0.9f);
  EXPECT_TRUE(o->activeSelf()) << "its new fuse, not the old one";
  EXPECT_FLOAT_EQ(Hp(enemy), 1000);
  Seconds(0.5f);
  EXPECT_FALSE(o->activeSelf());
  EXPECT_FLOAT_EQ(Hp(enemy), 990) << "one burst";
}

// The view's half sizes around the world camera.
struct View {
  Vector3 centre;
  float w = 0, h = 0;
};
View ViewOf(engine::Camera* cam) {
  View v;
  v.centre = cam->transform()->position();
  v.h = cam->orthographicSize;
  v.w = v.h * static_cast<float>(cam->pixelWidth()) / static_cast<float>(cam->pixelHeight());
  return v;
}

TEST_F(MagneticMinesLightningTest, LightningStrikesDifferentEnemiesOnScreenWithinTenOneEveryTenthOfASecond) {
  const auto& record = RecordOf<LightningDatabase>(TalentID::lightning);
  ASSERT_NE(StartQuiet(HeroID::raphen), nullptr);
  auto* weapon = Gun<Lightning_Attack>();
  ASSERT_NE(weapon, nullptr);
  engine::Camera* cam = CameraManager::GetCamera("main");
  ASSERT_NE(cam, nullptr);
  const View view = ViewOf(cam);
  // Off screen above the view but within 10 of the hero: never struck, not even on the view's lower edge.
  const Vector3 c = view.centre - HeroAt();
  ASSERT_LT(std::fabs(c.y) + view.h + 0.6f, 10.0f) << "the view is lower than the reach";
  GameObject* offScreen = PlaceEnemy({c.x, c.y + view.h + 0.6f, 0}, 1e6f);
  GameObject* onEdge = PlaceEnemy({c.x, c.y - view.h, 0}, 1e6f);
  // Four on screen, 6 apart: one strike reaches one of them only.
  std::vector<GameObject*> onScreen;
  for (int i = 0; i < 4; ++i)
    onScreen.push_back(PlaceEnemy({c.x + (i % 2 ? 3.0f : -3.0f), c.y + (i < 2 ? 3.0f : -3.0f), 0}, 1e6f));
  for (int level = 1; level <= 6; ++level) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    const int count = At(record.countLightnings, level);
    const float range = At(record.ranges, level);
    ASSERT_LT(range, 6.0f) << "a strike must not reach a second enemy in this case";
    std::vector<float> before;
    for (GameObject* e : onScreen) before.push_back(Hp(e));
    GamePlay_Data::AddTalent(TalentID::lightning);
    EXPECT_FLOAT_EQ(weapon->timeAttack(), 4.0f);
    // The strikes of one salvo, 0.1 s apart.
    std::vector<PointerLightning*> strikes;
    std::vector<int> frameOf;
    for (int f = 0; f < 40; ++f) {
      Frame();
      for (PointerLightning* s : Live<PointerLightning>())
        if (std::find(strikes.begin(), strikes.end(), s) == strikes.end()) strikes.push_back(s), frameOf.push_back(f);
    }
    ASSERT_EQ(static_cast<int>(strikes.size()), std::min(count, 4));
    std::set<GameObject*> struck;
    for (std::size_t i = 0; i < strikes.size(); ++i) {
      EXPECT_EQ(frameOf[i], static_cast<int>(i) * 6) << "strike " << i;
      EXPECT_FLOAT_EQ(strikes[i]->Range, range);
      EXPECT_FLOAT_EQ(strikes[i]->damager.damage, HeroDamage() * record.ratioDamage);
      const bool superLook =
          strikes[i]->GetComponent<engine::SpriteRenderer>()->sprite()->name == "talent_lightning_super";
      EXPECT_EQ(superLook, level == 6) << "the stronger strike only at level 6";
      for (GameObject* e : onScreen)
        if (Flat(strikes[i]->transform()->position(), e->transform().position()) < 1e-3f) struck.insert(e);
    }
    EXPECT_EQ(struck.size(), strikes.size()) << "each strike on its own enemy";
    int hurt = 0;
    for (std::size_t i = 0; i < onScreen.size(); ++i) {
      const float taken = before[i] - Hp(onScreen[i]);
      EXPECT_TRUE(taken == 0.0f || std::fabs(taken - HeroDamage() * record.ratioDamage) < 1e-2f) << "at most once";
      hurt += taken > 0 ? 1 : 0;
    }
    EXPECT_EQ(hurt, static_cast<int>(strikes.size()));
    // The two out of view are never struck themselves; a strike next to one
    // still hurts it when it stands within the strike's radius.
    for (GameObject* out : {offScreen, onEdge}) {
      int within = 0;
      for (PointerLightning* s : strikes) {
        const float d = Flat(s->transform()->position(), out->transform().position());
        EXPECT_GT(d, 1e-3f) << "struck though out of view";
        within += d < range ? 1 : 0;
      }
      EXPECT_FLOAT_EQ(1e6f - Hp(out), static_cast<float>(within) * HeroDamage() * record.ratioDamage);
      out->GetComponent<Base_Data>()->hp = 1e6f;
    }
    Seconds(2.5f);  // the strikes go out
  }
}

TEST_F(MagneticMinesLightningTest, OnceOwnedTheLightningStrikesAgainAtAnyPickAndAStrikeHurtsAllAround) {
  const auto& record = RecordOf<LightningDatabase>(TalentID::lightning);
  ASSERT_NE(StartQuiet(HeroID::megan), nullptr);
  auto* weapon = Gun<Lightning_Attack>();
  GameObject* chosen = PlaceEnemy({2, 0, 0}, 1e6f);
  GamePlay_Data::AddTalent(TalentID::bracer);
  Frame();
  EXPECT_FLOAT_EQ(Hp(chosen), 1e6f) << "not owned: another pick wakes nothing";
  GamePlay_Data::AddTalent(TalentID::lightning);
  Frame();
  const float one = HeroDamage() * record.ratioDamage;
  EXPECT_FLOAT_EQ(1e6f - Hp(chosen), one);
  Seconds(1.0f);
  EXPECT_GT(weapon->t, 0.9f);
  // Any pick now restarts the reload: the next strike comes at the next frame.
  GamePlay_Data::AddTalent(TalentID::bracer);
  Frame();
  EXPECT_FLOAT_EQ(1e6f - Hp(chosen), 2 * one);
  EXPECT_LT(weapon->t, 0.1f);
  // A second enemy within the strike's radius: one strike at level 1 falls
  // on one of the two, and both are hurt.
  GameObject* neighbour = PlaceEnemy({2, At(record.ranges, 1) - 0.5f, 0}, 1e6f);
  Seconds(2.5f);  // the strikes before go out
  const float chosenBefore = Hp(chosen);
  weapon->ResetAttack();
  Frames(20);
  EXPECT_EQ(Live<PointerLightning>().size(), 1u);
  EXPECT_FLOAT_EQ(chosenBefore - Hp(chosen), one);
  EXPECT_FLOAT_EQ(1e6f - Hp(neighbour), one);
}

}  // namespace
