// The wave director on the real stage scene with a spawn table of the test's
// own: the live-enemy cap against timed batches, the boss fights by clock,
// mode and difficulty, the ending without bosses, the spawn ring and the
// clearing at a boss fight's start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <engine/core/Random.h>
#include <engine/input/Input.h>
#include <engine/input/InputSystem.h>
#include <engine/physics/PhysicsSystem2D.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Enemy/Boss_Controller.h"
#include "GamePlay/Character/Enemy/Boss_Data.h"
#include "GamePlay/Character/Enemy/Enemy_Destroyed.h"
#include "GamePlay/Character/Hero/Hero_Data.h"
#include "GamePlay/Character/Hero/Weapon/Weapon_Attack.h"
#include "GamePlay/Character/ObjectInit.h"
#include "GamePlay/Joystick/Joystick.h"
#include "GamePlay/Managers/GamePlay_Controller.h"
#include "GamePlay/Managers/GamePlay_Data.h"
#include "GamePlay/Managers/GamePlay_LoadCharacter.h"
#include "GamePlay/Managers/GamePlay_SpawnEnemies.h"
#include "GamePlay/UIs/ExpCatcher.h"
#include "Scenes/GamePlayScene.h"
#include "Scenes/StageLauncher.h"
#include "Scripts/Datas/GameSetup.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Datas/SpawnEnemies/DataSpawnEnemies.h"
#include "Scripts/ObjectPooling/PoolingManager.h"
#include "Templates/StageTemplates.h"
#include "game/GameSceneFixture.h"

using engine::Vector2;
using engine::Vector3;

namespace {

class WaveDirectorTest : public gametest::GameSceneFixture {
 public:
  void SetUp() override {
    GameSceneFixture::SetUp();
    if (!eng().GetSystem<engine::InputSystem>()) eng().AddSystem<engine::InputSystem>();
    savedStage_ = *ResourcesData::Instance().dataSpawnEnemies.at(0);
    savedTrial_ = *ResourcesData::Instance().dataSpawnEnemiesTryHero.at(0);
  }
  void TearDown() override {
    // The content registry outlives the test: the tables go back as they were.
    *ResourcesData::Instance().dataSpawnEnemies.at(0) = savedStage_;
    *ResourcesData::Instance().dataSpawnEnemiesTryHero.at(0) = savedTrial_;
    engine::Input::Reset();
    GamePlay_SpawnEnemies::testWaveDuration = 0.0f;
    GameSceneFixture::TearDown();
  }

