// The hero's body: speed, the drive inside the map, damage intake with the
// team resistance, the shock wave of a maximal talent, and the timed states.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <vector>

#include <engine/physics/CircleCollider2D.h>
#include <engine/physics/BoxCollider2D.h>
#include <engine/physics/PhysicsSystem2D.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Layers.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Base_Data.h"
#include "GamePlay/Character/Base_Shield.h"
#include "GamePlay/Character/Base_TakeDamage.h"
#include "GamePlay/Character/Damager.h"
#include "GamePlay/Character/Hero/Hero_Heal.h"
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
#include "GamePlay/Managers/GamePlay_Data.h"
#include "GamePlay/Managers/StageLayers.h"
#include "GamePlay/Maps/Map.h"
#include "Scripts/Datas/Equipments/EquipmentValues.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Datas/Talents/HealDatabase.h"
#include "Scripts/ObjectPooling/PoolingManager.h"
#include "game/GameFixture.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// Builds bare heroes and enemies in code, without a stage, and checks the parts of the hero's body
// against each other. SetUp supplies the layers, physics and a registry with two talents, and
// MakeHero and MakeEnemy assemble objects whose health is ready to use. The tests then call
// components directly and step frames, 60 to a second, to let timed states run out. Equipment
// values and the talent registry are shared by the whole program, so they are set before a test
// and cleared after it. Tests of talents also add a GamePlay_Data object before they pick any.
class HeroTest : public gametest::GameFixture {
 public:
  void SetUp() override {
    GameFixture::SetUp();
    // Comes before any object is made, because MakeHero and MakeEnemy put their objects on these
    // layers.
    StageLayers::Name();
    eng().AddSystem<engine::PhysicsSystem2D>();
    auto registry = std::make_unique<ResourcesData>();
    // Two kinds of talent are enough here: axe gains levels with each pick, while heal is consumed
    // at once and restores a quarter of full health.
    for (TalentID id : {TalentID::axe, TalentID::heal}) {
      auto t = TalentDatabase::Create(id);
      t->talentID = id;
      t->consume = id == TalentID::heal;
      if (auto* heal = dynamic_cast<HealDatabase*>(t.get())) heal->ratioHealWithMaxHp = 0.25f;
      registry->talentDatabases.push_back(std::move(t));
    }
    ResourcesData::Use(std::move(registry));
    // Cleared so that a movement bonus set by another test does not alter the speeds.
    EquipmentValues::current = {};
  }
  void TearDown() override {
    EquipmentValues::current = {};
    // Drops the registry made in SetUp, and with it the talents it owns, before the base fixture
    // shuts down.
    ResourcesData::Use(nullptr);
    GameFixture::TearDown();
  }
  // A hero body: health, shield, damage intake and the timed states.
  GameObject* MakeHero(bool throne = false, float health = 1000) {
    auto* o = GameObject::Create("Hero");
    o->layer(StageLayers::Hero);
    // The object stays inactive while it is put together, so no component goes live on a
    // half-built hero.
    o->SetActive(false);
    auto* data = o->AddComponent<Base_Data>();
    data->healthy = health;
    o->AddComponent<Base_Shield>();
    o->AddComponent<Hero_Speedup>();
    o->AddComponent<Hero_Slowdown>();
    // The Throne variants stand in for the usual ones and are still found as Hero_Immune and
    // Hero_Motor, so the tests handle both kinds of hero alike.
    if (throne) o->AddComponent<Throne_Immune>();
    else o->AddComponent<Hero_Immune>();
    o->AddComponent<Hero_Immortal>();
    o->AddComponent<Hero_Heal>();
    o->AddComponent<Hero_TakeDamage>();
    if (throne) o->AddComponent<Throne_Motor>();
    else o->AddComponent<Hero_Motor>();
    o->SetActive(true);
    // Has to follow the setting of healthy, from which it fills the current health. A hero made
    // with 1000 starts with 1000 hp.
    data->OnObjectInited();
    return o;
  }
  // Unlike the hero, the enemy gets a collider of radius 0.5, which lets an area search on the
  // Enemy layer find it.
  GameObject* MakeEnemy(Vector3 at, float health = 1000) {
    auto* o = GameObject::Create("Enemy");
    o->layer(StageLayers::Enemy);
    o->transform().position(at);
    o->AddComponent<engine::CircleCollider2D>(0.5f);
    auto* data = o->AddComponent<Base_Data>();
    data->healthy = health;
    o->AddComponent<Base_Shield>();
    o->AddComponent<Base_TakeDamage>();
    data->OnObjectInited();
    return o;
  }
};

