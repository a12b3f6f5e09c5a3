// The rockets talent and the super cannon's pointer rockets on a real stage,
// level by level from their records: salvos, targets, bursts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include <engine/render/SpriteRenderer.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Hero/Weapon/Cannon/Cannon_Attack.h"
#include "GamePlay/Character/Hero/Weapon/Rocket/Rocket.h"
#include "GamePlay/Character/Hero/Weapon/Rocket/Rocket_Attack.h"
#include "GamePlay/Character/Hero/Weapon/RocketPointer/RocketPointer.h"
#include "GamePlay/Character/Hero/Weapon/RocketPointer/RocketPointer_Attack.h"
#include "GamePlay/Managers/GamePlay_Data.h"
#include "Scripts/Datas/Talents/RocketDatabase.h"
#include "Scripts/Datas/Talents/SuperCannonDatabase.h"
#include "Scripts/Others/PointerMovement.h"
#include "game/GamePlay/Weapon/TalentWeaponFixture.h"

using engine::GameObject;
using engine::Vector3;
using gametest::At;
using gametest::RecordOf;

namespace {

constexpr float kPi = 3.14159265f;

class RocketsTest : public gametest::TalentWeaponFixture {
 public:
  static float Flat(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }
  // The rockets of a salvo in launch order, over `frames` frames.
  template <typename T>
  std::vector<T*> Salvo(int frames) {
    std::vector<T*> out;
    for (int f = 0; f < frames; ++f) {
      Frame();
      for (T* r : Live<T>())
        if (std::find(out.begin(), out.end(), r) == out.end()) out.push_back(r);
    }
    return out;
  }
};

TEST_F(RocketsTest, RocketsLeaveAFifthOfASecondApartAtTheLevelsCountSizeAndDamage) {
  const auto& record = RecordOf<RocketDatabase>(TalentID::rocket);
  ASSERT_NE(StartQuiet(HeroID::zane), nullptr);
  auto* weapon = Gun<Rocket_Attack>();
  ASSERT_NE(weapon, nullptr);
  weapon->timeAttackMultiply = 100.0f;  // only the picks fire
  // 9.5 out at 36.87 degrees: beyond 9, no target, and no whole-degree heading leads to it.
  PlaceEnemy({7.6f, 5.7f, 0}, 1e6f);
  for (int level = 1; level <= 6; ++level) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    const int count = At(record.countRockets, level);
    GamePlay_Data::AddTalent(TalentID::rocket);
    std::vector<Rocket*> salvo = Salvo<Rocket>(12 * count);
    ASSERT_EQ(static_cast<int>(salvo.size()), count);
    for (Rocket* r : salvo) {
      EXPECT_FLOAT_EQ(r->transform()->localScale().x, At(record.sizes, level));
      EXPECT_FLOAT_EQ(r->damager.damage, HeroDamage() * At(record.ratioDamages, level));
      EXPECT_FLOAT_EQ(r->timeLife, weapon->timeLife());
      EXPECT_EQ(r->GetComponent<engine::SpriteRenderer>()->sprite()->name == "talent_rocket_super", level == 6);
      // Nothing within 9: its own random whole-degree heading.
      const Vector3 right = r->transform()->right();
      float deg = std::atan2(right.y, right.x) * 180.0f / kPi;
      if (deg < 0) deg += 360.0f;
      EXPECT_NEAR(deg, std::round(deg), 0.05f);
      // Its shadow sits a quarter down and right of where it was fired.
      const Vector3 shadow = r->shadow->transform().position() - r->transform()->position();
      EXPECT_NEAR(shadow.x, 0.25f, 1e-3);
      EXPECT_NEAR(shadow.y, -0.25f, 1e-3);
    }
    // It hangs for a second, then flies.
    EXPECT_NEAR(Flat(salvo.back()->transform()->position(), HeroAt()), 0.0f, 1e-3);
    Seconds(1.3f);
    EXPECT_GT(Flat(salvo.front()->transform()->position(), HeroAt()), 1.0f);
    Seconds(weapon->timeLife());
    for (Rocket* r : salvo) {
      EXPECT_FALSE(r->gameObject()->activeSelf());
    }
  }
}