  // Stage 1's table (or the hero trial's), rewritten: `waves` groups of slimes,
  // the given bosses, no formation spawners.
  static DataSpawnEnemies& Table(GameMode mode, int cap, int waves, std::vector<std::string> bosses) {
    DataSpawnEnemies& t = mode == GameMode::tryHero ? *ResourcesData::Instance().dataSpawnEnemiesTryHero.at(0)
                                                    : *ResourcesData::Instance().dataSpawnEnemies.at(0);
    t.maxEnemies = cap;
    t.sourcesWaves.assign(static_cast<std::size_t>(waves), EnemySpawnGroup{{{"Enemy_Slime", 100}}});
    t.enemySpawnAdditions.clear();
    t.bosses = std::move(bosses);
    t.spawnerSources.clear();
    return t;
  }
  // Loads stage 1 in `mode` and runs its first frame; the hero cannot die.
  void Start(GameMode mode = GameMode::normal, unsigned seed = 21) {
    engine::Random::InitState(seed);
    if (mode == GameMode::normal) {
      ASSERT_TRUE(scenes::StartStage(eng(), 1));
    } else {
      templates::RegisterStageTemplates();
      if (!eng().GetSystem<engine::PhysicsSystem2D>()) eng().AddSystem<engine::PhysicsSystem2D>();
      scenes::RegisterGamePlayScene();
      GameSetup::stageSelected = 1;
      GameSetup::gameLevel = GameLevel::normal;
      GameSetup::gameMode = mode;
      GameSetup::heroTry = HeroID::zane;
      ASSERT_TRUE(eng().LoadSceneNow("GamePlay"));
    }
    // The slimes' diamonds raise the level, and a talent board would stop the clock.
    if (auto* exp = eng().FindObjectOfType<ExpCatcher>()) engine::GameObject::Destroy(exp);
    Frame();
    ASSERT_NE(D(), nullptr);
    auto* data = GamePlay_LoadCharacter::Instance()->hero()->GetComponent<Hero_Data>();
    data->maxHp = data->hp = 1e12f;
    // The director is under test, not the hero's gun: its weapons are put away.
    for (auto* w : GamePlay_LoadCharacter::Instance()->hero()->GetComponentsInChildren<Weapon_Attack>(true))
      w->gameObject()->SetActive(false);
  }
  DataSpawnEnemies savedStage_;
  DataSpawnEnemies savedTrial_;
  static GamePlay_SpawnEnemies* D() { return GamePlay_SpawnEnemies::Instance(); }
  static int Live() { return static_cast<int>(D()->enemiesActivate.size()); }
  static int Clock() { return static_cast<int>(GamePlay_Data::TimeGame().TotalSeconds()); }
  static void SetClock(int s) { GamePlay_Data::TimeGame(TimeSpan::FromSeconds(s)); }
  static bool Won() { return GamePlay_Controller::Instance()->endGame; }
  void Seconds(double s) { Frames(static_cast<int>(std::lround(s * 60.0))); }
  static int Bosses() {
    int n = 0;
    for (engine::GameObject* e : D()->enemiesActivate) n += e->GetComponent<Boss_Data>() ? 1 : 0;
    return n;
  }
  // Ends every live enemy, bosses too (as if the hero had killed them).
  static void KillAll() {
    const std::vector<engine::GameObject*> live = D()->enemiesActivate;
    for (engine::GameObject* e : live) e->GetComponent<ObjectInit>()->DestroyObject();
  }
  // Frames until `done` holds (at most `limit` seconds); the frames taken.
  template <class F>
  int RunUntil(F done, double limit) {
    const int most = static_cast<int>(limit * 60.0);
    for (int i = 0; i < most; ++i) {
      if (done()) return i;
      Frame();
    }
    return done() ? most : -1;
  }
};

TEST_F(WaveDirectorTest, TheCapHoldsPacedSpawnsWhileTimedBatchesStillCome) {
  struct Case {
    int cap;
    int count;
    float at;
  } cases[] = {{5, 3, 40.0f}, {12, 4, 80.0f}, {30, 1, 200.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cap);
    DataSpawnEnemies& t = Table(GameMode::normal, c.cap, 1, {"Boss_Crusher"});
    t.enemySpawnAdditions = {{"Enemy_Bat", c.count, c.at}};
    Start();
    Seconds(8);
    SetClock(static_cast<int>(c.at) - 30);  // late enough that the pacing alone spawns every frame
    ASSERT_GE(RunUntil([&] { return Live() == c.cap; }, 10), 0);
    Seconds(20);  // the clock is 10 s short of the batch
    EXPECT_EQ(Live(), c.cap) << "nothing above the cap";
    ASSERT_GE(RunUntil([&] { return static_cast<float>(Clock()) > c.at; }, 15), 0);
    Frame();
    EXPECT_EQ(Live(), c.cap + c.count) << "the batch ignores the cap";
    Seconds(3);
    EXPECT_EQ(Live(), c.cap + c.count);
    // Below the cap again: the paced spawning fills up to it and no further.
    for (int i = 0; i <= c.count; ++i) D()->enemiesActivate.front()->GetComponent<ObjectInit>()->DestroyObject();
    EXPECT_EQ(Live(), c.cap - 1);
    Frames(3);
    EXPECT_EQ(Live(), c.cap);
    Seconds(2);
    EXPECT_EQ(Live(), c.cap);
    EXPECT_FALSE(D()->bossAction);
  }
}

TEST_F(WaveDirectorTest, WavesEndAtTheFirstSpawnPastTheirTimeAndTheClockStandsInTheFight) {
  struct Case {
    GameMode mode;
    int first;   // the clock at the first warning
    int second;  // the clock at the second
  } cases[] = {{GameMode::normal, 301, 601}, {GameMode::tryHero, 181, 361}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    Table(c.mode, 200, 3, {"Boss_Crusher", "Boss_Hive", "Boss_Warlord"});
    Start(c.mode);
    Seconds(8);
    for (int wave = 1; wave <= 2; ++wave) {
      const int at = wave == 1 ? c.first : c.second;
      SetClock(at - 5);
      const int frames = RunUntil([] { return D()->bossAction; }, 10);
      ASSERT_GE(frames, 0) << "wave " << wave;
      EXPECT_EQ(Clock(), at) << "wave " << wave;
      EXPECT_EQ(D()->Wave(), wave);
      // The clock stands still until the fight is over (the boss is in 9 s, the director waits 5 s more).
      Seconds(16);
      EXPECT_EQ(Clock(), at);
      EXPECT_EQ(Bosses(), 1);
      KillAll();
      ASSERT_GE(RunUntil([] { return !D()->bossAction; }, 3), 0);
      EXPECT_EQ(D()->Wave(), wave + 1);
      EXPECT_EQ(Clock(), at);
      Seconds(2.5);
      EXPECT_GE(Clock(), at + 2) << "the clock runs again";
    }
  }
}

TEST_F(WaveDirectorTest, AFullFieldHoldsTheBossFightUntilAPlaceIsFree) {
  Table(GameMode::normal, 8, 2, {"Boss_Crusher", "Boss_Hive"});
  Start();
  Seconds(8);
  SetClock(290);
  ASSERT_GE(RunUntil([] { return Live() == 8; }, 5), 0);
  ASSERT_GE(RunUntil([] { return Clock() >= 303; }, 20), 0);
  EXPECT_FALSE(D()->bossAction) << "no spawn, no fight";
  D()->enemiesActivate.front()->GetComponent<ObjectInit>()->DestroyObject();
  ASSERT_GE(RunUntil([] { return D()->bossAction; }, 1), 0);
  EXPECT_EQ(Live(), 8);
}

TEST_F(WaveDirectorTest, BossesEnterOnceOrTwiceFiveSecondsApartAndTheLastIsMarked) {
  struct Case {
    GameMode mode;
    GameLevel level;
    int count;
  } cases[] = {{GameMode::normal, GameLevel::veryhard, 2},
               {GameMode::normal, GameLevel::hard, 1},
               {GameMode::normal, GameLevel::normal, 1},
               {GameMode::tryHero, GameLevel::veryhard, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.level));
    const int waveTime = c.mode == GameMode::tryHero ? 180 : 300;
    Table(c.mode, 400, 2, {"Boss_Crusher", "Boss_Hive"});
    Start(c.mode);
    GameSetup::gameLevel = c.level;
    Seconds(8);
    for (int wave = 1; wave <= 2; ++wave) {
      SetClock(waveTime * wave - 2);
      ASSERT_GE(RunUntil([] { return D()->bossAction; }, 6), 0);
      // Entries: each a new boss; the second 5 s after the first, at the same place.
      std::vector<int> entered;
      std::vector<engine::GameObject*> bosses;
      for (int i = 0; i < 25 * 60; ++i) {
        for (engine::GameObject* e : D()->enemiesActivate)
          if (e->GetComponent<Boss_Data>() && std::find(bosses.begin(), bosses.end(), e) == bosses.end()) {
            bosses.push_back(e);
            entered.push_back(i);
          }
        Frame();
      }
      ASSERT_EQ(static_cast<int>(bosses.size()), c.count) << "wave " << wave;
      EXPECT_EQ(Live(), c.count) << "the field was cleared for the fight";
      if (c.count == 2) {
        EXPECT_NEAR(entered[1] - entered[0], 5 * 60, 2);
      }
      for (engine::GameObject* b : bosses) {
        EXPECT_EQ(b->name().find(wave == 1 ? "Boss_Crusher" : "Boss_Hive"), 0u) << b->name();
        EXPECT_EQ(b->GetComponent<Boss_Controller>()->isLast, wave == 2) << "wave " << wave;
      }
      KillAll();
      ASSERT_GE(RunUntil([] { return !D()->bossAction || D()->Wave() > 2; }, 3), 0);
      EXPECT_EQ(D()->Wave(), wave + 1);
    }
    // After the last fight: the clock stays stopped, then the victory 5 s later.
    EXPECT_TRUE(D()->bossAction);
    EXPECT_FALSE(Won());
    const int frames = RunUntil([] { return Won(); }, 7);
    EXPECT_NEAR(frames, 5 * 60, 2);
  }
}