TEST_F(HeroTest, SpeedTable) {
  struct Case {
    int speedups;
    std::vector<float> slows;
    float movement;
    bool throne;
    bool immune;
    float expected;
  };
  // The base speed is 5. One speed-up doubles it and a second adds nothing, the movement bonus
  // multiplies it, and the strongest slow takes its share. The second case is 5 x 2 x 1.1 x 0.7 =
  // 7.7. An immune Throne hero gains a further 1.7, which makes 13.09. Slows of 20 and 50 leave
  // 2.5, because 50 alone counts.
  const std::vector<Case> cases = {
      {0, {}, 0, false, false, 5.0f},     {1, {30}, 10, false, false, 7.7f},   {2, {}, 0, false, false, 10.0f},
      {1, {30}, 10, true, true, 13.09f},  {1, {30}, 10, true, false, 7.7f},    {0, {100}, 0, false, false, 0.0f},
      {0, {20, 50}, 0, false, false, 2.5f},
      // A slow above 100 stops the hero and never drives it backwards.
      {0, {150}, 0, false, false, 0.0f},   {2, {250}, 10, true, true, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.speedups << " speed-ups, movement " << c.movement << (c.throne ? ", throne" : ""));
    EquipmentValues::current.percentageMovement = c.movement;
    GameObject* hero = MakeHero(c.throne);
    // The effects last 10 s and the speed is read with no frame in between, so none can run out
    // first.
    for (int i = 0; i < c.speedups; ++i) hero->GetComponent<Hero_Speedup>()->Speedup(10);
    for (float s : c.slows) hero->GetComponent<Hero_Slowdown>()->Slowdown(10, s);
    if (c.immune) hero->GetComponent<Hero_Immune>()->Immunity(10);
    EXPECT_NEAR(hero->GetComponent<Hero_Motor>()->Speed(), c.expected, 1e-4);
    GameObject::Destroy(hero);
    // Lets the destroyed hero go before the next case builds its own.
    Frame();
  }
}

TEST_F(HeroTest, PositionsAreClampedToTheMapLessTheHerosExtents) {
  GameObject* hero = MakeHero();
  auto* motor = hero->GetComponent<Hero_Motor>();
  motor->bounds = {{0, 0, 0}, {30, 20, 0}};
  struct Case {
    Vector3 in, out;
  };
  // The hero reaches 1 unit from its centre, so a map of 30 by 20 half-size allows 29 and 19. The
  // first case also shows that z passes through unchanged.
  for (const Case& c : std::vector<Case>{{{40, 0, 2}, {29, 0, 2}},
                                         {{-40, -40, 0}, {-29, -19, 0}},
                                         {{3, 4, 0}, {3, 4, 0}},
                                         {{29, 19, 0}, {29, 19, 0}}})
    EXPECT_EQ(motor->GetPosInBound(c.in), c.out);
  // A map narrower than the hero pins it on the lower limit.
  motor->bounds = {{0, 0, 0}, {0.5f, 20, 0}};
  // The limits cross here: the lower is -0.5 + 1 = 0.5 and the upper 0.5 - 1 = -0.5. The lower one
  // wins from both sides.
  EXPECT_EQ(motor->GetPosInBound({5, 0, 0}).x, 0.5f);
  EXPECT_EQ(motor->GetPosInBound({-5, 0, 0}).x, 0.5f);
}

