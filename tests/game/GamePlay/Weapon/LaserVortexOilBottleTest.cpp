// The laser vortex and the oil bottles on a real stage, level by level from
// their records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include <engine/core/Time.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Hero/Weapon/LaserVortex/LaserVortex.h"
#include "GamePlay/Character/Hero/Weapon/LaserVortex/LaserVortex_Attack.h"
#include "GamePlay/Character/Hero/Weapon/OilBottle/OilBottle.h"
#include "GamePlay/Character/Hero/Weapon/OilBottle/OilBottle_Attack.h"
#include "GamePlay/Managers/GamePlay_Data.h"
#include "GamePlay/Weapons/Burn.h"
#include "Scripts/Datas/Talents/LaserVortexDatabase.h"
#include "Scripts/Datas/Talents/OilBottleDatabase.h"
#include "game/GamePlay/Weapon/TalentWeaponFixture.h"

using engine::GameObject;
using engine::Vector3;
using gametest::At;
using gametest::RecordOf;

namespace {

// Picks the laser vortex and oil bottle talents on a running stage and checks what the weapons
// then do. Expected sizes, radii, counts and damage come mostly from the talent records, so
// retuning a record carries over to the checks. A pick changes the weapon at once, while its
// attack comes with the next frame; the tests therefore read fields straight after AddTalent but
// step frames before looking at motion. Timing counts 60 frames to a second. The level loops keep
// one stage for six levels, so each pass ends with a wait that lets its own effects finish before
// the next pick.
constexpr float kPi = 3.14159265f;

class LaserVortexOilBottleTest : public gametest::TalentWeaponFixture {
 public:
  // Drops z, so draw depth cannot upset a distance measured on the stage plane.
  static float Flat(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }
  // Degrees 0 to 360 of a flat offset.
  static float Degrees(Vector3 d) {
    // atan2 gives -180 to 180; negative results are moved up a full turn, so an offset of (0, -1)
    // comes out as 270 rather than -90.
    float a = std::atan2(d.y, d.x) * 180.0f / kPi;
    return a < 0 ? a + 360.0f : a;
  }
  static float AngleBetween(float a, float b) {
    // The shorter way round: 359 and 1 differ by 358, which becomes 2. The fmod lets callers pass
    // angles beyond a full turn, so 700 against 340 gives 0.
    const float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
  }
};

TEST_F(LaserVortexOilBottleTest, TheLaserRingStartsAtTheLevelsRadiusAndReachesTheHeroAfterTwoSeconds) {
  const auto& record = RecordOf<LaserVortexDatabase>(TalentID::laserVortex);
  ASSERT_NE(StartQuiet(HeroID::brucy), nullptr);
  auto* weapon = Gun<LaserVortex_Attack>();
  ASSERT_NE(weapon, nullptr);
  EXPECT_FALSE(weapon->laserVortexParent->activeSelf()) << "hidden until the pick";
  // Stops the test here if the pool is too small, because the loops below index it up to
  // countLaser.
  ASSERT_GE(weapon->laserVortexs.size(), static_cast<std::size_t>(record.countLaser));
  for (int level = 1; level <= 6; ++level) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    const float rangeMax = At(record.ranges, level);
    GamePlay_Data::AddTalent(TalentID::laserVortex);
    int shown = 0;
    // Walks the whole pool, not just the shown beams, so size and damage are also checked on beams
    // that a higher count would switch on later.
    for (LaserVortex* beam : weapon->laserVortexs) {
      shown += beam->gameObject()->activeSelf() ? 1 : 0;
      EXPECT_FLOAT_EQ(beam->transform()->localScale().x, At(record.sizes, level)) << "hidden beams too";
      EXPECT_FLOAT_EQ(beam->damager.damage, HeroDamage() * At(record.ratioDamages, level));
    }
    EXPECT_EQ(shown, record.countLaser);
    Frame();  // the attack: the sweep starts from the outer radius
    EXPECT_TRUE(weapon->laserVortexParent->activeSelf());
    Frames(60);  // one second in: half way in
    EXPECT_NEAR(weapon->range, 0.5f, 0.01f);
    for (int i = 0; i < record.countLaser; ++i) {
      const Vector3 p = weapon->laserVortexs[static_cast<std::size_t>(i)]->transform()->localPosition();
      // The range field is a fraction of the level's radius that falls from 1 to 0 over the sweep:
      // with a radius of 4 and a range of 0.5 a beam sits 2 units out.
      EXPECT_NEAR(std::hypot(p.x, p.y), rangeMax * weapon->range, 1e-3) << "beam " << i;
      // delta is in radians, hence the conversion. The spacing is an integer division done after
      // the multiplication, so the rounding error does not add up from beam to beam.
      const float expected = weapon->delta * 180.0f / kPi + static_cast<float>(i * 360 / record.countLaser);
      EXPECT_NEAR(AngleBetween(Degrees(p), expected), 0.0f, 0.05f) << "beam " << i;
    }
    // 119 frames after the attack frame, just short of the 120 that make 2 s; the two frames that
    // follow cross that limit.
    Frames(59);
    EXPECT_TRUE(weapon->laserVortexParent->activeSelf()) << "still on its way in";
    Frames(2);
    EXPECT_FALSE(weapon->laserVortexParent->activeSelf()) << "in at the hero after 2 s: hidden";
    // About 0.2 s into the new sweep a tenth of the way is done, which leaves the range near 0.9
    // and above the 0.85 checked below.
    Seconds(weapon->timeAttack() - 2.0f + 0.2f);  // the next sweep has started
    EXPECT_TRUE(weapon->laserVortexParent->activeSelf());
    EXPECT_GT(weapon->range, 0.85f);
    // Lets this sweep run out, so that the next level's pick starts with the ring hidden.
    Seconds(2.0f);
  }
}

