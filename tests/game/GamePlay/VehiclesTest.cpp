// The vehicles: placed on the map's points on their schedule, charged by the
// hero staying on them, joining its train and then firing, healing,
// shielding and burning; the hell fire quickening them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <engine/audio/AudioSource.h>
#include <engine/audio/AudioClip.h>
#include <engine/render/TextRenderer.h>

#include "GamePlay/Character/Base_Shield.h"
#include "GamePlay/Character/Base_TakeDamage.h"
#include "GamePlay/Character/Hero/Weapon/Weapon_Attack.h"
#include "GamePlay/Character/Knot/Knot_Body.h"
#include "GamePlay/Character/Knot/Knot_Head.h"
#include "GamePlay/Character/Vehicle/VehicleLoad.h"
#include "GamePlay/Character/Vehicle/VehicleSpawner.h"
#include "GamePlay/Character/Vehicle/Vehicle_Charge.h"
#include "GamePlay/Character/Vehicle/Vehicle_Heal.h"
#include "GamePlay/Character/Vehicle/Vehicle_HellFire.h"
#include "GamePlay/Character/Vehicle/Vehicle_Lightning_Attack.h"
#include "GamePlay/Character/Vehicle/Vehicle_MachineGun_Attack.h"
#include "GamePlay/UIs/LoaderBar.h"
#include "GamePlay/Weapons/Bullet.h"
#include "GamePlay/Weapons/Burn.h"
#include "Scripts/Others/Line.h"
#include "Scripts/Datas/Characters/VehicleHealData.h"
#include "Scripts/Datas/GameSetup.h"
#include "game/GamePlay/Weapon/WeaponStageFixture.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Puts vehicles near the hero by hand, moves the hero by writing its position, steps the scene at
// 60 frames a second and reads what the charge, the train and the vehicle's own weapon did. A
// vehicle goes through Place, then Stay, which carries it past its two-second charge into the
// hero's Knot_Head; Leave breaks a charge off. Both the spawner's list of waiting vehicles and the
// head's list of knots are checked, since a collected vehicle moves from one to the other. Tests
// that measure fire use BulletsOf and HitsOver on an enemy held in place.
class VehiclesTest : public gametest::WeaponStageFixture {
 public:
  void SetUp() override {
    WeaponStageFixture::SetUp();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the hero
    // and the spawner without checking them again.
    ASSERT_NE(StartHero(HeroID::raphen), nullptr);
    // Nothing but what the test places: the spawner's own schedule waits.
    spawner = VehicleSpawner::Instance();
    ASSERT_NE(spawner, nullptr);
    spawner->StopAllRoutines();
    // Init empties the waiting list and gives the points back, but starts no schedule; OnStart
    // does that.
    spawner->Init();
    head = hero->GetComponent<Knot_Head>();
    data = hero->GetComponent<Base_Data>();
    data->maxHp = data->hp = 1e9f;
    // Only the vehicles hurt anything here.
    for (auto* w : hero->GetComponentsInChildren<Weapon_Attack>(true)) w->gameObject()->SetActive(false);
  }
  // A waiting vehicle of `kind` at `offset` from the hero.
  GameObject* Place(const char* kind, Vector3 offset) {
    GameObject* v = PoolingManager::GetObjectPooled(kind, HeroAt() + offset);
    v->GetComponent<Vehicle_Charge>()->Init();
    // Being on this list is what lets the spawner clear the vehicle on a reset or a hero change,
    // and what the collecting test sees it leave.
    spawner->AddVehicle(v);
    return v;
  }
  // Puts the hero on the vehicle and lets it charge for `seconds`.
  void Stay(GameObject* v, float seconds) {
    // The hero is moved once and then stands there. Callers that want a full charge pass 2.1 or
    // 2.2, a little over the two seconds, because contact may take some frames to register.
    hero->transform().position(v->transform().position());
    Seconds(seconds);
  }
  void Leave() {
    // Eight units down takes the hero off the vehicle, and the three frames give the charge time
    // to notice.
    hero->transform().position(HeroAt() + Vector3{0, -8, 0});
    Frames(3);
  }
  // The bullets the gun has fired that are in flight, by identity.
  std::set<Bullet*> BulletsOf(const engine::Component* gun) {
    std::set<Bullet*> out;
    for (Bullet* b : eng().FindObjectsOfType<Bullet>())
      if (b->gameObject()->activeInHierarchy() && b->damager.taker == gun) out.insert(b);
    return out;
  }
  // Steps `seconds` holding the target where it stands (the shots push it)
  // and returns how many hits of `damage` it took meanwhile.
  static float HitsOver(gametest::WeaponStageFixture& f, GameObject* target, float seconds, float damage) {
    const Vector3 at = target->transform().position();
    const float before = Hp(target);
    // Adding 0.5 rounds to the nearest frame before the cast cuts the fraction off: 0.5 s gives
    // 30.5, so 30 frames.
    for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) {
      target->transform().position(at);
      f.Frame();
    }
    // Hits are worked out from lost health, so the result can be fractional and also counts damage
    // from other sources; damage must not be zero.
    return (before - Hp(target)) / damage;
  }

  VehicleSpawner* spawner = nullptr;
  // This and data belong to the hero made in SetUp; after a hero change the new hero's components
  // must be fetched again.
  Knot_Head* head = nullptr;
  Base_Data* data = nullptr;
};

