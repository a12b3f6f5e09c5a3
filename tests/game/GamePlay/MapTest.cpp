// The map's bounds, walls, scenery that fades, the boss fence, the hero's
// body contact, its statistics and its magnet.
#include <gtest/gtest.h>

#include <engine/physics/BoxCollider2D.h>
#include <engine/physics/CircleCollider2D.h>
#include <engine/physics/EdgeCollider2D.h>
#include <engine/physics/PhysicsSystem2D.h>
#include <engine/physics/Rigidbody2D.h>
#include <engine/render/SpriteRenderer.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Base_Data.h"
#include "GamePlay/Character/Base_Shield.h"
#include "GamePlay/Character/Base_TakeDamage.h"
#include "GamePlay/Character/Hero/Hero_AttackCollision.h"
#include "GamePlay/Character/Hero/Hero_Data.h"
#include "GamePlay/Character/Hero/Weapon/Magnet/Magnet.h"
#include "GamePlay/Items/IPick.h"
#include "GamePlay/Managers/StageLayers.h"
#include "GamePlay/Maps/BarrierSettings.h"
#include "GamePlay/Maps/BigObject.h"
#include "GamePlay/Maps/BossBarrier.h"
#include "GamePlay/Maps/Map.h"
#include "GamePlay/Maps/Wall.h"
#include "Scripts/Datas/Equipments/EquipmentValues.h"
#include "Scripts/Datas/ResourcesData.h"
#include "game/GameFixture.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// Builds small scenes by code for the parts of a map and for the hero's contact, statistics and
// magnet, then checks them against worked numbers. SetUp names the stage layers and adds the
// physics system that the trigger and contact tests rely on. MakeMap and MakeFence switch an
// object off while they wire it, then on again, so its component starts with its fields set. The
// fence tests need the map first, because the fence is kept inside the map's bounds.
class MapTest : public gametest::GameFixture {
 public:
  void SetUp() override {
    GameFixture::SetUp();
    StageLayers::Name();
    eng().AddSystem<engine::PhysicsSystem2D>();
  }
  void TearDown() override {
    // The bonuses are static and would carry over from the statistics test into whatever runs
    // next.
    EquipmentValues::current = {};
    GameFixture::TearDown();
  }
  static Map* MakeMap(Vector3 centre, Vector2 size) {
    auto* o = GameObject::Create("Map");
    o->transform().position(centre);
    auto* box = o->AddComponent<engine::BoxCollider2D>(size);
    box->isTrigger(true);
    // Off while Map is added, so that mapArea is set before the component first becomes active.
    o->SetActive(false);
    o->AddComponent<Map>()->mapArea = box;
    o->SetActive(true);
    return o->GetComponent<Map>();
  }
  BossBarrier* MakeFence(Vector2 size) {
    auto* holder = GameObject::Create("BossBarrier");
    holder->SetActive(false);
    auto* fence = GameObject::Create("Barrier", &holder->transform());
    fence->AddComponent<BarrierSettings>()->size = size;
    // The fence itself starts hidden; ActiveBarrier is what shows it. The holder is switched on
    // separately below.
    fence->SetActive(false);
    auto* barrier = holder->AddComponent<BossBarrier>();
    barrier->barrier = fence;
    holder->SetActive(true);
    Frame();
    return barrier;
  }
};

TEST_F(MapTest, TheFenceLiesWhollyInsideTheMap) {
  Map* map = MakeMap({0, 0, 0}, {60, 40});
  EXPECT_EQ(map->bounds().extents, (Vector3{30, 20, 0}));
  BossBarrier* barrier = MakeFence({16, 12});
  Vector3 pos{28, -19, 0};
  // The position is corrected in place. Half the fence is 8 by 6 and half the map 30 by 20, so x
  // may reach 30 - 8 = 22 and y may go down to -20 + 6 = -14.
  barrier->ActiveBarrier(true, pos);
  EXPECT_EQ(pos, (Vector3{22, -14, 0}));
  EXPECT_TRUE(barrier->barrier->activeSelf());
  EXPECT_EQ(barrier->barrier->transform().position(), pos);
  const BossBarrierData data = barrier->data();
  EXPECT_EQ(data.position, (Vector2{22, -14}));
  EXPECT_EQ(data.width, 16);
  Vector3 inside{3, 2, 0};
  // A point already inside the limits comes back unchanged, and false hides the fence.
  barrier->ActiveBarrier(false, inside);
  EXPECT_EQ(inside, (Vector3{3, 2, 0}));
  EXPECT_FALSE(barrier->barrier->activeSelf());
}

