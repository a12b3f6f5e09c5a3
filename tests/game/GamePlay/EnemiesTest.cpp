// Enemy scaling, the death's diamond draw, the wave director's pacing and
// draw, the boss brain's choice, and a wave run on a small stage.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <engine/core/Random.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Enemy/Boss_Controller.h"
#include "GamePlay/Character/Enemy/EnemyScaling.h"
#include "Scripts/Arena/ArenaSetup.h"
#include "GamePlay/Character/Enemy/Enemy_Destroyed.h"
#include "GamePlay/Character/Enemy/IBossAction.h"
#include "GamePlay/Managers/GamePlay_SpawnEnemies.h"
#include "Scripts/Datas/GameSetup.h"
#include "game/GameFixture.h"

namespace {

// Checks the rules behind the enemies with tables of inputs and results: how health and contact
// damage grow, how often and what a death drops, how fast and which enemies come, and how a boss
// picks its next action. Most of it runs on bare objects with a single component, without a stage.
// The mode, stage and arena rank are static and shared with the game code, so a test sets them
// before the call that reads them. Random draws are seeded, which makes a run repeatable.
class EnemiesTest : public gametest::GameFixture {};

struct HealthCase {
  GameMode mode;
  int stage;
  int wave;
  GameLevel level;
  // What a health of 100 is multiplied by; the number includes the mode, stage, wave and
  // difficulty together.
  float factor;
};

TEST_F(EnemiesTest, HealthScalesByModeStageWaveAndDifficulty) {
  // In the tournament rows waves 1 and 2 both double the health and wave 3 triples it; the hero
  // trial leaves it as it was, even at the highest difficulty.
  const HealthCase cases[] = {
      {GameMode::normal, 1, 1, GameLevel::normal, 0.7f},     {GameMode::normal, 10, 3, GameLevel::hard, 5.544f},
      {GameMode::normal, 20, 5, GameLevel::veryhard, 28.028f}, {GameMode::normal, 5, 2, GameLevel::normal, 1.9f},
      {GameMode::normal, 8, 1, GameLevel::normal, 0.77f},    {GameMode::arena, 3, 1, GameLevel::hard, 1.0f},
      {GameMode::tournament, 3, 1, GameLevel::normal, 2.0f}, {GameMode::tournament, 3, 2, GameLevel::normal, 2.0f},
      {GameMode::tournament, 3, 3, GameLevel::normal, 3.0f}, {GameMode::tryHero, 12, 3, GameLevel::veryhard, 1.0f},
  };
  for (const auto& c : cases) {
    bool changed = false;
    const float hp = EnemyScaling::ScaleHealth(100.0f, c.mode, c.stage, c.wave, c.level, changed);
    EXPECT_NEAR(hp, 100.0f * c.factor, 0.01f) << "stage " << c.stage << " wave " << c.wave;
    EXPECT_EQ(changed, c.mode != GameMode::tryHero);
  }
  // The factor does not simply rise with the stage: it is lower at 27 than at 26, so the two are
  // pinned side by side.
  EXPECT_NEAR(EnemyScaling::StageFactor(26), 3.76f, 1e-5f);
  EXPECT_NEAR(EnemyScaling::StageFactor(27), 3.65f, 1e-5f);
  EXPECT_NEAR(EnemyScaling::StageFactor(13), 1.44f, 1e-5f);
}

TEST_F(EnemiesTest, ContactDamageByStageAndMode) {
  struct Case {
    GameMode mode;
    int stage;
    int wave;
    GameLevel level;
    float damage;
  } cases[] = {
      {GameMode::normal, 1, 1, GameLevel::normal, 10.0f},  {GameMode::normal, 5, 2, GameLevel::normal, 90.0f},
      {GameMode::normal, 10, 1, GameLevel::normal, 280.0f}, {GameMode::normal, 10, 1, GameLevel::hard, 336.0f},
      {GameMode::arena, 4, 3, GameLevel::normal, 300.0f},  {GameMode::tournament, 4, 3, GameLevel::normal, 600.0f},
  };
  for (const auto& c : cases) {
    bool changed = false;
    EXPECT_NEAR(EnemyScaling::ContactDamage(100.0f, 0.2f, c.mode, c.stage, c.wave, c.level, changed), c.damage, 0.01f);
    EXPECT_TRUE(changed);
  }
  // Starts as true, so the false expected below has to be written by the call.
  bool changed = true;
  EnemyScaling::ContactDamage(100.0f, 0.2f, GameMode::tryHero, 4, 3, GameLevel::normal, changed);
  EXPECT_FALSE(changed) << "a hero trial keeps the damage it had (none for a new enemy)";
}

TEST_F(EnemiesTest, ArenaEnemiesGrowWithTheRoomsRank) {
  // rankCurrent is what the Arena board showed last; 0 means it showed none.
  const struct {
    int rankCurrent;
    float health;   // 100 at wave 2: x (wave + 2 x rank - 2)
    float contact;  // 100 at wave 2: x wave x rank
  } cases[] = {{0, 200.0f, 200.0f}, {1, 200.0f, 200.0f}, {4, 800.0f, 800.0f}, {10, 2000.0f, 2000.0f}};
  // Rank 4 at wave 2 gives 2 + 8 - 2 = 8 for health and 2 x 4 = 8 for contact. A rank of 0 comes
  // out as rank 1 does, 2 for both.
  for (const auto& c : cases) {
    ArenaSetup::rankCurrent = c.rankCurrent;
    bool changed = false;
    EXPECT_NEAR(EnemyScaling::ScaleHealth(100.0f, GameMode::arena, 1, 2, GameLevel::normal, changed), c.health, 0.01f)
        << "rank " << c.rankCurrent;
    EXPECT_NEAR(EnemyScaling::ContactDamage(100.0f, 0.2f, GameMode::arena, 1, 2, GameLevel::normal, changed),
                c.contact, 0.01f)
        << "rank " << c.rankCurrent;
  }
}

TEST_F(EnemiesTest, DropChanceFallsWithDiamondsOnTheMap) {
  // The values fit 100 less half the diamonds, halved in whole numbers: 11 takes off 5 and 189
  // takes off 94. From 190 on the chance stays at 5.
  const std::pair<int, int> cases[] = {{0, 100}, {10, 95}, {11, 95}, {189, 6}, {190, 5}, {500, 5}};
  for (auto [n, chance] : cases) EXPECT_EQ(Enemy_Destroyed::DropChance(n), chance) << n;
}

TEST_F(EnemiesTest, DiamondKindByWeightOrByShare) {
  // The templates build nothing; they only serve as three different pointers to compare the choice
  // with.
  const engine::Template* a = engine::Templates::Register("TestDiamondA", [](engine::GameObject&) {});
  const engine::Template* b = engine::Templates::Register("TestDiamondB", [](engine::GameObject&) {});
  const engine::Template* c = engine::Templates::Register("TestDiamondC", [](engine::GameObject&) {});
  auto* o = engine::GameObject::Create("Enemy");
  auto* death = o->AddComponent<Enemy_Destroyed>();
  death->diamondType1 = a;
  death->diamondType2 = b;
  death->diamondType3 = c;
  engine::Random::InitState(7);

  GameSetup::gameMode = GameMode::normal;
  // At stage 3 the kind is drawn by the weights in diamondStructs; at stage 16 further down it
  // follows the share instead.
  GameSetup::stageSelected = 3;
  death->diamondStructs = {{a, 0}, {b, 5}, {c, 0}};
  // With weights 0, 5 and 0 the whole range belongs to b, so each draw has to give it, whatever
  // the random number is.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(death->ChooseDiamond(), b);
  // Weights that sum to 0 leave no range to draw from: the death drops nothing.
  death->diamondStructs = {{a, 0}, {b, 0}};
  EXPECT_EQ(death->ChooseDiamond(), nullptr);
  death->diamondStructs.clear();
  EXPECT_EQ(death->ChooseDiamond(), nullptr);

  GameSetup::stageSelected = 16;
  // The shares sit on both sides of the limits: from 0.2 up the first kind, from 0.04 up the
  // second, below that the third. The weights are empty by now, so the kinds come from
  // diamondType1 to 3.
  const std::pair<float, const engine::Template*> shares[] = {{1.0f, a}, {0.2f, a}, {0.19f, b}, {0.04f, b}, {0.039f, c}, {0.0f, c}};
  for (auto [share, kind] : shares) {
    death->ratioSpawnDiamond(share);
    EXPECT_EQ(death->ChooseDiamond(), kind) << share;
  }
}

TEST_F(EnemiesTest, PacingWaitQuickensWithinEachWave) {
  // With t the seconds into the wave, the waits fit 1 / (t / 30 + 1), then 1 / (t / 10 + 1) from
  // 100 / wave seconds, then 1 / (2t + 1) from 200 / wave. In wave 3 the first limit is 33.3 s, so
  // 33 gives 1 / 2.1 and 34 gives 1 / 4.4.
  struct Case {
    float clock;
    int wave;
    float wait;
  } cases[] = {
      {0, 1, 1.0f},         {30, 1, 0.5f},          {99, 1, 1.0f / 4.3f}, {100, 1, 1.0f / 11.0f},
      {200, 1, 1.0f / 401.0f}, {300, 2, 1.0f},      {349, 2, 1.0f / (49.0f / 30.0f + 1.0f)},
      {350, 2, 1.0f / 6.0f}, {400, 2, 1.0f / 201.0f}, {633, 3, 1.0f / (33.0f / 30.0f + 1.0f)},
      {634, 3, 1.0f / 4.4f},
  };
  for (const auto& c : cases) EXPECT_NEAR(GamePlay_SpawnEnemies::PacingWait(c.clock, 300.0f, c.wave), c.wait, 1e-4f) << c.clock;
}

TEST_F(EnemiesTest, EnemyDrawFollowsTheWaveWeights) {
  auto* o = engine::GameObject::Create("Director");
  auto* director = o->AddComponent<GamePlay_SpawnEnemies>();
  director->sourcesWaves.resize(2);
  // The draw answers a source and its share of the total weight of 185: about 0.46 for A and 0.54
  // for B. Z has weight 0 and must not come up.
  director->sourcesWaves[0].enemySpawns = {{"A", 85}, {"B", 100}, {"Z", 0}};
  director->sourcesWaves[1].enemySpawns = {{"A", 0}};
  engine::Random::InitState(11);
  int countA = 0;
  for (int i = 0; i < 2000; ++i) {
    auto [source, share] = director->GetEnemy();
    ASSERT_NE(source, nullptr);
    ASSERT_NE(*source, "Z");
    if (*source == "A") {
      ++countA;
      EXPECT_NEAR(share, 85.0f / 185.0f, 1e-6f);
    } else {
      EXPECT_NEAR(share, 100.0f / 185.0f, 1e-6f);
    }
  }
  // Over 2000 draws the spread of the measured share is about 0.011, so 0.04 leaves room for
  // chance but not for wrong weights.
  EXPECT_NEAR(countA / 2000.0, 85.0 / 185.0, 0.04);
  // Waves count from 1, so 2 selects the second group in sourcesWaves.
  director->wave = 2;
  EXPECT_EQ(director->GetEnemy().first, nullptr) << "a group of total weight 0 gives nothing";
}

TEST_F(EnemiesTest, WaveLengthByMode) {
  const std::pair<GameMode, float> cases[] = {{GameMode::normal, 300.0f}, {GameMode::arena, 300.0f},
                                              {GameMode::tournament, 300.0f}, {GameMode::tryHero, 180.0f}};
  for (auto [mode, length] : cases) {
    // The mode is set before the director is created, so it is in place whenever the component
    // reads it.
    GameSetup::gameMode = mode;
    auto* o = engine::GameObject::Create("Director");
    EXPECT_EQ(o->AddComponent<GamePlay_SpawnEnemies>()->WaveDuration(), length);
    engine::GameObject::Destroy(o);
    Frame();
  }
}

// A boss action under the test's control: can switches it off, chosen counts its runs, and it
// always answers a wait of 1 s.
struct FakeAction : engine::Component, IBossAction {
  bool can = true;
  int chosen = 0;
  bool CanAction() override { return can; }
  float Action() override {
    ++chosen;
    return 1.0f;
  }
};

TEST_F(EnemiesTest, BossNeverRepeatsWhileAnotherActionCanAct) {
  auto* o = engine::GameObject::Create("Boss");
  auto* a = o->AddComponent<FakeAction>();
  auto* b = o->AddComponent<FakeAction>();
  auto* c = o->AddComponent<FakeAction>();
  auto* brain = o->AddComponent<Boss_Controller>();
  // The brain is added after the three actions and holds them all already, with no frame run in
  // between.
  ASSERT_EQ(brain->actions.size(), 3u);
  engine::Random::InitState(3);
  IBossAction* previous = nullptr;
  std::set<IBossAction*> seen;
  // Two hundred draws in a row make a repeat, or an action that is left out, very unlikely to go
  // unnoticed.
  for (int i = 0; i < 200; ++i) {
    IBossAction* next = brain->Choose();
    ASSERT_NE(next, previous);
    seen.insert(next);
    previous = next;
  }
  EXPECT_EQ(seen.size(), 3u);
  // Two usable: they alternate; one usable: it repeats; an unusable current is never chosen.
  c->can = false;
  for (int i = 0; i < 20; ++i) {
    IBossAction* next = brain->Choose();
    ASSERT_NE(next, previous);
    ASSERT_NE(next, static_cast<IBossAction*>(c));
    previous = next;
  }
  b->can = false;
  for (int i = 0; i < 5; ++i) EXPECT_EQ(brain->Choose(), static_cast<IBossAction*>(a));
  a->can = false;
  // With no action able to act there is nothing to choose, and the answer is null.
  EXPECT_EQ(brain->Choose(), nullptr);
}

TEST_F(EnemiesTest, BossIsUntargetableDuringItsEntryAndWaitsWhatTheActionAnswers) {
  auto* o = engine::GameObject::Create("Boss");
  auto* a = o->AddComponent<FakeAction>();
  auto* brain = o->AddComponent<Boss_Controller>();
  // Called by hand here to begin the entry, during which the boss is not visible and takes no
  // action.
  brain->OnObjectInited();
  EXPECT_FALSE(brain->IsVisible());
  Frames(60);  // 1 s
  EXPECT_FALSE(brain->IsVisible());
  EXPECT_EQ(a->chosen, 0);
  // 126 frames in all, or 2.1 s: the entry ends at 2 s and the first action runs then.
  Frames(66);  // past 2 s
  EXPECT_TRUE(brain->IsVisible());
  EXPECT_EQ(a->chosen, 1);
  // At 3.1 s the 1 s that the action answered is over, so it has run a second time; a third run
  // would be due at about 4 s.
  Frames(60);  // one more second: chosen again
  EXPECT_EQ(a->chosen, 2);
}

}  // namespace