TEST_F(HeroTest, TheDriveNeverLeavesTheMapAndAZeroStickLeavesTheHeroStanding) {
  auto* mapObject = GameObject::Create("Map");
  auto* area = mapObject->AddComponent<engine::BoxCollider2D>(Vector2{20, 10});
  // A trigger reports contact without pushing, so the box marks the area and does not shove the
  // hero out of it.
  area->isTrigger(true);
  mapObject->AddComponent<Map>()->mapArea = area;
  GameObject* hero = MakeHero();
  hero->transform().position({8, 0, 0});
  Frame();  // first frame: the hero reads the map's box
  auto* motor = hero->GetComponent<Hero_Motor>();
  // Switched off so that the opening drive to the centre does not compete with the stick.
  motor->moveToCenter = false;
  // The box is 20 by 10, and extents are half of that.
  EXPECT_EQ(motor->bounds.extents, (Vector3{10, 5, 0}));
  // Two seconds at speed 5 would cover 10 units, far more than the single unit between 8 and the
  // limit of 9.
  for (int i = 0; i < 120; ++i) {
    motor->MoveDirection({1, 0});
    Frame();
  }
  EXPECT_NEAR(hero->transform().position().x, 9.0f, 1e-3);
  // Taken after the drive and compared exactly, so a zero stick may neither turn nor nudge the
  // hero.
  const engine::Quaternion facing = motor->tankObj->localRotation();
  const Vector3 at = hero->transform().position();
  motor->MoveDirection(Vector2::zero());
  Frames(5);
  EXPECT_FALSE(motor->isMoving());
  EXPECT_EQ(hero->transform().position(), at);
  EXPECT_EQ(motor->tankObj->localRotation(), facing);
}

TEST_F(HeroTest, AHeroNearTheOriginDropsTheDriveToTheCentreAtOnce) {
  GameObject* hero = MakeHero();
  hero->transform().position({0.3f, 0.2f, 0});
  Frames(2);
  // The hero is about 0.36 from the origin, close enough to count as arrived, so it is not moved
  // the rest of the way.
  EXPECT_FALSE(hero->GetComponent<Hero_Motor>()->moveToCenter);
  EXPECT_EQ(hero->transform().position(), (Vector3{0.3f, 0.2f, 0}));
}

TEST_F(HeroTest, TeamResistanceLowersTheHitForTheHeroOnlyAndLeavesTheRecord) {
  // The receiver finds the team ability when it is created.
  GameObject* hero = GameObject::Create("Hero");
  hero->SetActive(false);
  auto* data = hero->AddComponent<Base_Data>();
  data->healthy = 1000;
  hero->AddComponent<Base_Shield>();
  // The resistance is set by hand, so no saved team is needed.
  hero->AddComponent<Hero_TeamAbility>()->percentageDamageResistance = 15;
  auto* receiver = hero->AddComponent<Hero_TakeDamage>();
  hero->SetActive(true);
  data->OnObjectInited();
  GameObject* other = MakeEnemy({5, 0, 0});

  // One area record handed to the hero at every tick and to another target.
  Damager area(100, nullptr);
  // Each tick must take 85. If the receiver wrote the lowered damage back into the record, the
  // second tick would take 72.25 and the enemy below would be hit for less than 100.
  for (int tick = 0; tick < 3; ++tick) receiver->TakeDamage(area);
  EXPECT_FLOAT_EQ(data->hp, 1000 - 3 * 85);
  EXPECT_FLOAT_EQ(area.damage, 100);
  other->GetComponent<Base_TakeDamage>()->TakeDamage(area);
  EXPECT_FLOAT_EQ(other->GetComponent<Base_Data>()->hp, 900);
}

TEST_F(HeroTest, ImmuneAndImmortalHeroesIgnoreHits) {
  GameObject* hero = MakeHero();
  auto* data = hero->GetComponent<Base_Data>();
  auto* receiver = hero->GetComponent<Hero_TakeDamage>();
  int hitted = 0;
  // Counts the hits that get through, because an ignored hit must not raise the event either.
  receiver->onHitted.Add([&] { ++hitted; });
  Damager hit(100, nullptr);
  hero->GetComponent<Hero_Immortal>()->Immortal(true);
  receiver->TakeDamage(hit);
  // Ended before the immunity begins, so the second hit is stopped by immunity alone.
  hero->GetComponent<Hero_Immortal>()->Immortal(false);
  hero->GetComponent<Hero_Immune>()->Immunity(1);
  receiver->TakeDamage(hit);
  EXPECT_FLOAT_EQ(data->hp, 1000);
  EXPECT_EQ(hitted, 0);
  // About 1.17 s, past the immunity of 1 s. The third hit then shows that both states have really
  // ended.
  Frames(70);
  receiver->TakeDamage(hit);
  EXPECT_FLOAT_EQ(data->hp, 900);
  EXPECT_EQ(hitted, 1);
}

