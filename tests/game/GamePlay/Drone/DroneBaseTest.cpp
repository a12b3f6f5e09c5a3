// The parts every drone shares, on a bare scene: its data at the start, the
// attack loop's timing, the finder's strict range and order, the turning of
// its body and its follow.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include <engine/core/Time.h>
#include <engine/math/Quaternion.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Drone/Drone_Attack.h"
#include "GamePlay/Character/Drone/Drone_Data.h"
#include "GamePlay/Character/Drone/Drone_FindTarget.h"
#include "GamePlay/Character/Drone/Drone_FollowHero.h"
#include "GamePlay/Character/ObjectInit.h"
#include "GamePlay/Joystick/Joystick.h"
#include "Scripts/Datas/Characters/BlumData.h"
#include "Scripts/Datas/Characters/DroneDatabase.h"
#include "Scripts/Datas/GameDatas.h"
#include "game/GamePlay/ShotFixture.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

// Counts its searches: with nothing in its circle, range() is read once per search.
class CountingFinder : public Drone_FindTarget {
 public:
  mutable std::vector<float> searches;
  float range() const override {
    searches.push_back(engine::Time::time());
    return Range;
  }
};

// Notes the time and target of every attack.
class CountingAttack : public Drone_Attack {
 public:
  std::vector<float> times;
  std::vector<GameObject*> aims;
  void Attack(GameObject& aim) override {
    times.push_back(engine::Time::time());
    aims.push_back(&aim);
  }
};

class DroneBaseTest : public gametest::ShotFixture {
 public:
  // A drone of a Blum record (range 4, interval 0.5, health 300) at the origin,
  // created and started as the loader does it, before its first frame.
  void MakeDrone(bool countSearches = false) {
    record = DroneDatabase::Create(DroneID::blum);
    auto stats = std::make_unique<BlumData>();
    stats->damage = 10.0f;
    stats->maxHp = 300.0f;
    stats->timeAttack = 0.5f;
    stats->range = 4.0f;
    stats->timeSkill = 3.0f;
    record->data = std::move(stats);
    drone = GameObject::Create("Drone");
    init = drone->AddComponent<ObjectInit>();
    data = drone->AddComponent<Drone_Data>();
    data->healthy = 50.0f;
    finder = countSearches ? drone->AddComponent<CountingFinder>() : drone->AddComponent<Drone_FindTarget>();
    finder->layerTarget = engine::LayerMask::Of(StageLayers::Enemy);
    follow = drone->AddComponent<Drone_FollowHero>();
    attack = drone->AddComponent<CountingAttack>();
    body = GameObject::Create("Body", &drone->transform());
    attack->body = &body->transform();
    data->onHpChanged.Add([this](float hp, float max) { hpChanges.push_back({hp, max}); });
    data->database = record.get();
    init->InitObject();
  }
  Joystick* MakeStick(engine::Vector2 knob) {
    auto* o = GameObject::Create("Joystick");
    auto* stick = o->AddComponent<Joystick>();
    auto* knobObject = GameObject::Create("Knob", &o->transform());
    knobObject->transform().localPosition({knob.x, knob.y, 0.0f});
    stick->handler = &knobObject->transform();
    return stick;
  }
  float Heading() const { return Quaternion::Angle(Quaternion::identity(), body->transform().rotation()); }

  std::unique_ptr<DroneDatabase> record;
  GameObject* drone = nullptr;
  GameObject* body = nullptr;
  ObjectInit* init = nullptr;
  Drone_Data* data = nullptr;
  Drone_FindTarget* finder = nullptr;
  Drone_FollowHero* follow = nullptr;
  CountingAttack* attack = nullptr;
  std::vector<std::pair<float, float>> hpChanges;
};

