// A strip of reward icons rebuilt from the pool.
#include <gtest/gtest.h>

#include <engine/scene/Template.h>

#include "GameFixture.h"
#include "Scripts/Datas/Gifts/Gift.h"
#include "Scripts/Datas/Gifts/GiftIcon.h"
#include "Scripts/ObjectPooling/PoolingManager.h"
#include "Scripts/Others/RewardsList.h"

using engine::GameObject;

namespace {
// Builds a strip of reward icons from the pool, first for two gifts and then for one, to show that
// a rebuild reuses the earlier icons.
class RewardsListTest : public gametest::GameFixture {};
}  // namespace

TEST_F(RewardsListTest, RebuildingReusesTheIcons) {
  const engine::Template* icon = engine::Templates::Register("RewardsTestIcon", [](GameObject& root) {
    root.AddComponent<GiftIcon>();
  });
  auto* poolHolder = GameObject::Create("Pool");
  poolHolder->SetActive(false);
  // Set while the holder is inactive, so the pool knows its source before it starts.
  poolHolder->AddComponent<PoolingManager>()->sources = {icon};
  poolHolder->SetActive(true);

  std::vector<std::unique_ptr<Gift>> gifts;
  for (int count : {100, 5}) {
    auto g = Gift::Create(count == 100 ? "gold" : "gem");
    ASSERT_TRUE(g);
    g->source = "RewardsTestIcon";
    g->count = count;
    gifts.push_back(std::move(g));
  }
  auto* strip = GameObject::Create("rewards")->AddComponent<RewardsList>();
  strip->Setup(gifts);
  ASSERT_EQ(strip->icons().size(), 2u);
  const std::vector<GameObject*> first = strip->icons();
  for (GameObject* i : first) EXPECT_EQ(i->transform().parent(), strip->transform());
  gifts.pop_back();
  // The rebuild returns both icons before taking one. The oldest return is first[0], so that icon
  // is shown again while first[1] stays hidden in the pool.
  strip->Setup(gifts);
  ASSERT_EQ(strip->icons().size(), 1u);
  EXPECT_EQ(strip->icons()[0], first[0]) << "the first icon returned is the first reused";
  EXPECT_FALSE(first[1]->activeSelf());
}
