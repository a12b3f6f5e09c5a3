// Crates and talent boxes on the authored maps: where they stand, the share
// hidden at start, the weighted drop and the return rule on a stage.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include <engine/core/Random.h>
#include <engine/physics/Collider2D.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Damager.h"
#include "GamePlay/Character/Hero/Weapon/Weapon_Attack.h"
#include "GamePlay/Items/ItemBomb.h"
#include "GamePlay/Items/ItemBox.h"
#include "GamePlay/Items/ItemGold.h"
#include "GamePlay/Items/ItemMagnet.h"
#include "GamePlay/Items/ItemMeat.h"
#include "GamePlay/Items/TalentSpinBox.h"
#include "GamePlay/Maps/Map.h"
#include "Scripts/Datas/ResourcesData.h"
#include "game/GamePlay/Weapon/WeaponStageFixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

class CratesTest : public gametest::WeaponStageFixture {
 protected:
  // Stage 1 with a still hero whose guns are put away: nothing breaks a crate but the test.
  void QuietStage() {
    ASSERT_NE(StartHero(HeroID::raphen), nullptr);
    for (Weapon_Attack* w : hero->GetComponentsInChildren<Weapon_Attack>(true)) w->enabled(false);
  }
  static void Hit(ItemBox* crate) {
    Damager d(1.0f, nullptr);
    crate->TakeDamage(d);
  }
  // Lets the hero collect one released pickup (it flies in and is used).
  void Collect(GameObject* pickup) {
    pickup->GetComponent<Item>()->Pick(&hero->transform());
    for (int i = 0; i < 600 && pickup->activeSelf(); ++i) Frame();
    ASSERT_FALSE(pickup->activeSelf());
  }
};

TEST_F(CratesTest, EveryMapPlacesCratesAndTwoTalentBoxesInsideItsArea) {
  engine::Random::InitState(3);
  int crates = 0, hidden = 0;
  for (const auto& record : ResourcesData::GetMapDatabases()) {
    SCOPED_TRACE(record->source);
    const engine::Template* source = engine::Templates::Find(record->source);
    ASSERT_NE(source, nullptr);
    GameObject* map = engine::Instantiate(source, Vector3{1000, 1000, 0}, engine::Quaternion::identity());
    const Bounds bounds = map->GetComponent<Map>()->bounds();
    std::vector<ItemBox*> boxes;
    map->GetComponentsInChildren(boxes, true);
    std::vector<TalentSpinBox*> talentBoxes;
    map->GetComponentsInChildren(talentBoxes, true);
    EXPECT_GE(boxes.size(), 8u);
    EXPECT_EQ(talentBoxes.size(), 2u);
    auto inside = [&](const engine::Transform& t, float margin) {
      const Vector3 p = t.position();
      return std::fabs(p.x - bounds.center.x) <= bounds.extents.x - margin &&
             std::fabs(p.y - bounds.center.y) <= bounds.extents.y - margin;
    };
    for (ItemBox* b : boxes) {
      EXPECT_TRUE(inside(*b->transform(), 4.0f)) << "room for its 2-unit moves";
      const Vector3 p = b->transform()->position() - Vector3{1000, 1000, 0};
      EXPECT_GE(Vector2::Distance({p.x, p.y}, {-4, 0}), 5.0f) << "clear of the hero's start";
      EXPECT_EQ(b->activate, b->IsVisible());
      hidden += !b->activate;
    }
    for (TalentSpinBox* t : talentBoxes) EXPECT_TRUE(inside(*t->transform(), 2.0f));
    crates += static_cast<int>(boxes.size());
    GameObject::Destroy(map);
    Frame();
  }
  // 60 % start hidden: over some 300 crates the share lies well within 50 to 70 %.
  EXPECT_NEAR(static_cast<double>(hidden) / crates, 0.6, 0.1) << hidden << " of " << crates;
}

TEST_F(CratesTest, ACrateDropsByTheWeightsOfItsTable) {
  QuietStage();
  GameObject* o = PoolingManager::GetObjectPooled("ItemBox", HeroAt() + Vector3{8, 0, 0});
  auto* crate = o->GetComponent<ItemBox>();
  ASSERT_EQ(crate->itemsSource.size(), 4u);
  int total = 0;
  for (const ItemSpawn& e : crate->itemsSource) total += e.percentage;
  std::map<std::string, int> drawn;
  constexpr int kDraws = 2000;
  engine::Random::InitState(5);
  for (int i = 0; i < kDraws; ++i) {
    crate->Activate(true);
    crate->items.clear();
    Hit(crate);
    ASSERT_FALSE(crate->activate) << "a hit breaks it";
    ASSERT_EQ(crate->items.size(), 1u) << "one pickup per hit";
    GameObject* pickup = crate->items.back();
    drawn[pickup->GetComponent<ItemGold>()     ? "gold"
          : pickup->GetComponent<ItemMeat>()   ? "meat"
          : pickup->GetComponent<ItemMagnet>() ? "magnet"
          : pickup->GetComponent<ItemBomb>()   ? "bomb"
                                               : "other"]++;
    pickup->SetActive(false);
    crate->StopAllRoutines();
  }
  const std::map<std::string, int> weights = {{"gold", 40}, {"meat", 25}, {"magnet", 15}, {"bomb", 20}};
  EXPECT_EQ(drawn.count("other"), 0u);
  for (const auto& [kind, weight] : weights) {
    const double expected = static_cast<double>(weight) / total;
    EXPECT_NEAR(static_cast<double>(drawn[kind]) / kDraws, expected, 0.035) << kind;
  }
  // A hidden crate takes no hit and drops nothing.
  crate->items.clear();
  Hit(crate);
  EXPECT_TRUE(crate->items.empty());
}

TEST_F(CratesTest, ABrokenCrateReturnsOnlyWithFewerThanTwoPickupsWaitingAndNeverInABossFight) {
  QuietStage();
  GameObject* o = PoolingManager::GetObjectPooled("ItemBox", HeroAt() + Vector3{10, 0, 0});
  auto* crate = o->GetComponent<ItemBox>();
  crate->StopAllRoutines();
  crate->Activate(true);
  crate->timeReload = 5.0f;
  auto* director = GamePlay_SpawnEnemies::Instance();

  // One pickup waiting: back after its reload, 2 units from where it stood.
  const Vector3 first = o->transform().position();
  Hit(crate);
  Seconds(4.9f);
  EXPECT_FALSE(crate->activate);
  Seconds(0.2f);
  EXPECT_TRUE(crate->activate);
  EXPECT_NEAR(Vector3::Distance(first, o->transform().position()), 2.0f, 1e-3f);

  // Two waiting: the reload starts only when one of them is used.
  Hit(crate);
  ASSERT_EQ(crate->items.size(), 2u);
  Seconds(12.0f);
  EXPECT_FALSE(crate->activate) << "both pickups still lie there";
  Collect(crate->items.front());
  EXPECT_EQ(crate->items.size(), 1u);
  Seconds(4.8f);
  EXPECT_FALSE(crate->activate);
  Seconds(0.4f);
  EXPECT_TRUE(crate->activate);

  // Due during a boss fight: it stands again only after the fight.
  Hit(crate);
  Collect(crate->items.front());
  director->bossAction = true;
  Seconds(8.0f);
  EXPECT_FALSE(crate->activate);
  director->bossAction = false;
  Frame();
  EXPECT_TRUE(crate->activate);
}

}  // namespace