TEST_F(DroneBaseTest, TheStartTakesTheRecordsValuesAtTheSavedLevel) {
  GameDatas::SetLevelDrone(DroneID::blum, 21);
  MakeDrone();
  ASSERT_NE(data->currentData, nullptr);
  // The editor health first, then the record's.
  ASSERT_EQ(hpChanges.size(), 2u);
  EXPECT_EQ(hpChanges[0], std::make_pair(50.0f, 50.0f));
  EXPECT_EQ(hpChanges[1], std::make_pair(300.0f, 300.0f));
  EXPECT_FLOAT_EQ(data->maxHp, 300.0f);
  EXPECT_FLOAT_EQ(data->hp, 300.0f);
  // Level 21: damage x 1.4, Blum's skill time x 1.3; the rest as authored.
  EXPECT_FLOAT_EQ(data->currentData->damage, 14.0f);
  ASSERT_NE(data->Stats<BlumData>(), nullptr);
  EXPECT_NEAR(data->Stats<BlumData>()->timeSkill, 3.9f, 1e-5f);
  EXPECT_FLOAT_EQ(data->currentData->timeAttack, 0.5f);
  EXPECT_FLOAT_EQ(attack->damager().damage, 14.0f);
  EXPECT_EQ(attack->damager().taker, attack);
}

TEST_F(DroneBaseTest, TheFirstSearchFindsNothingAndTheFinderTakesTheRangeOnTheFirstFrame) {
  MakeDrone();
  MakeTarget({1.0f, 0.0f, 0.0f});
  EXPECT_FLOAT_EQ(finder->Range, 0.0f);
  EXPECT_TRUE(attack->times.empty()) << "the search at the start runs with a range of 0";
  Frame();
  EXPECT_FLOAT_EQ(finder->Range, 4.0f);
  Frames(3);
  EXPECT_TRUE(attack->times.empty()) << "the next search comes 0.1 s after the first";
  Frames(4);
  ASSERT_EQ(attack->times.size(), 1u);
  EXPECT_GE(attack->times[0], 0.1f - 1e-4f);
}

TEST_F(DroneBaseTest, WithoutATargetItSearchesEveryTenthOfASecond) {
  MakeDrone(true);
  auto* counting = static_cast<CountingFinder*>(finder);
  counting->searches.clear();
  Seconds(1.0);
  const auto& s = counting->searches;
  ASSERT_GE(s.size(), 9u);
  ASSERT_LE(s.size(), 11u);
  for (std::size_t i = 1; i < s.size(); ++i) {
    EXPECT_GE(s[i] - s[i - 1], 0.1f - 1e-4f) << i;
    EXPECT_LE(s[i] - s[i - 1], 0.1f + 1.0f / 60.0f + 1e-4f) << i;
  }
  EXPECT_TRUE(attack->times.empty());
}

TEST_F(DroneBaseTest, AttacksComeAfterTheIntervalReadAfreshDuringTheWait) {
  MakeDrone();
  MakeTarget({2.0f, 0.0f, 0.0f}, 1e9f);
  Seconds(2.2);
  ASSERT_GE(attack->times.size(), 4u);
  for (std::size_t i = 1; i < attack->times.size(); ++i) {
    const float gap = attack->times[i] - attack->times[i - 1];
    EXPECT_GT(gap, 0.5f) << i;
    EXPECT_LE(gap, 0.5f + 1.0f / 60.0f + 1e-4f) << i;
  }
  // A shorter interval set in the middle of a wait counts for that wait.
  Frames(3);
  const float last = attack->times.back();
  const std::size_t count = attack->times.size();
  data->currentData->timeAttack = 0.2f;
  Frames(12);
  ASSERT_GT(attack->times.size(), count);
  EXPECT_LE(attack->times[count] - last, 0.2f + 1.0f / 60.0f + 1e-4f);
  // While the stage stands still, no time passes and nothing attacks.
  engine::Time::timeScale(0.0f);
  const std::size_t frozen = attack->times.size();
  Frames(60);
  EXPECT_EQ(attack->times.size(), frozen);
  engine::Time::timeScale(1.0f);
}