TEST_F(VehiclesTest, TheScheduleIsSixSecondsInTheFirstNormalStagesElseEighteen) {
  // Stages 3 and 4 mark the two sides of the limit, and stage 1 in arena and tryHero shows that
  // the mode counts as well as the stage.
  const struct {
    GameMode mode;
    int stage;
    float seconds;
  } cases[] = {{GameMode::normal, 1, 6.0f},  {GameMode::normal, 3, 6.0f},     {GameMode::normal, 4, 18.0f},
               {GameMode::arena, 1, 18.0f},  {GameMode::tournament, 2, 18.0f}, {GameMode::tryHero, 1, 18.0f}};
  for (const auto& c : cases) {
    GameSetup::gameMode = c.mode;
    GameSetup::stageSelected = c.stage;
    EXPECT_FLOAT_EQ(VehicleSpawner::timeLoad(), c.seconds) << c.stage;
  }
  // The setup is static and outlives the test, so it is put back; the loop uses EXPECT, so a
  // failed case still gets here.
  GameSetup::gameMode = GameMode::normal;
  GameSetup::stageSelected = 1;
}

TEST_F(VehiclesTest, TheSpawnerFillsTheNearestFreePointsOnItsScheduleUpToItsLimit) {
  spawner->Init();
  ASSERT_GE(spawner->childs.size(), 3u);
  // Copied while all points are free, so the expected order and the full count do not depend on
  // what the spawner later does to its own list.
  std::vector<GameObject*> points = spawner->childs;
  std::sort(points.begin(), points.end(), [&](GameObject* a, GameObject* b) {
    return engine::Vector2::Distance(a->transform().position(), HeroAt()) <
           engine::Vector2::Distance(b->transform().position(), HeroAt());
  });
  spawner->OnStart();  // its start again: Init, then one placement every 6 s
  // Must follow OnStart, whose Init sets max back to kMaxPerInit.
  spawner->max = 2;
  // 5.9 s and then 6.1 s enclose the first placement at 6 s; the next wait ends at 12.1 s, just
  // after the second.
  Seconds(5.9f);
  EXPECT_TRUE(spawner->vehicles.empty());
  Seconds(0.2f);
  ASSERT_EQ(spawner->vehicles.size(), 1u);
  EXPECT_EQ(spawner->vehicles[0]->transform().position(), points[0]->transform().position()) << "the nearest point";
  EXPECT_TRUE(spawner->vehicles[0]->GetComponent<Vehicle_Charge>()->highlightObj->activeSelf());
  Seconds(6.0f);
  ASSERT_EQ(spawner->vehicles.size(), 2u);
  EXPECT_EQ(spawner->vehicles[1]->transform().position(), points[1]->transform().position()) << "the next free one";
  // Runs to 24.1 s, past the turns at 18 s and 24 s, which must place nothing because max has
  // counted down from 2 to 0.
  Seconds(12.0f);
  EXPECT_EQ(spawner->vehicles.size(), 2u) << "no more than the limit";
  EXPECT_EQ(spawner->max, 0);
  // A reset takes the waiting vehicles away and frees every point.
  GameObject* waiting = spawner->vehicles[0];
  spawner->Init();
  EXPECT_FALSE(waiting->activeSelf());
  EXPECT_TRUE(spawner->vehicles.empty());
  EXPECT_EQ(spawner->childs.size(), points.size());
  EXPECT_EQ(spawner->max, VehicleSpawner::kMaxPerInit);
}