TEST_F(LaserVortexOilBottleTest, SevenBeamsSitWholeDegreesApartAndABeamHurtsWhatItSweepsInto) {
  const auto& record = RecordOf<LaserVortexDatabase>(TalentID::laserVortex);
  ASSERT_NE(StartQuiet(HeroID::brucy), nullptr);
  auto* weapon = Gun<LaserVortex_Attack>();
  // At 0.7 of the radius the ring passes this enemy about 0.6 s into the sweep, within the one
  // second waited. The other enemy stands 1.5 units outside the ring's widest reach and must stay
  // unhurt.
  GameObject* swept = PlaceEnemy({0, At(record.ranges, 1) * 0.7f, 0}, 1e6f);
  GameObject* beyond = PlaceEnemy({-(At(record.ranges, 1) + 1.5f), 0, 0}, 1e6f);
  GamePlay_Data::AddTalent(TalentID::laserVortex);
  Seconds(1.0f);
  const float hit = HeroDamage() * At(record.ratioDamages, 1);
  const float taken = 1e6f - Hp(swept);
  EXPECT_GE(taken, hit) << "the ring swept into it";
  EXPECT_NEAR(taken / hit, std::round(taken / hit), 1e-3f) << "whole hits, one per entry";
  EXPECT_FLOAT_EQ(Hp(beyond), 1e6f);
  // Seven beams: 0, 51, 102, 154, 205, 257 and 308 degrees from the ring's angle.
  weapon->CountLaserVortex(7);
  weapon->ResetAttack();
  Frames(3);
  // Whole-number division drops the fraction: 3 * 360 / 7 is 154, not 154.29, and 6 * 360 / 7 is
  // 308, not 308.57.
  const int expected[] = {0, 51, 102, 154, 205, 257, 308};
  for (int i = 0; i < 7; ++i) {
    const Vector3 p = weapon->laserVortexs[static_cast<std::size_t>(i)]->transform()->localPosition();
    EXPECT_NEAR(AngleBetween(Degrees(p), weapon->delta * 180.0f / kPi + static_cast<float>(expected[i])), 0.0f, 0.05f)
        << "beam " << i;
  }
  // While the stage is paused the ring neither turns nor shrinks.
  const float range = weapon->range, delta = weapon->delta;
  // The time scale is static state. The checks while it is 0 are EXPECTs, which do not leave the
  // test, so the line restoring it to 1 is still reached.
  engine::Time::timeScale(0.0f);
  Frames(30);
  EXPECT_FLOAT_EQ(weapon->range, range);
  EXPECT_FLOAT_EQ(weapon->delta, delta);
  engine::Time::timeScale(1.0f);
}