TEST_F(HeroTest, OverlappingImmunitiesLastUntilTheLastEndsOnTheImmunityLayer) {
  GameObject* hero = MakeHero();
  auto* immune = hero->GetComponent<Hero_Immune>();
  const int immunityLayer = engine::Layers::NameToLayer("ImmunityEnemy");
  ASSERT_GE(immunityLayer, 0);
  // Each call adds one to count and takes it away when its own time is over. The layer goes back
  // to Hero when count reaches 0, so the shorter immunity cannot end the longer one early.
  immune->Immunity(5);
  Frames(60);  // 1 s
  immune->Immunity(2);
  Frames(150);  // 3.5 s: the second has ended, the first holds
  EXPECT_EQ(immune->count, 1);
  EXPECT_EQ(hero->layer(), immunityLayer);
  Frames(100);  // 5.2 s
  EXPECT_EQ(immune->count, 0);
  EXPECT_EQ(hero->layer(), StageLayers::Hero);
  // Ending the object clears a running immunity and restores the layer.
  immune->Immunity(5);
  // Called while 5 s are still to run, so the object does not carry an immunity or the wrong layer
  // into its next use.
  immune->OnObjectDestroyed();
  EXPECT_EQ(immune->count, 0);
  EXPECT_EQ(hero->layer(), StageLayers::Hero);
}

TEST_F(HeroTest, OnlyTheStrongestSlowActsAndTheEffectStaysFromFirstToLast) {
  // An empty look is enough, since the test follows when the effect comes and goes and not how it
  // appears.
  const auto* effect = engine::Templates::Register("HeroSlowdown", [](GameObject&) {});
  auto* holder = GameObject::Create("Pool");
  // Kept inactive until the sources are set, so the pool does not go live without them.
  holder->SetActive(false);
  holder->AddComponent<PoolingManager>()->sources = {effect};
  holder->SetActive(true);
  GameObject* hero = MakeHero();
  auto* slow = hero->GetComponent<Hero_Slowdown>();
  slow->Slowdown(4, 30);
  slow->Slowdown(2, 50);
  ASSERT_NE(slow->slowDownEff.get(), nullptr);
  // Held separately, because the component lets go of its own pointer when the slow ends, while
  // the look itself is just switched off.
  GameObject* look = slow->slowDownEff.get();
  EXPECT_EQ(look->transform().parent(), &hero->transform());
  EXPECT_EQ(slow->intensity(), 50);
  // The slow of 50 ends after 2 s and the weaker 30 takes over until 4 s. The same look stays on
  // throughout.
  Frames(130);  // 2.2 s
  EXPECT_EQ(slow->intensity(), 30);
  EXPECT_TRUE(look->activeSelf());
  Frames(120);  // 4.2 s
  EXPECT_EQ(slow->intensity(), 0);
  EXPECT_FALSE(look->activeSelf());

  // Two equal slows: the first to end leaves the other.
  slow->Slowdown(1, 40);
  // Both entries have the value 40, so an ending slow must remove one entry and not all that are
  // equal to it.
  slow->Slowdown(2, 40);
  Frames(70);
  EXPECT_EQ(slow->intensity(), 40);
  Frames(70);
  EXPECT_EQ(slow->intensity(), 0);

  // A zero-strength slow under a stronger one: when the stronger ends the
  // intensity reads 0 and the effect goes, though a slow is still listed.
  slow->Slowdown(3, 0);
  slow->Slowdown(1, 25);
  Frames(70);
  EXPECT_EQ(slow->intensity(), 0);
  // The entry of strength 0 has about 2 s left. The effect therefore follows the intensity and not
  // the length of the list.
  EXPECT_EQ(slow->intensities.size(), 1u);
  EXPECT_EQ(slow->slowDownEff.get(), nullptr);
}

TEST_F(HeroTest, StatesOnADeadHeroAreIgnored) {
  GameObject* hero = MakeHero();
  // Health is set to 0 directly, without a knock-down, so the object stays active and each state
  // has to check for life itself.
  hero->GetComponent<Base_Data>()->hp = 0;
  hero->GetComponent<Hero_Immune>()->Immunity(3);
  hero->GetComponent<Hero_Speedup>()->Speedup(3);
  hero->GetComponent<Hero_Slowdown>()->Slowdown(3, 50);
  hero->GetComponent<Hero_Immortal>()->Immortal(true);
  // A heal that got through would bring the hero back to 100 hp.
  hero->GetComponent<Hero_Heal>()->Heal(100);
  EXPECT_EQ(hero->GetComponent<Hero_Immune>()->count, 0);
  EXPECT_EQ(hero->GetComponent<Hero_Speedup>()->count, 0);
  EXPECT_TRUE(hero->GetComponent<Hero_Slowdown>()->intensities.empty());
  EXPECT_EQ(hero->GetComponent<Hero_Immortal>()->count, 0);
  EXPECT_EQ(hero->GetComponent<Base_Data>()->hp, 0);
}