TEST_F(VehiclesTest, StayingTwoSecondsChargesAVehicleAndLeavingEarlyStartsItOver) {
  GameObject* v = Place("Vehicle_MachineGun", {6, 0, 0});
  auto* charge = v->GetComponent<Vehicle_Charge>();
  Frame();
  EXPECT_FALSE(charge->load->gameObject()->activeSelf());
  hero->transform().position(v->transform().position());
  // Stops at the first frame of contact, so that the text is read while the time left still rounds
  // to 2.0.
  for (int i = 0; i < 5 && !charge->hero; ++i) Frame();
  ASSERT_TRUE(charge->load->gameObject()->activeSelf());
  EXPECT_EQ(charge->hero.get(), head);
  EXPECT_EQ(charge->load->loadText->text, "2.0");  // the seconds still needed, in tenths
  ASSERT_NE(charge->loadingAudio, nullptr);
  // Kept apart because the charge drops its own pointer when the hero leaves, and the source is
  // checked after that.
  engine::AudioSource* sound = charge->loadingAudio;
  EXPECT_TRUE(sound->isPlaying());
  EXPECT_EQ(sound->clip()->name(), "rescued_loading");
  // Taking off the time already charged makes the total 1.5 s however long contact took: 0.5 s is
  // left and the bar stands at 1.5 / 2 = 0.75.
  Seconds(1.5f - charge->t);
  EXPECT_EQ(charge->load->loadText->text, "0.5");
  EXPECT_NEAR(charge->load->loader->fillAmount(), 0.75f, 0.02f);
  Leave();
  EXPECT_FALSE(charge->load->gameObject()->activeSelf());
  EXPECT_EQ(charge->hero.get(), nullptr);
  EXPECT_EQ(charge->loadingAudio, nullptr);
  EXPECT_FALSE(sound->isPlaying()) << "the charge sound stops when the hero leaves";
  EXPECT_FALSE(charge->used);
  // Had the earlier 1.5 s been kept, 0.5 s more would have finished the charge; 1.9 s without a
  // result shows it was dropped.
  Stay(v, 1.9f);
  EXPECT_FALSE(charge->used) << "the charge starts again at 0";
  EXPECT_EQ(head->countKnot(), 0);
  Seconds(0.3f);
  EXPECT_TRUE(charge->used);
  EXPECT_FALSE(charge->highlightObj->activeSelf());
  EXPECT_FALSE(charge->load->gameObject()->activeSelf());
  ASSERT_EQ(head->countKnot(), 1);
  EXPECT_EQ(head->GetKnots()[0]->gameObject(), v);
  EXPECT_TRUE(std::find(spawner->vehicles.begin(), spawner->vehicles.end(), v) == spawner->vehicles.end());
}