TEST_F(RocketsTest, ASalvoGoesRoundTheSpreadOutTargetsTowardWhereEachStandsAtLaunch) {
  ASSERT_NE(StartQuiet(HeroID::mike), nullptr);
  auto* weapon = Gun<Rocket_Attack>();
  weapon->timeAttackMultiply = 100.0f;
  for (int level = 0; level < 6; ++level) GamePlay_Data::AddTalent(TalentID::rocket);
  Seconds(8.0f);  // the level-ups' salvos are over
  GameObject* a = PlaceEnemy({4, 0, 0}, 1e7f);
  GameObject* b = PlaceEnemy({-1, 6, 0}, 1e7f);
  GameObject* c = PlaceEnemy({-4.5f, -1.0f, 0}, 1e7f);
  const std::vector<GameObject*> enemies = {a, b, c};
  auto distance = [](GameObject* x, GameObject* y) { return Flat(x->transform().position(), y->transform().position()); };
  // Distances at the first launch: the spread-out order is taken then.
  std::vector<float> apart = {distance(a, b), distance(a, c), distance(b, c)};
  weapon->ResetAttack();
  std::vector<GameObject*> aims;
  std::vector<Rocket*> salvo;
  for (int f = 0; f < 12 * weapon->countRocket; ++f) {
    Frame();
    for (Rocket* r : Live<Rocket>()) {
      if (std::find(salvo.begin(), salvo.end(), r) != salvo.end()) continue;
      salvo.push_back(r);
      // Whom it heads for: the target its right axis points at, where that stands now.
      GameObject* best = nullptr;
      float bestCos = -2;
      for (GameObject* e : enemies) {
        const Vector3 d = e->transform().position() - HeroAt();
        const Vector3 right = r->transform()->right();
        const float cosine = (d.x * right.x + d.y * right.y) / std::hypot(d.x, d.y);
        if (cosine > bestCos) bestCos = cosine, best = e;
      }
      EXPECT_GT(bestCos, 0.9999f) << "rocket " << salvo.size();
      aims.push_back(best);
    }
    // The second target walks up between launches: later rockets follow it.
    b->transform().position(b->transform().position() + Vector3{0, 0.02f, 0});
  }
  ASSERT_EQ(static_cast<int>(salvo.size()), weapon->countRocket);
  ASSERT_GE(aims.size(), 4u);
  EXPECT_NE(aims[0], aims[1]);
  EXPECT_NE(aims[1], aims[2]);
  EXPECT_NE(aims[0], aims[2]);
  EXPECT_EQ(aims[3], aims[0]) << "round the list again";
  // The one farthest from the first follows it.
  GameObject* farthest = aims[0] == a   ? (apart[0] > apart[1] ? b : c)
                         : aims[0] == b ? (apart[0] > apart[2] ? a : c)
                                        : (apart[1] > apart[2] ? a : b);
  EXPECT_EQ(aims[1], farthest);
}

TEST_F(RocketsTest, ARocketBurstsOnceWhetherItsFlightOrItsLifeEndsFirst) {
  ASSERT_NE(StartQuiet(HeroID::mike), nullptr);
  const engine::Template* source = engine::Templates::Find("Rocket");
  struct Case {
    const char* name;
    float speed;     // 50 units at this speed against ...
    float timeLife;  // ... this life
    float burstAt;   // seconds after Fire
    float onTheWayHp;  // hit on contact, and by the burst when within 9 of it
  };
  const Case cases[] = {
      {"the life ends first", 4.0f, 2.0f, 3.0f, 980},
      {"the flight ends first", 100.0f, 4.0f, 1.5f, 990},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Vector3 start = HeroAt() + Vector3{0, -6, 0};
    GameObject* o = PoolingManager::GetObjectPooled(source, start);
    auto* rocket = o->GetComponent<Rocket>();
    rocket->pointerMovement->speed = c.speed;
    rocket->timeLife = c.timeLife;
    rocket->damager = Damager(10, rocket);
    rocket->Fire({1, 0});
    GameObject* onTheWay = PlaceEnemy(start - HeroAt() + Vector3{2.0f, 0, 0}, 1000);
    Seconds(1.0f);
    EXPECT_NEAR(Flat(o->transform().position(), start), 0.0f, 1e-3) << "it hangs a second";
    Seconds(c.burstAt - 1.1f);
    EXPECT_TRUE(o->activeSelf()) << "not yet";
    Seconds(0.2f);
    EXPECT_FALSE(o->activeSelf()) << "burst";
    EXPECT_EQ(rocket->bursts(), 1);
    EXPECT_FLOAT_EQ(Hp(onTheWay), c.onTheWayHp);
    // Fired again at once: the other ending of its first life must not
    // burst it early; it hangs and flies its full new life.
    ASSERT_EQ(PoolingManager::GetObjectPooled(source, start), o) << "the same rocket, reused";
    rocket->timeLife = 5.0f;
    rocket->pointerMovement->speed = 2.0f;
    rocket->Fire({-1, 0});
    Seconds(5.8f);
    EXPECT_TRUE(o->activeSelf()) << "its new life is its own";
    EXPECT_EQ(rocket->bursts(), 0);
    Seconds(0.4f);
    EXPECT_FALSE(o->activeSelf());
    EXPECT_EQ(rocket->bursts(), 1);
    onTheWay->SetActive(false);
  }
}