TEST_F(HeroTest, ShockWaveAtTheSixthPickOnlyFromTheLiveHero) {
  engine::GameObject::Create("GamePlay_Data")->AddComponent<GamePlay_Data>();
  GameObject* oldHero = MakeHero();
  auto* oldWave = oldHero->AddComponent<Hero_ShockWave>();
  // The mask limits the wave to the Enemy layer, where MakeEnemy puts its objects.
  oldWave->layerTarget = engine::LayerMask::Of(StageLayers::Enemy);
  GameObject* hero = MakeHero();
  auto* wave = hero->AddComponent<Hero_ShockWave>();
  wave->layerTarget = engine::LayerMask::Of(StageLayers::Enemy);
  // At 10 and 25 units the two enemies lie inside and outside the wave's reach.
  GameObject* nearEnemy = MakeEnemy({10, 0, 0});
  GameObject* farEnemy = MakeEnemy({25, 0, 0});
  Frame();  // both waves subscribe on their first frame
  oldHero->SetActive(false);  // replaced: it stays in the scene, inactive

  auto hp = [](GameObject* o) { return o->GetComponent<Base_Data>()->hp; };
  for (int pick = 1; pick <= 5; ++pick) GamePlay_Data::AddTalent(TalentID::axe);
  EXPECT_FLOAT_EQ(hp(nearEnemy), 1000);
  // The sixth pick brings axe to its top level and the wave takes 500. Had the replaced hero
  // answered too, the near enemy would already be at 0.
  GamePlay_Data::AddTalent(TalentID::axe);
  EXPECT_FLOAT_EQ(hp(nearEnemy), 500);  // once: the replaced hero stays silent
  EXPECT_FLOAT_EQ(hp(farEnemy), 1000);
  GamePlay_Data::AddTalent(TalentID::heal);  // consumable: no level, no wave
  EXPECT_FLOAT_EQ(hp(nearEnemy), 500);
  // Posting the level again sets off another wave, and its 500 takes the remaining health.
  GamePlay_Data::ReloadTalents();  // re-posted at level 6
  EXPECT_FLOAT_EQ(hp(nearEnemy), 0);
}

TEST_F(HeroTest, HealTalentHealsTheLiveHeroByItsShare) {
  engine::GameObject::Create("GamePlay_Data")->AddComponent<GamePlay_Data>();
  GameObject* oldHero = MakeHero();
  oldHero->AddComponent<Hero_TalentHealCatcher>();
  GameObject* hero = MakeHero();
  hero->AddComponent<Hero_TalentHealCatcher>();
  Frame();
  // Left low on purpose: a heal that reached the replaced hero would lift it to 350.
  oldHero->GetComponent<Base_Data>()->hp = 100;
  oldHero->SetActive(false);
  hero->GetComponent<Base_Data>()->hp = 500;
  GamePlay_Data::AddTalent(TalentID::heal);
  // A quarter of 1000 is added to 500.
  EXPECT_FLOAT_EQ(hero->GetComponent<Base_Data>()->hp, 750);
  EXPECT_FLOAT_EQ(oldHero->GetComponent<Base_Data>()->hp, 100);
  GamePlay_Data::AddTalent(TalentID::heal);
  GamePlay_Data::AddTalent(TalentID::heal);
  // The first of these two picks fills the last 250 and the second has no room left, so health
  // stops at the maximum.
  EXPECT_FLOAT_EQ(hero->GetComponent<Base_Data>()->hp, 1000);
  // A destroyed hero's catcher has left the bus.
  GameObject::Destroy(oldHero);
  Frame();
  // Nothing is asserted afterwards. The point is that posting the talent no longer calls into the
  // destroyed hero.
  GamePlay_Data::AddTalent(TalentID::heal);
}

}  // namespace