TEST_F(VehiclesTest, CollectedVehiclesJoinTheTrainInOrderAtTheirSpacing) {
  const char* kinds[] = {"Vehicle_Heal", "Vehicle_FreezeGun", "Vehicle_Burn"};
  std::vector<GameObject*> vehicles;
  for (int i = 0; i < 3; ++i) vehicles.push_back(Place(kinds[i], {6.0f * static_cast<float>(i + 1), 0, 0}));
  Frame();
  for (GameObject* v : vehicles) Stay(v, 2.2f);
  ASSERT_EQ(head->countKnot(), 3);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(head->GetKnots()[i]->gameObject(), vehicles[i]);
    EXPECT_FLOAT_EQ(head->GetKnots()[i]->distance, head->GetKnots()[i]->size * static_cast<float>(i + 1));
  }
  // They then ride behind the hero along its path.
  for (int i = 0; i < 60; ++i) {
    hero->transform().position(HeroAt() + Vector3{0, 0.1f, 0});
    Frame();
  }
  const float spacing = head->GetKnots()[0]->size;
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_NEAR(vehicles[i]->transform().position().y, HeroAt().y - spacing * static_cast<float>(i + 1), 0.15f) << i;
}

TEST_F(VehiclesTest, AnEnemyCarryingATrainHeadCannotCollectAVehicle) {
  GameObject* v = Place("Vehicle_Shield", {6, 0, 0});
  GameObject* enemy = PlaceEnemy({6, 0, 0}, 1e6f);
  // With a head of its own the enemy differs from the hero only in what it is, and 3 s is a second
  // more than a charge needs.
  enemy->AddComponent<Knot_Head>();
  Seconds(3.0f);
  EXPECT_FALSE(v->GetComponent<Vehicle_Charge>()->used);
  EXPECT_EQ(v->GetComponent<Vehicle_Charge>()->hero.get(), nullptr);
}

TEST_F(VehiclesTest, TheMachineGunFiresOnItsTimeAndTenTimesAsOftenInHellFire) {
  GameObject* v = Place("Vehicle_MachineGun", {4, 0, 0});
  Frame();
  Stay(v, 2.1f);
  auto* gun = v->GetComponent<Vehicle_MachineGun_Attack>();
  ASSERT_TRUE(v->GetComponent<Vehicle_Charge>()->used);
  const float interval = gun->data->timeAttack;
  ASSERT_GT(interval, 0.2f);
  // PlaceEnemy takes an offset from the hero, so the hero's position is subtracted to put the
  // enemy 3 units right of the vehicle.
  GameObject* enemy = PlaceEnemy(v->transform().position() - HeroAt() + Vector3{3, 0, 0}, 1e9f);
  const float damage = gun->data->damage;
  // The result is thrown away: this second lets the gun find its target and the first bullets
  // arrive.
  HitsOver(*this, enemy, 1.0f, damage);
  // A bullet may meet more than one of the enemy's colliders, so compare rates.
  const float plain = HitsOver(*this, enemy, 4.0f, damage);
  ASSERT_GT(plain, 0.0f);
  auto* fire = v->GetComponent<Vehicle_HellFire>();
  const std::set<Bullet*> before = BulletsOf(gun);
  fire->HellFire(3.0f);
  // No frame runs between the two counts, so the extra bullet must come from the HellFire call
  // itself.
  EXPECT_EQ(BulletsOf(gun).size(), before.size() + 1) << "hell fire fires at once";
  HitsOver(*this, enemy, 0.5f, damage);
  // A wait ends on the first frame at or after its time: 0.04 s takes three frames.
  const float hot = HitsOver(*this, enemy, 2.0f, damage);
  // With an interval of 0.4 s, a tenth is 0.04 s, which becomes 3 frames or 0.05 s, so the
  // expected ratio is 8 and not 10.
  EXPECT_NEAR((hot / 2.0f) / (plain / 4.0f), interval / (3.0f / 60.0f), 1.0f);
  // The steps since HellFire now add up to 3.5 s, past its 3 s; the next half second lets its last
  // bullets land before the plain rate is measured.
  HitsOver(*this, enemy, 1.0f, damage);
  EXPECT_FALSE(fire->IsHellFire);
  HitsOver(*this, enemy, 0.5f, damage);
  EXPECT_NEAR(HitsOver(*this, enemy, 4.0f, damage), plain, plain * 0.2f) << "back to its own time";
}