TEST_F(WaveDirectorTest, ATableWithoutBossesWinsThreeSecondsAfterTheFieldIsClear) {
  for (int waves : {1, 3}) {
    SCOPED_TRACE(waves);
    GamePlay_SpawnEnemies::testWaveDuration = 20.0f;
    Table(GameMode::normal, 400, waves, {});  // never full: the loop ends at a spawn
    Start();
    EXPECT_EQ(D()->WaveDuration(), 20.0f);
    ASSERT_GE(RunUntil([] { return Clock() >= 22; }, 30), 0);
    const int live = Live();
    ASSERT_GT(live, 0);
    ASSERT_LT(live, 400);
    Seconds(3);
    EXPECT_EQ(Live(), live) << "the spawning ended with the wave";
    EXPECT_FALSE(Won()) << "enemies are still live";
    KillAll();
    const int clock = Clock();
    const int frames = RunUntil([] { return Won(); }, 5);
    EXPECT_NEAR(frames, 3 * 60, 2);
    EXPECT_EQ(D()->Wave(), 1);
    EXPECT_FALSE(D()->bossAction);
    EXPECT_GE(Clock(), clock + 2) << "the clock kept running";
  }
}

TEST_F(WaveDirectorTest, EnemiesAppearOnTheRingAroundTheCameraAheadOfTheHero) {
  struct Case {
    Vector2 drag;     // the finger's move from where it went down; zero: none
    float heading;    // degrees
    float spread;     // the most off the heading
  } cases[] = {{{0, 0}, 0.0f, 180.0f}, {{150, 0}, 0.0f, 45.0f}, {{0, -150}, 90.0f, 45.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.heading + c.spread);
    Table(GameMode::normal, 10, 1, {"Boss_Crusher"});
    Start();
    const Vector2 down{300, 400};
    if (c.drag != Vector2::zero()) {
      engine::Input::InjectTouchDown(1, down);
      Frame();
      engine::Input::InjectTouchMove(1, down + c.drag);
      Frame();
      ASSERT_NEAR(Vector2::SignedAngle(Vector2::right(), Joystick::Instance()->direction()), c.heading, 1.0f);
    }
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < 300; ++i) {
      const float share = static_cast<float>(i % 10) / 10.0f;
      engine::GameObject* e = D()->GenerateEnemy("Enemy_Slime", share);
      ASSERT_NE(e, nullptr);
      const Vector3 cam = D()->cameraView->position();
      const Vector3 p = e->transform().position();
      EXPECT_NEAR(std::hypot(p.x - cam.x, p.y - cam.y), 14.0f, 1e-3f);
      EXPECT_EQ(p.z, 0.0f);
      EXPECT_FLOAT_EQ(e->GetComponent<Enemy_Destroyed>()->ratioSpawnDiamond(), share);
      float off = Vector2::SignedAngle(Vector2::right(), Vector2{p.x - cam.x, p.y - cam.y}) - c.heading;
      if (off > 180.0f) off -= 360.0f;
      if (off < -180.0f) off += 360.0f;
      lo = std::min(lo, off);
      hi = std::max(hi, off);
      e->GetComponent<ObjectInit>()->DestroyObject();
    }
    EXPECT_GE(lo, -c.spread - 1.0f);
    EXPECT_LE(hi, c.spread + 1.0f);
    EXPECT_LT(lo, -c.spread * 0.8f) << "the whole spread is used";
    EXPECT_GT(hi, c.spread * 0.8f);
    engine::Input::InjectTouchUp(1, down + c.drag);
    engine::Input::Reset();
  }
}

