// Pickups: the bounce and flight to the collector, diamonds banking the
// experience of those that vanished, and the level rising with collected
// diamonds.
#include <gtest/gtest.h>

#include <engine/scene/GameObject.h>

#include <engine/scene/Template.h>

#include "GamePlay/Character/Damager.h"
#include "GamePlay/Items/ItemBox.h"
#include "GamePlay/Items/ItemDiamond.h"
#include "Scripts/ObjectPooling/PoolingManager.h"
#include "GamePlay/Items/ItemGold.h"
#include "GamePlay/Managers/GamePlay_Data.h"
#include "game/GameFixture.h"

namespace {

class PickupsTest : public gametest::GameFixture {
 public:
  void SetUp() override {
    GameFixture::SetUp();
    engine::GameObject::Create("RunData")->AddComponent<GamePlay_Data>();
    collector = engine::GameObject::Create("Hero");
    Frame();
  }
  ItemDiamond* Diamond(engine::Vector3 at, int exp = 20) {
    // Set up while inactive, as a template is, so that the enable counts its type.
    auto* o = engine::GameObject::Create("Diamond");
    o->SetActive(false);
    o->transform().position(at);
    auto* d = o->AddComponent<ItemDiamond>();
    d->type = "blue";
    d->exp = exp;
    o->SetActive(true);
    return d;
  }
  engine::GameObject* collector = nullptr;
};

TEST_F(PickupsTest, PickedDiamondBouncesThenFliesInAndCounts) {
  ItemDiamond* d = Diamond({3, 0, 0});
  EXPECT_EQ(GamePlay_Data::GetCountDiamond("blue"), 1);
  d->Pick(&collector->transform());
  EXPECT_FLOAT_EQ(d->posBounce.x, 4.5f);
  d->Pick(nullptr);  // a second pick changes nothing
  EXPECT_FLOAT_EQ(d->posBounce.x, 4.5f);
  float farthest = 3.0f;
  for (int i = 0; i < 300 && d->gameObject()->activeSelf(); ++i) {
    Frame();
    farthest = std::max(farthest, d->transform()->position().x);
  }
  EXPECT_FALSE(d->gameObject()->activeSelf());
  EXPECT_GT(farthest, 3.9f) << "it bounced away from the collector first";
  EXPECT_EQ(GamePlay_Data::Exp(), 20);
  EXPECT_EQ(GamePlay_Data::GetCountDiamond("blue"), 0);
}

TEST_F(PickupsTest, PickedOnItsCollectorItFliesAtOnce) {
  ItemDiamond* d = Diamond({0, 0, 0});
  d->Pick(&collector->transform());
  EXPECT_EQ(d->posBounce, (engine::Vector3{0, 0, 0}));
  Frames(2);
  EXPECT_FALSE(d->gameObject()->activeSelf());
}

TEST_F(PickupsTest, VanishedDiamondsBankTheirExperienceForTheNextOne) {
  Diamond({5, 0, 0});
  Diamond({6, 0, 0});
  Frames(60 * 101);  // past 100 s: both vanish
  EXPECT_EQ(GamePlay_Data::ExpSave(), 40);
  EXPECT_EQ(GamePlay_Data::GetCountDiamond("blue"), 0);
  ItemDiamond* d = Diamond({0, 0, 0});
  d->Pick(&collector->transform());
  Frames(3);
  EXPECT_EQ(GamePlay_Data::Exp(), 60);
  EXPECT_EQ(GamePlay_Data::ExpSave(), 0);
}

TEST_F(PickupsTest, LevelRisesAsDiamondsAreCollected) {
  for (int i = 0; i < 6; ++i) {
    ItemDiamond* d = Diamond({0, 0, 0});
    d->Pick(&collector->transform());
    Frames(2);
  }
  EXPECT_EQ(GamePlay_Data::Level(), 2);  // 120 experience: level 1 needs 100
  EXPECT_EQ(GamePlay_Data::Exp(), 20);
}

TEST_F(PickupsTest, GoldAddsToTheRun) {
  auto* o = engine::GameObject::Create("Gold");
  auto* g = o->AddComponent<ItemGold>();
  g->gold = 50;
  g->Pick(&collector->transform());
  Frames(2);
  EXPECT_EQ(GamePlay_Data::Gold(), 50);
}

// A crate whose drops are diamonds from the pool, standing, with a 5 s reload.
class CrateTest : public PickupsTest {
 public:
  void SetUp() override {
    PickupsTest::SetUp();
    diamond = engine::Templates::Register("CrateTest_Diamond", [](engine::GameObject& root) {
      auto* d = root.AddComponent<ItemDiamond>();
      d->type = "blue";
    });
    auto* holder = engine::GameObject::Create("PoolingManager");
    holder->SetActive(false);
    holder->AddComponent<PoolingManager>()->sources = {diamond};
    holder->SetActive(true);
    auto* o = engine::GameObject::Create("Crate");
    o->SetActive(false);
    box = o->AddComponent<ItemBox>();
    box->itemsSource = {{diamond, 100}};
    box->timeReload = 5.0f;
    o->SetActive(true);
    box->StopAllRoutines();  // it may have started hidden
    box->Activate(true);
  }
  engine::GameObject* Break() {
    Damager hit(1, nullptr);
    box->TakeDamage(hit);
    return box->items.empty() ? nullptr : box->items.back();
  }
  const engine::Template* diamond = nullptr;
  ItemBox* box = nullptr;
};

TEST_F(CrateTest, ADropThatVanishesUnusedNoLongerHoldsTheCrateBack) {
  engine::GameObject* first = Break();
  ASSERT_NE(first, nullptr);
  Frames(6 * 60);  // one drop waiting: the crate comes back after its reload
  ASSERT_TRUE(box->activate);
  engine::GameObject* second = Break();
  ASSERT_NE(second, nullptr);
  ASSERT_EQ(box->items.size(), 2u);
  Frames(6 * 60);
  EXPECT_FALSE(box->activate) << "two drops waiting: the reload waits";
  first->GetComponent<ItemDiamond>()->Hide();  // its 100 s are up
  EXPECT_EQ(box->items.size(), 1u);
  second->SetActive(false);  // switched off some other way
  EXPECT_TRUE(box->items.empty());
  Frames(6 * 60);
  EXPECT_TRUE(box->activate) << "the crate stands again";
}

TEST_F(CrateTest, APooledPickupTakenAgainNoLongerReportsToTheCrateThatReleasedIt) {
  engine::GameObject* drop = Break();
  ASSERT_NE(drop, nullptr);
  drop->SetActive(false);
  EXPECT_TRUE(box->items.empty());
  engine::GameObject* again = PoolingManager::GetObjectPooled(diamond, engine::Vector3{});
  ASSERT_EQ(again, drop) << "the pool hands the same pickup back";
  EXPECT_FALSE(static_cast<bool>(again->GetComponent<ItemDiamond>()->onUse));
  // The crate breaks again and its new drop is listed; the old one's use does not touch it.
  Frames(6 * 60);
  engine::GameObject* next = Break();
  ASSERT_NE(next, nullptr);
  again->GetComponent<ItemDiamond>()->Pick(&collector->transform());
  Frames(60);
  EXPECT_FALSE(again->activeInHierarchy()) << "collected";
  ASSERT_EQ(box->items.size(), 1u);
  EXPECT_EQ(box->items.front(), next);
}

}  // namespace