TEST_F(VehiclesTest, TheLightningBoltGoesAtOnceWhenItsTargetDies) {
  GameObject* v = Place("Vehicle_Lightning", {4, 0, 0});
  Frame();
  Stay(v, 2.1f);
  auto* gun = v->GetComponent<Vehicle_Lightning_Attack>();
  GameObject* enemy = PlaceEnemy(v->transform().position() - HeroAt() + Vector3{3, 0, 0}, 1e9f);
  Seconds(0.3f);
  ASSERT_NE(gun->lightningObj.get(), nullptr);
  // Held separately so the bolt can still be checked after the gun may have let go of it.
  GameObject* bolt = gun->lightningObj.get();
  EXPECT_TRUE(bolt->activeSelf());
  EXPECT_LT(Hp(enemy), 1e9f);
  enemy->GetComponent<Base_TakeDamage>()->KnockedDown();
  Frames(2);
  EXPECT_FALSE(bolt->activeSelf());
}

TEST_F(VehiclesTest, HealAndShieldActAtOnceWhenCollected) {
  data->hp = data->maxHp = 1000.0f;
  // Half health leaves room for the heal to show in full.
  data->hp = 500.0f;
  GameObject* heal = Place("Vehicle_Heal", {4, 0, 0});
  Frame();
  Stay(heal, 2.1f);
  // The upcast picks the data member of Vehicle_Auto_Attack, and the dynamic_cast gives null if it
  // is of another kind.
  const auto* healData = dynamic_cast<const VehicleHealData*>(
      static_cast<Vehicle_Auto_Attack*>(heal->GetComponent<Vehicle_Heal>())->data.get());
  ASSERT_NE(healData, nullptr);
  // The share is of maximum health, not of what is missing: 20 percent would give 700. A second
  // heal within the stay would break this.
  EXPECT_NEAR(data->hp, 500.0f + 1000.0f * healData->percentageHeal / 100.0f, 1e-2f);

  GameObject* shield = Place("Vehicle_Shield", {-4, 4, 0});
  Frame();
  Stay(shield, 2.1f);
  EXPECT_TRUE(hero->GetComponent<Base_Shield>()->IsShield());
}

TEST_F(VehiclesTest, TheBurningVehicleLaysAPatchEveryHalfUnitItTravels) {
  GameObject* v = Place("Vehicle_Burn", {4, 0, 0});
  Frame();
  Stay(v, 2.1f);
  auto countBurns = [&] {
    int n = 0;
    for (Burn* b : eng().FindObjectsOfType<Burn>()) n += b->gameObject()->activeInHierarchy() ? 1 : 0;
    return n;
  };
  Seconds(1.0f);
  const int still = countBurns();
  Seconds(1.0f);
  EXPECT_EQ(countBurns(), still) << "none while the train stands";
  // 5 units at one patch per half unit make 10, with 2 either way for where the count starts and
  // ends. The climb takes 50 / 60 = 0.83 s, and patches that burn out in that time are not
  // counted.
  for (int i = 0; i < 50; ++i) {  // 5 units up
    hero->transform().position(HeroAt() + Vector3{0, 0.1f, 0});
    Frame();
  }
  EXPECT_NEAR(countBurns() - still, 10, 2);
}

TEST_F(VehiclesTest, AHeroChangeClearsTheWaitingVehiclesAndTheTrainFollowsTheNewHero) {
  GameObject* riding = Place("Vehicle_Heal", {4, 0, 0});
  Frame();
  Stay(riding, 2.1f);
  GameObject* waiting = Place("Vehicle_Shield", {-6, 0, 0});
  // One second of the two needed, so this vehicle is still on the waiting list.
  Stay(waiting, 1.0f);  // charging when the hero changes
  GamePlay_LoadCharacter::Instance()->ChangeHero(HeroID::megan);
  Frame();
  EXPECT_FALSE(waiting->activeSelf());
  EXPECT_TRUE(spawner->vehicles.empty());
  // Fetched through the loader because the fixture's head is still that of the old hero.
  auto* newHead = GamePlay_LoadCharacter::Instance()->hero()->GetComponent<Knot_Head>();
  ASSERT_EQ(newHead->countKnot(), 1);
  EXPECT_EQ(newHead->GetKnots()[0]->gameObject(), riding);
}

}  // namespace