TEST_F(MapTest, AFenceAsLargeAsTheMapIsAlwaysCentred) {
  MakeMap({5, 3, 0}, {20, 10});
  BossBarrier* barrier = MakeFence({20, 10});
  // With equal sizes the allowed range shrinks to one value per axis, 5 and 3, so points left,
  // right and on the centre all give the centre.
  for (Vector3 p : {Vector3{-40, 9, 0}, Vector3{5, 3, 0}, Vector3{100, -100, 0}})
    EXPECT_EQ(barrier->GetPosInBound(p), (Vector3{5, 3, 0}));
}

TEST_F(MapTest, FenceLayoutAndWallReflection) {
  auto* fence = GameObject::Create("Fence");
  auto* settings = fence->AddComponent<BarrierSettings>();
  // A side gets both a collider and a sprite, since Generate sets the points of the one and the
  // size of the other.
  auto side = [&](const char* name) {
    auto* o = GameObject::Create(name, &fence->transform());
    o->AddComponent<engine::EdgeCollider2D>();
    return o->AddComponent<engine::SpriteRenderer>();
  };
  settings->top = side("Top");
  settings->left = side("Left");
  settings->bot = side("Bot");
  settings->right = side("Right");
  settings->topLeft = GameObject::Create("TL", &fence->transform());
  settings->size = {16, 12};
  settings->Generate();
  // Sides and corners sit at half the size from the centre: 16 / 2 = 8 across and 12 / 2 = 6 up.
  EXPECT_EQ(settings->top->transform()->localPosition(), (Vector3{0, 6, 0}));
  EXPECT_EQ(settings->right->transform()->localPosition(), (Vector3{8, 0, 0}));
  EXPECT_EQ(settings->topLeft->transform().localPosition(), (Vector3{-8, 6, 0}));
  // The length goes into the sprite's y for all sides: the top takes the width 16, the left side
  // the height 12, and 1.28 stays the thickness.
  EXPECT_EQ(settings->top->size, (Vector2{1.28f, 16}));
  EXPECT_EQ(settings->left->size, (Vector2{1.28f, 12}));
  const auto& points = settings->left->GetComponent<engine::EdgeCollider2D>()->points();
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[0], (Vector2{0, -6}));

  auto* wall = GameObject::Create("Wall");
  wall->transform().localEulerAngles({0, 0, 90});  // right axis (0, 1)
  // The part along the wall's right axis is turned round and the rest kept: (1, -1) has -1 along
  // (0, 1), so the result is (1, -1) + 2 * (0, 1) = (1, 1).
  const Vector2 r = wall->AddComponent<Wall>()->GetReflection({1, -1});
  EXPECT_NEAR(r.x, 1, 1e-5);
  EXPECT_NEAR(r.y, 1, 1e-5);
}

TEST_F(MapTest, SceneryFadesOnTheFirstEnterAndComesBackOnTheFirstExit) {
  auto* tree = GameObject::Create("Tree");
  tree->AddComponent<engine::CircleCollider2D>(2.0f)->isTrigger(true);
  auto* look = tree->AddComponent<engine::SpriteRenderer>();
  tree->AddComponent<BigObject>();
  // Kinematic, so that movers stay where the test puts them and physics does not push them about.
  auto mover = [](const char* name, Vector3 at) {
    auto* o = GameObject::Create(name);
    o->transform().position(at);
    o->AddComponent<engine::Rigidbody2D>(engine::RigidbodyType2D::Kinematic);
    o->AddComponent<engine::CircleCollider2D>(0.5f);
    return o;
  };
  auto* a = mover("A", {10, 0, 0});
  auto* b = mover("B", {-10, 0, 0});
  Frame();
  // Both go under the tree in the same frame; 120 frames then give the fade two seconds to finish.
  a->transform().position({0.5f, 0, 0});
  b->transform().position({-0.5f, 0, 0});
  Frames(120);
  EXPECT_NEAR(look->color.a, 0.2f, 1e-3);
  a->transform().position({10, 0, 0});
  Frames(120);
  EXPECT_NEAR(look->color.a, 1.0f, 1e-3);  // though B still stands under it
}