TEST_F(DroneBaseTest, TheFinderTakesOnlyTargetsStrictlyInsideItsRange) {
  struct Case {
    float distance;
    bool attacked;
  } cases[] = {{3.99f, true}, {4.0f, false}, {4.3f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    MakeDrone();
    gametest::Target& t = MakeTarget({0.0f, c.distance, 0.0f});
    Seconds(0.3);
    EXPECT_EQ(!attack->times.empty(), c.attacked);
    drone->SetActive(false);
    t.object->SetActive(false);
  }
}

TEST_F(DroneBaseTest, ItAttacksTheFirstTargetTheWorldListsNotTheNearest) {
  MakeDrone();
  MakeTarget({3.5f, 0.0f, 0.0f}, 1e9f);
  MakeTarget({0.0f, 1.0f, 0.0f}, 1e9f);
  Seconds(0.2);
  ASSERT_FALSE(attack->aims.empty());
  std::vector<GameObject*> listed;
  finder->FindTargets(listed);
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(attack->aims.front(), listed.front());
  EXPECT_EQ(attack->target.get(), listed.front());
}

TEST_F(DroneBaseTest, TheBodyTurnsTowardTheTargetOrTheStickAtTheirRates) {
  // Target to the right of the drone: a quarter turn, of which 10 x dt per frame.
  MakeDrone();
  MakeStick({0.0f, -1.0f});  // the stick points down; a target wins over it
  gametest::Target& t = MakeTarget({2.0f, 0.0f, 0.0f}, 1e9f);
  Seconds(0.2);
  ASSERT_EQ(attack->target.get(), t.object);
  body->transform().rotation(Quaternion::identity());
  Frame();
  EXPECT_NEAR(Heading(), 90.0f * 10.0f / 60.0f, 0.3f);
  // A target put away since the search still draws the body.
  t.object->SetActive(false);
  Frame();
  EXPECT_GT(Heading(), 90.0f * 10.0f / 60.0f + 5.0f);
  EXPECT_EQ(attack->target.get(), t.object);
}

TEST_F(DroneBaseTest, WithoutATargetTheBodyFollowsTheStickAndKeepsItsHeadingWhenIdle) {
  MakeDrone();
  Joystick* stick = MakeStick({1.0f, 0.0f});
  Frame();
  body->transform().rotation(Quaternion::identity());
  Frame();
  EXPECT_NEAR(Heading(), 90.0f * 5.0f / 60.0f, 0.3f);
  Seconds(2.0);
  const Vector3 up = body->transform().up();
  EXPECT_NEAR(up.x, 1.0f, 1e-3f) << "it ends pointing along the stick";
  // An idle stick leaves the heading alone.
  stick->handler->localPosition(Vector3::zero());
  const Quaternion before = body->transform().rotation();
  Seconds(0.5);
  EXPECT_LT(Quaternion::Angle(before, body->transform().rotation()), 1e-3f);
}

TEST_F(DroneBaseTest, ItEasesToItsPlaceBesideTheHeroItFollows) {
  MakeDrone();
  GameObject* hero = GameObject::Create("Hero");
  hero->transform().position({4.0f, 2.0f, 0.0f});
  follow->SetFollow(hero);
  const Vector3 place = Vector3{4.0f, 2.0f, 0.0f} + Drone_FollowHero::offset;
  EXPECT_EQ(place, (Vector3{3.0f, 3.0f, -2.0f}));
  Frame();
  // One frame closes 2 x dt of the gap.
  const Vector3 p = drone->transform().position();
  const float f = 2.0f / 60.0f;
  EXPECT_NEAR(p.x, place.x * f, 1e-4f);
  EXPECT_NEAR(p.y, place.y * f, 1e-4f);
  EXPECT_NEAR(p.z, place.z * f, 1e-4f);
  Seconds(5.0);
  EXPECT_LT((drone->transform().position() - place).magnitude(), 0.01f);
  // After a change of hero it eases to its place beside the new one.
  GameObject* other = GameObject::Create("Hero2");
  other->transform().position({-6.0f, 0.0f, 0.0f});
  follow->SetFollow(other);
  Seconds(5.0);
  EXPECT_LT((drone->transform().position() - (Vector3{-7.0f, 1.0f, -2.0f})).magnitude(), 0.01f);
}

}  // namespace