TEST_F(WaveDirectorTest, TheClearingCountsKillsAndNeverRemovesABoss) {
  struct Case {
    int enemies;
    bool boss;
  } cases[] = {{0, true}, {6, false}, {9, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.enemies);
    Table(GameMode::normal, 50, 1, {"Boss_Crusher"});
    Start();
    for (int i = 0; i < c.enemies; ++i) ASSERT_NE(D()->GenerateEnemy(i % 2 ? "Enemy_Slime" : "Enemy_Bat", 0.5f), nullptr);
    engine::GameObject* boss = nullptr;
    if (c.boss) {
      boss = PoolingManager::GetObjectPooled("Boss_Crusher", Vector3{2, 2, 0});
      ASSERT_NE(boss, nullptr);
      boss->GetComponent<ObjectInit>()->InitObject();
    }
    Frames(2);
    ASSERT_EQ(Live(), c.enemies + (c.boss ? 1 : 0));
    const int kills = GamePlay_Data::CountEnemiesKilled();
    D()->ClearEnemies();
    EXPECT_EQ(GamePlay_Data::CountEnemiesKilled(), kills + c.enemies);
    EXPECT_EQ(Live(), c.boss ? 1 : 0);
    if (boss) {
      EXPECT_TRUE(boss->activeInHierarchy());
      EXPECT_EQ(Bosses(), 1);
    }
  }
}

}  // namespace