TEST_F(MapTest, BodyContactHitsTriggersAndSolidsOncePerTick) {
  auto* hero = GameObject::Create("Hero");
  // Off until the target layer and the damage are set.
  hero->SetActive(false);
  hero->AddComponent<engine::CircleCollider2D>(1.0f);
  auto* contact = hero->AddComponent<Hero_AttackCollision>();
  contact->layerTarget = engine::LayerMask::Of(StageLayers::Enemy);
  contact->damage = 10;
  hero->SetActive(true);
  auto enemy = [](Vector3 at, bool trigger) {
    auto* o = GameObject::Create("Enemy");
    o->layer(StageLayers::Enemy);
    o->transform().position(at);
    o->AddComponent<engine::CircleCollider2D>(0.5f)->isTrigger(trigger);
    auto* data = o->AddComponent<Base_Data>();
    data->healthy = 100;
    o->AddComponent<Base_Shield>();
    o->AddComponent<Base_TakeDamage>();
    // Called by hand once all components are on the object; it fills hp from healthy, which the
    // checks below count down from.
    data->OnObjectInited();
    return data;
  };
  // The radii 1 and 0.5 touch up to 1.5 apart: the two enemies at distance 1 are in contact, one
  // solid and one a trigger, while the one at 5 is out of reach.
  Base_Data* solid = enemy({1, 0, 0}, false);
  Base_Data* trigger = enemy({-1, 0, 0}, true);
  Base_Data* away = enemy({5, 0, 0}, true);
  contact->OnObjectInited();
  Frames(5);  // nothing before the first 0.1 s
  EXPECT_FLOAT_EQ(solid->hp, 100);
  // Eight frames make 0.133 s, so one tick of 10 has passed.
  Frames(3);
  EXPECT_FLOAT_EQ(solid->hp, 90);
  EXPECT_FLOAT_EQ(trigger->hp, 90);
  Frames(52);  // a second in all: one tick per 0.1 s and a frame
  const float ticks = (100 - solid->hp) / 10;
  // A tick takes about 0.1 + 1/60 = 0.117 s, which fits about 8 times into a second; the range
  // allows one either way.
  EXPECT_GE(ticks, 7);
  EXPECT_LE(ticks, 9);
  EXPECT_FLOAT_EQ(trigger->hp, solid->hp);
  EXPECT_FLOAT_EQ(away->hp, 100);
}

TEST_F(MapTest, HeroStatsTakeTheEquipmentBonuses) {
  const HeroDatabase* record = ResourcesData::GetHeroDatabase(HeroID::raphen);
  ASSERT_NE(record, nullptr);
  const auto base = record->GetData();
  for (float bonus : {0.0f, 20.0f}) {
    EquipmentValues::current.percentageHp = bonus;
    EquipmentValues::current.percentageDamage = bonus / 2;
    auto* hero = GameObject::Create("Hero");
    auto* data = hero->AddComponent<Hero_Data>();
    data->database = record;
    data->OnObjectInited();
    // For a bonus of 20, health grows by 20 percent and damage by 10, because the damage bonus was
    // set to half; hence the 200 below. The round with 0 must give the plain base values.
    EXPECT_FLOAT_EQ(data->maxHp, base->maxHp * (1 + bonus / 100));
    EXPECT_FLOAT_EQ(data->hp, data->maxHp);
    EXPECT_FLOAT_EQ(data->currentData->damage, base->damage * (1 + bonus / 200));
  }
}

// A pickup that just remembers who collected it; null means it was not picked.
struct Pickup : engine::Component, IPick {
  engine::Transform* collector = nullptr;
  void Pick(engine::Transform* target) override { collector = target; }
};

TEST_F(MapTest, TheMagnetPicksWhatTouchesItsCircle) {
  auto* hero = GameObject::Create("Hero");
  hero->AddComponent<engine::Rigidbody2D>(engine::RigidbodyType2D::Kinematic);
  auto* ring = GameObject::Create("Magnet", &hero->transform());
  ring->layer(StageLayers::Magnet);
  ring->AddComponent<engine::CircleCollider2D>(0.3f)->isTrigger(true);
  auto* magnet = ring->AddComponent<Magnet>();
  auto* item = GameObject::Create("Diamond");
  item->layer(StageLayers::Pickup);
  // The magnet's 1.5 and the item's 0.2 meet at 1.7, so 1.8 is just out of reach and 1.6 just
  // inside.
  item->transform().position({1.8f, 0, 0});
  item->AddComponent<engine::CircleCollider2D>(0.2f)->isTrigger(true);
  auto* pick = item->AddComponent<Pickup>();
  Frames(3);
  EXPECT_FLOAT_EQ(magnet->Range(), 1.5f);  // whatever the template's radius was
  EXPECT_EQ(pick->collector, nullptr);
  item->transform().position({1.6f, 0, 0});
  Frames(3);
  // The item is handed the magnet's own transform, not the hero's.
  EXPECT_EQ(pick->collector, &ring->transform());
}

}  // namespace