TEST_F(RocketsTest, SuperCannonSharesItsRocketsOutByTheTargetsHealth) {
  const auto& record = RecordOf<SuperCannonDatabase>(TalentID::superCannon);
  ASSERT_NE(StartHero(HeroID::raphen), nullptr);
  hero->GetComponent<Hero_ShockWave>()->layerTarget = {};
  auto* cannon = Gun<Cannon_Attack>();
  ASSERT_NE(cannon, nullptr);
  cannon->bulletSource = nullptr;  // it keeps its target but fires nothing
  auto* weapon = Gun<RocketPointer_Attack>();
  ASSERT_NE(weapon, nullptr);
  EXPECT_EQ(weapon->cannon_Attack, cannon);
  // No target for the cannon: nothing fires, even with the talent owned and the reload passed.
  for (int level = 0; level < 6; ++level) GamePlay_Data::AddTalent(TalentID::superCannon);
  Seconds(1.0f);
  EXPECT_TRUE(Live<RocketPointer>().empty());
  EXPECT_FALSE(weapon->active());
  const int count = At(record.countRockets, 6);
  ASSERT_EQ(count, 4) << "the case below is written for four rockets";
  const float perRocket = HeroDamage() * record.ratioDamage;
  // The cannon's target (nearest) with health for 1.5 rockets, another for 0.8.
  // Far enough that no rocket lands before the salvo is out.
  GameObject* first = PlaceEnemy({5.5f, 0, 0}, 1.5f * perRocket);
  GameObject* second = PlaceEnemy({-4, 4.5f, 0}, 0.8f * perRocket);
  std::vector<RocketPointer*> salvo = Salvo<RocketPointer>(12 * count);
  ASSERT_EQ(static_cast<int>(salvo.size()), count);
  auto aimedAt = [&](RocketPointer* r) {
    return Flat(r->path().back(), first->transform().position()) <
                   Flat(r->path().back(), second->transform().position())
               ? first
               : second;
  };
  EXPECT_EQ(aimedAt(salvo[0]), first);
  EXPECT_EQ(aimedAt(salvo[1]), first);
  EXPECT_EQ(aimedAt(salvo[2]), second);
  EXPECT_EQ(aimedAt(salvo[3]), first) << "back to the first, whose health is read again";
  for (std::size_t i = 0; i < salvo.size(); ++i) {
    RocketPointer* r = salvo[i];
    SCOPED_TRACE(testing::Message() << "rocket " << i);
    EXPECT_FLOAT_EQ(r->Range, At(record.ranges, 6));
    EXPECT_FLOAT_EQ(r->damager.damage, perRocket);
    // It ends 0.5 short of a point within 0.2 of its target, on the hero's side.
    const Vector3 target = aimedAt(r)->transform().position();
    const Vector3 end = r->path().back();
    EXPECT_GT(Flat(end, target), 0.3f - 1e-3f);
    EXPECT_LT(Flat(end, target), 0.7f + 1e-3f);
    EXPECT_LT(Flat(end, HeroAt()), Flat(target, HeroAt()));
    // The fan: curvature 2 i / count - 1, half of it off the straight line at the middle.
    const Vector3 s = r->path().front(), m = r->path()[50];
    const Vector3 d = end - s;
    const float left = ((m.x - (s.x + end.x) / 2) * -d.y + (m.y - (s.y + end.y) / 2) * d.x) / std::hypot(d.x, d.y);
    EXPECT_NEAR(left, 0.5f * (2.0f * static_cast<float>(i) / static_cast<float>(count) - 1.0f), 0.02f);
  }
}

TEST_F(RocketsTest, APointerRocketFollowsItsTargetByAtMostOneUnitAndBurstsWithItsRange) {
  ASSERT_NE(StartQuiet(HeroID::raphen), nullptr);
  GameObject* o = PoolingManager::GetObjectPooled(engine::Templates::Find("RocketPointer"), HeroAt());
  auto* rocket = o->GetComponent<RocketPointer>();
  GameObject* target = PlaceEnemy({4, 0, 0}, 1000);
  GameObject* near = PlaceEnemy({4, 3.2f, 0}, 1000);
  rocket->damager = Damager(25, rocket);
  rocket->Range = 2.5f;
  const Vector3 aimedAt = target->transform().position();
  rocket->Follow(aimedAt, target);
  rocket->Fire(aimedAt, 0.0f);
  // The target walks 3 units up: the whole path follows it by 1 unit only.
  target->transform().position(aimedAt + Vector3{0, 3, 0});
  EXPECT_NEAR(rocket->offset().magnitude(), 1.0f, 1e-4);
  Frames(2);
  Seconds(1.0f);
  EXPECT_TRUE(o->activeSelf());
  Seconds(1.0f);
  const Vector3 burst = o->transform().position();
  EXPECT_NEAR(burst.x, aimedAt.x, 0.15f);
  EXPECT_NEAR(burst.y, aimedAt.y + 1.0f, 0.15f) << "one unit after its target, no more";
  EXPECT_FLOAT_EQ(Hp(near), 975) << "within 2.5 of the burst";
  EXPECT_FLOAT_EQ(Hp(target), 975);
  EXPECT_FALSE(rocket->body->activeSelf()) << "spent: hidden";
  EXPECT_TRUE(o->activeSelf()) << "back in the pool two seconds later";
  Seconds(2.1f);
  EXPECT_FALSE(o->activeSelf());
}

}  // namespace