TEST_F(LaserVortexOilBottleTest, BottlesLandEvenlyOnTheCircleFromARandomStartAndLeaveBurningPatches) {
  const auto& record = RecordOf<OilBottleDatabase>(TalentID::oilBottle);
  ASSERT_NE(StartQuiet(HeroID::zane), nullptr);
  auto* weapon = Gun<OilBottle_Attack>();
  ASSERT_NE(weapon, nullptr);
  weapon->timeAttackMultiply = 100.0f;  // only the picks throw
  std::vector<float> starts;
  for (int level = 1; level <= 6; ++level) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    const int count = At(record.countBottles, level);
    GamePlay_Data::AddTalent(TalentID::oilBottle);
    std::vector<OilBottle*> thrown;
    // 12 frames are 0.2 s, one throw interval, so the window covers the volley. A bottle flies for
    // many frames and is recorded only when first seen, which keeps the list in throw order; the
    // angle checks below rely on that order.
    for (int f = 0; f < 12 * count; ++f) {
      Frame();
      for (OilBottle* b : Live<OilBottle>())
        if (std::find(thrown.begin(), thrown.end(), b) == thrown.end()) thrown.push_back(b);
    }
    ASSERT_EQ(static_cast<int>(thrown.size()), count) << "one bottle every 0.2 s";
    // Where each lands: on the circle of 3, whole degrees apart by 360 / count.
    const float first = Degrees(thrown.front()->path().back() - HeroAt());
    EXPECT_NEAR(first, std::round(first), 0.05f) << "a whole-degree start";
    starts.push_back(std::round(first));
    for (int i = 0; i < count; ++i) {
      OilBottle* b = thrown[static_cast<std::size_t>(i)];
      const Vector3 end = b->path().back();
      EXPECT_NEAR(Flat(end, HeroAt()), 3.0f, 0.05f) << "bottle " << i;
      // The step is a whole number of degrees, as with the beams: with 4 bottles, bottle 3 lands
      // 270 degrees on from the first.
      EXPECT_NEAR(AngleBetween(Degrees(end - HeroAt()), first + static_cast<float>(i * 360 / count)), 0.0f, 0.2f)
          << "bottle " << i;
      EXPECT_FLOAT_EQ(b->Range, level == 6 ? 1.0f : 0.5f);
      EXPECT_FLOAT_EQ(b->timeLife, weapon->timeLife());
      EXPECT_FLOAT_EQ(b->damager.damage, HeroDamage() * record.ratioDamage);
      // Its path bows to the left of its flight, half a unit out at the middle.
      const Vector3 s = b->path().front(), m = b->path()[50];
      const Vector3 d = end - s;
      // Signed distance of the path's middle from the straight line's middle, along the left-hand
      // normal (-d.y, d.x). For a flight from (0, 0) to (3, 0) with its middle at (1.5, 0.5) this
      // is 0.5 * 3 / 3 = 0.5; a bow to the right would be negative.
      const float left = ((m.x - (s.x + end.x) / 2) * -d.y + (m.y - (s.y + end.y) / 2) * d.x) / std::hypot(d.x, d.y);
      EXPECT_NEAR(left, 0.5f, 0.02f) << "bottle " << i;
    }
    Seconds(1.5f);  // the last has landed: every bottle has become a patch
    EXPECT_TRUE(Live<OilBottle>().empty());
    std::vector<Burn*> patches = Live<Burn>();
    EXPECT_GE(static_cast<int>(patches.size()), count);
    for (Burn* p : patches) EXPECT_FLOAT_EQ(p->Range, level == 6 ? 1.0f : 0.5f);
    // The patches must burn out before the next pick: the range check above covers every live
    // patch, and one left from level 5 with 0.5 would fail at level 6.
    Seconds(weapon->timeLife() + 1.0f);
  }
  std::sort(starts.begin(), starts.end());
  // After sorting, the ends are equal only if all six starts are, so a chance repeat between two
  // levels does no harm.
  EXPECT_NE(starts.front(), starts.back()) << "a new random start at every throw";
}

TEST_F(LaserVortexOilBottleTest, APatchBurnsWhatStandsInItAndAnyPickThrowsOnceOwned) {
  const auto& record = RecordOf<OilBottleDatabase>(TalentID::oilBottle);
  ASSERT_NE(StartQuiet(HeroID::mike), nullptr);
  auto* weapon = Gun<OilBottle_Attack>();
  GamePlay_Data::AddTalent(TalentID::bracer);
  Frame();
  EXPECT_TRUE(Live<OilBottle>().empty()) << "not owned: another pick throws nothing";
  GamePlay_Data::AddTalent(TalentID::oilBottle);
  Frame();
  ASSERT_EQ(Live<OilBottle>().size(), 1u);
  OilBottle* bottle = Live<OilBottle>().front();
  EXPECT_GT(bottle->timeLife, record.timeLife) << "the bracer picked before lengthens it";
  EXPECT_FLOAT_EQ(bottle->timeLife, weapon->timeLife());
  // PlaceEnemy takes an offset from the hero, so the landing point is made relative first.
  GameObject* inPatch = PlaceEnemy(bottle->path().back() - HeroAt(), 1e6f);
  Seconds(2.0f);
  const float burnt = 1e6f - Hp(inPatch);
  EXPECT_GE(burnt, 5 * HeroDamage() * record.ratioDamage) << "hurt several times a second";
  Seconds(0.5f);
  // Any pick now restarts the reload: another bottle at the next frame.
  GamePlay_Data::AddTalent(TalentID::magnet);
  Frame();
  // The first bottle has landed by now, so the single live one comes from the magnet pick.
  EXPECT_EQ(Live<OilBottle>().size(), 1u);
  EXPECT_LT(weapon->t, 0.1f);
}

}  // namespace
