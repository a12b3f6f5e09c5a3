// The stage's spawners and hazards on real stages: formations armed from the
// spawn table and fired once by the clock with their edge warning, poison
// pools and bubbles only in the modes, difficulties and remote settings that
// have them, the bubbles' cap, and the diamond scatter; and the areas' looks
// drawn on a stage.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <engine/core/Random.h>
#include <engine/physics/PhysicsSystem2D.h>
#include <engine/render/Camera.h>
#include <engine/render/RenderSystem.h>
#include <engine/render/SpriteLibrary.h>
#include <engine/render/Screen.h>
#include <engine/scene/GameObject.h>
#include <nlohmann/json.hpp>

#include "GamePlay/Character/Base_Data.h"
#include "GamePlay/Character/Enemy/Enemy_Data.h"
#include "GamePlay/Character/Enemy/Enemy_Motor_Direction.h"
#include "GamePlay/Character/ObjectInit.h"
#include "GamePlay/Character/Hero/Hero_Data.h"
#include "GamePlay/Character/Hero/Hero_Slowdown.h"
#include "GamePlay/Character/Hero/Weapon/Weapon_Attack.h"
#include "GamePlay/Items/ItemDiamond.h"
#include "GamePlay/Managers/BubbleSpawner.h"
#include "GamePlay/Managers/DiamondSpawner.h"
#include "GamePlay/Managers/EnemyDirectionSpawner.h"
#include "GamePlay/Managers/GamePlay_Data.h"
#include "GamePlay/Managers/GamePlay_LoadCharacter.h"
#include "GamePlay/Managers/GamePlay_SpawnEnemies.h"
#include "GamePlay/Managers/PoisonSpawner.h"
#include "GamePlay/Managers/StageLayers.h"
#include "GamePlay/Managers/WarningManager.h"
#include "GamePlay/Weapons/BubbleAttacker.h"
#include "GamePlay/Weapons/Burn.h"
#include "GamePlay/Weapons/HellBurn.h"
#include "GamePlay/Weapons/ImmortalCircle.h"
#include "GamePlay/Weapons/Meteor.h"
#include "GamePlay/Weapons/SuperBoom.h"
#include "Scenes/GamePlayScene.h"
#include "Scripts/Datas/GameSetup.h"
#include "Scripts/ObjectPooling/PoolingManager.h"
#include "Scripts/Others/RemoteConfigClient.h"
#include "Templates/StageTemplates.h"
#include "game/FixedRemoteConfig.h"
#include "game/GameSceneFixture.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Each test calls Start first, since it fills hero and data. A fatal assertion returns only from
// the function it stands in, so tests that call Start in a loop check HasFatalFailure before going
// on.
class SpawnersTest : public gametest::GameSceneFixture {
 public:
  // Loads a stage and runs its first frames; no waves come (the field stays
  // the test's), the hero cannot die and its weapons are put away.
  // `hardMode`: the remote switch type_hard_mode (0: left at its default).
  void Start(int stage, GameMode mode, GameLevel level, int hardMode = 0) {
    // The seed is set before the stage loads, so the random draws of loading and of play follow
    // the same sequence on each run.
    engine::Random::InitState(11);
    // Zero installs nothing; it does not put a default back. The case table that calls Start
    // repeatedly has its zero rows first, before a row that sets the switch.
    if (hardMode != 0)
      RemoteConfigClient::Use(std::make_shared<gametest::FixedRemoteConfig>(
          std::map<std::string, nlohmann::json>{{"type_hard_mode", hardMode}}));
    LoadStage(stage, mode, level);
    if (HasFatalFailure()) return;
    Frames(2);
    ASSERT_NE(GamePlay_LoadCharacter::Instance(), nullptr);
    hero = GamePlay_LoadCharacter::Instance()->hero();
    ASSERT_NE(hero, nullptr);
    data = hero->GetComponent<Base_Data>();
    // At 1e12 neighbouring floats lie 65536 apart, so ordinary damage is lost in rounding. Tests
    // that measure damage lower the health to 1e6 after Start, where the step is 0.0625.
    data->maxHp = data->hp = 1e12f;
    for (auto* w : hero->GetComponentsInChildren<Weapon_Attack>(true)) w->gameObject()->SetActive(false);
    // Only the wave director is switched off. The hazard spawners under test are left running, and
    // a stage without a director is accepted.
    if (auto* director = GamePlay_SpawnEnemies::Instance()) director->gameObject()->SetActive(false);
  }
  template <class T>
  std::vector<T*> Live() {
    // Pooled objects are switched off when they are done, not necessarily destroyed, so the search
    // result is filtered by activeInHierarchy to count only what is in play.
    std::vector<T*> out;
    for (T* c : eng().FindObjectsOfType<T>())
      if (c->gameObject()->activeInHierarchy()) out.push_back(c);
    return out;
  }
  std::vector<Burn*> Pools() {
    // Poison pools and ordinary fires carry the same Burn component, so the object's name is what
    // tells them apart.
    std::vector<Burn*> out;
    for (Burn* b : Live<Burn>())
      if (b->gameObject()->name() == "Poison") out.push_back(b);
    return out;
  }
  engine::Vector3 CameraAt() const { return engine::Camera::main()->transform()->position(); }

  // Both pointers are null until Start, and each further Start points them at the newly loaded
  // stage's hero. The scene owns the objects; the fixture deletes neither.
  GameObject* hero = nullptr;
  Base_Data* data = nullptr;
};

TEST_F(SpawnersTest, PoisonAndBubblesComeOnlyUnderTheirModeDifficultyAndRemoteSwitch) {
  // The rows vary one condition at a time where it matters: very hard with switch 1 has both
  // hazards, with switch 2 it keeps the bubbles but loses the poison, and arena and tournament
  // have neither even with switch 1.
  struct Case {
    GameMode mode;
    GameLevel level;
    int hardMode;
    bool poison;
    bool bubbles;
  } cases[] = {
      {GameMode::normal, GameLevel::normal, 0, false, false},   {GameMode::normal, GameLevel::hard, 0, true, false},
      {GameMode::normal, GameLevel::veryhard, 1, true, true},   {GameMode::normal, GameLevel::hard, 2, false, false},
      {GameMode::normal, GameLevel::veryhard, 2, false, true},  {GameMode::arena, GameLevel::veryhard, 1, false, false},
      {GameMode::tournament, GameLevel::hard, 1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("mode " + ToString(c.mode) + " level " + ToString(c.level) + " switch " + std::to_string(c.hardMode));
    Start(1, c.mode, c.level, c.hardMode);
    if (HasFatalFailure()) return;
    // Both flags latch over 25 samples, one every 60 frames, so a hazard that has gone again
    // before the end still counts.
    bool pools = false;
    bool bubbles = false;
    for (int s = 0; s < 25; ++s) {
      Frames(60);
      for (Burn* b : Pools()) {
        pools = true;
        const Vector3 p = b->transform()->position();
        const Vector3 cam = CameraAt();
        // The limits are 12 units across and 17 up or down: 5 and 10 around the view's centre,
        // plus 7 for the distance the camera may have moved since the pool appeared.
        EXPECT_LE(std::fabs(p.x - cam.x), 5.0f + 7.0f) << "near the view (the camera follows the hero)";
        EXPECT_LE(std::fabs(p.y - cam.y), 10.0f + 7.0f);
      }
      bubbles = bubbles || !Live<BubbleAttacker>().empty();
    }
    EXPECT_EQ(pools, c.poison);
    EXPECT_EQ(bubbles, c.bubbles);
    // In cases without a bubble spawner the instance is null and the comparison is skipped;
    // otherwise its list must match the bubbles really active.
    if (BubbleSpawner* spawner = BubbleSpawner::Instance()) {
      EXPECT_EQ(spawner->bubbles.size(), Live<BubbleAttacker>().size()) << "the bubbles' own registration";
    }
  }
}

TEST_F(SpawnersTest, APoisonPoolOnStageSixWithDamageTenDealsTwentyPerTick) {
  Start(6, GameMode::normal, GameLevel::hard);
  auto* spawner = eng().FindObjectOfType<PoisonSpawner>();
  ASSERT_NE(spawner, nullptr);
  // The timed routine is stopped and the pools it may have made are put away, so the single pool
  // found below can only come from the direct Spawn call.
  spawner->StopAllRoutines();
  for (Burn* b : Pools()) b->gameObject()->SetActive(false);
  // Damage, range and life are set before Spawn, because the new pool takes its values from the
  // spawner at that moment.
  spawner->damage = 10;
  spawner->range = 2.5f;
  spawner->timeLife = 4;
  spawner->Spawn();
  std::vector<Burn*> pools = Pools();
  ASSERT_EQ(pools.size(), 1u);
  Burn* pool = pools.front();
  // Stage 6 doubles the spawner's damage, 10 to 20, while the hard stage test further down expects
  // a factor of 1.4 on stage 3. Both agree with 0.2 more for each stage after the first.
  EXPECT_FLOAT_EQ(pool->damager.damage, 20.0f);
  EXPECT_EQ(pool->damager.taker, spawner);
  EXPECT_FLOAT_EQ(pool->Range, 2.5f);
  EXPECT_FLOAT_EQ(pool->timeLife, 4.0f);
  // The scale is twice the range: a range of 2.5 is a radius and gives a width of 5.
  EXPECT_FLOAT_EQ(pool->transform()->localScale().x, 5.0f);
  // The hero standing in it loses 20 a tick.
  data->maxHp = data->hp = 1e6f;  // small enough for a float to count single ticks
  pool->transform()->position(hero->transform().position());
  const float before = data->hp;
  Frames(30);
  const float lost = before - data->hp;
  // Half a second in the pool must bring at least four ticks, 80 health in all. The exact number
  // is left open.
  EXPECT_GE(lost, 20.0f * 4);
  // The remainder is the signed distance to the nearest multiple of 20, so a loss of 100 gives 0
  // and a loss of 110 gives 10 or -10 and fails. Whole ticks are proved without counting them.
  EXPECT_NEAR(std::remainder(lost, 20.0f), 0.0f, 1e-3f);
  // With the 30 frames above this makes 270 frames, or 4.5 seconds, which is past the pool's life
  // of 4.
  Frames(4 * 60);
  EXPECT_FALSE(pool->gameObject()->activeInHierarchy());
}

TEST_F(SpawnersTest, WithThreeBubblesAliveNoFourthComesHoweverLongTheWait) {
  Start(2, GameMode::normal, GameLevel::veryhard);
  auto* spawner = BubbleSpawner::Instance();
  ASSERT_NE(spawner, nullptr);
  // From the second one on they come quickly; held where they appear, none
  // reaches the hero, so all stay alive.
  spawner->timeSpawns = {0.05f, 0.1f};
  // The highest count is taken on each of 1200 frames, so even a fourth bubble that lived for one
  // frame would show up here.
  std::size_t most = 0;
  for (int f = 0; f < 20 * 60; ++f) {
    Frame();
    // The speed is cleared again after every frame because new bubbles arrive with their own. One
    // may have moved a little before that, which the 0.2 tolerance on the distance below allows
    // for.
    for (BubbleAttacker* b : Live<BubbleAttacker>()) b->speed = 0.0f;
    most = std::max(most, Live<BubbleAttacker>().size());
  }
  EXPECT_EQ(most, 3u);
  ASSERT_EQ(spawner->bubbles.size(), 3u);
  for (BubbleAttacker* b : Live<BubbleAttacker>()) {
    const Vector3 p = b->transform()->position();
    EXPECT_NEAR(std::hypot(p.x - CameraAt().x, p.y - CameraAt().y), 10.0f, 0.2f) << "10 from the view's centre";
  }
  // The burst must take the bubble off the spawner's list at once: the size is checked before
  // another frame runs.
  Live<BubbleAttacker>().front()->Attack();  // one bursts
  EXPECT_EQ(spawner->bubbles.size(), 2u);
  // Twenty frames are a third of a second, longer than either wait set above, so the freed place
  // must be filled by then.
  Frames(20);
  EXPECT_EQ(Live<BubbleAttacker>().size(), 3u) << "the next one comes once there is room";
}

TEST_F(SpawnersTest, TheSpawnTableArmsItsFormationsWhateverTheMode) {
  struct Case {
    int stage;
    GameMode mode;
    std::size_t spawners;
  } cases[] = {{1, GameMode::normal, 0}, {8, GameMode::normal, 1}, {18, GameMode::normal, 2}, {8, GameMode::arena, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE("stage " + std::to_string(c.stage) + " " + ToString(c.mode));
    Start(c.stage, c.mode, GameLevel::normal);
    if (HasFatalFailure()) return;
    // Formations are counted right after Start, before their time comes. Stage 8 must give one in
    // arena as in normal mode, and on stage 1 the list is empty, so the inner loop checks nothing.
    std::vector<EnemyDirectionSpawner*> armed = eng().FindObjectsOfType<EnemyDirectionSpawner>();
    EXPECT_EQ(armed.size(), c.spawners);
    for (EnemyDirectionSpawner* s : armed) {
      EXPECT_FALSE(s->spawned);
      EXPECT_GT(s->timeSpawn, 0.0f);
    }
  }
}

TEST_F(SpawnersTest, AFormationWarnsWhenTheClockPassesItsTimeAndRunsThroughThreeSecondsLater) {
  Start(8, GameMode::normal, GameLevel::normal);
  std::vector<EnemyDirectionSpawner*> armed = eng().FindObjectsOfType<EnemyDirectionSpawner>();
  ASSERT_EQ(armed.size(), 1u);
  EnemyDirectionSpawner* spawner = armed.front();
  // The table's own time is replaced, so the checks below hold whatever value the table has for
  // this stage.
  spawner->SetTimeSpawn(120);
  // The clock starts one second short. After 61 frames it reads 120, which must not fire because
  // the time has to be passed, not just reached; 60 more bring it to 121.
  GamePlay_Data::TimeGame(TimeSpan::FromSeconds(119));
  Frames(61);  // the clock reads 120: not yet past
  EXPECT_EQ(spawner->warningObj.get(), nullptr);
  Frames(60);  // 121
  ASSERT_NE(spawner->warningObj.get(), nullptr);
  GameObject* marker = spawner->warningObj.get();
  EXPECT_TRUE(marker->activeInHierarchy());
  // Kept inside the interface view, on the side the row comes from (below).
  WarningManager* warnings = WarningManager::Instance();
  const Vector3 m = marker->transform().position();
  const Vector3 c = warnings->bounds.center;
  EXPECT_LE(std::fabs(m.x - c.x), warnings->bounds.extents.x - 2.0f + 1e-3f);
  // The height is checked for equality, not as a limit: the row starts far below the view, so its
  // marker is pressed against the bottom margin.
  EXPECT_NEAR(m.y, c.y - warnings->bounds.extents.y + 2.0f, 1e-3f);
  EXPECT_TRUE(Live<Enemy_Motor_Direction>().empty());
  // The three-second wait is bracketed: after 175 frames there must be no runner, and after 185
  // all seven must be there and the marker gone.
  Frames(3 * 60 - 5);
  EXPECT_TRUE(Live<Enemy_Motor_Direction>().empty());
  Frames(10);
  EXPECT_FALSE(marker->activeInHierarchy());
  std::vector<Enemy_Motor_Direction*> runners = Live<Enemy_Motor_Direction>();
  ASSERT_EQ(runners.size(), 7u);
  const Vector3 cam = CameraAt();
  // The starting places are kept so that, one second later, each runner can be compared with
  // itself: the same x, and more than one unit higher.
  std::vector<Vector3> start;
  for (auto* r : runners) {
    start.push_back(r->transform()->position());
    EXPECT_NEAR(start.back().y, cam.y - 20.0f, 0.6f) << "20 units behind the view's centre (and a few frames on)";
  }
  Frames(60);
  for (std::size_t i = 0; i < runners.size(); ++i) {
    const Vector3 p = runners[i]->transform()->position();
    EXPECT_NEAR(p.x, start[i].x, 1e-3f) << "straight up";
    EXPECT_GT(p.y, start[i].y + 1.0f);
  }
  // Fired once: the clock running on brings no second row.
  Frames(10 * 60);
  // This is an upper limit because runners may have left play after ten seconds; more than seven
  // would mean a second row.
  EXPECT_LE(Live<Enemy_Motor_Direction>().size(), 7u);
  EXPECT_TRUE(spawner->spawned);
}

TEST_F(SpawnersTest, TheWarningMarkerNeverLiesNearerThanTwoUnitsToTheInterfaceViewsEdge) {
  Start(1, GameMode::normal, GameLevel::normal);
  WarningManager* warnings = WarningManager::Instance();
  ASSERT_NE(warnings, nullptr);
  const Vector3 c = warnings->bounds.center;
  const Vector3 e = warnings->bounds.extents;
  // The extents are half sizes. The orthographic size gives the half height, and the screen's
  // shape gives the half width: at 1280 by 720 a half height of 9 makes a half width of 16.
  EXPECT_NEAR(e.y, warnings->camView->orthographicSize, 1e-4f);
  EXPECT_NEAR(e.x, e.y * static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height()), 1e-3f);
  // Points beyond the view are pulled in on each axis separately, so the corner case moves in
  // both, while the point at (1, -1) stays put. The far points must lie outside the view less its
  // margin of 2 for the expected values to hold.
  struct Case {
    Vector3 at;
    Vector3 expect;
  } cases[] = {
      {c + Vector3{-100, 0, 0}, c + Vector3{-e.x + 2, 0, 0}}, {c + Vector3{100, 0, 0}, c + Vector3{e.x - 2, 0, 0}},
      {c + Vector3{0, 40, 0}, c + Vector3{0, e.y - 2, 0}},    {c + Vector3{0, -40, 0}, c + Vector3{0, -e.y + 2, 0}},
      {c + Vector3{-50, 50, 0}, c + Vector3{-e.x + 2, e.y - 2, 0}}, {c + Vector3{1, -1, 0}, c + Vector3{1, -1, 0}},
  };
  for (const Case& k : cases) {
    GameObject* marker = warnings->CallWaring(k.at);
    ASSERT_NE(marker, nullptr);
    const Vector3 p = marker->transform().position();
    EXPECT_NEAR(p.x, k.expect.x, 1e-3f);
    EXPECT_NEAR(p.y, k.expect.y, 1e-3f);
    EXPECT_FLOAT_EQ(marker->transform().localPosition().z, 0.0f);
    EXPECT_EQ(marker->layer(), StageLayers::UI);
    // The marker is switched off before the next case, so markers do not pile up on the interface.
    marker->SetActive(false);
  }
}

TEST_F(SpawnersTest, ADiamondSpawnerScattersTenDiamondsAroundTheOrigin) {
  Start(1, GameMode::normal, GameLevel::normal);
  // Diamonds the stage already has are put away first, so the count of ten is the spawner's alone.
  for (ItemDiamond* d : Live<ItemDiamond>()) d->gameObject()->SetActive(false);
  auto* holder = GameObject::Create("DiamondSpawner");
  // The holder is inactive while the component is added and given its source, so the spawner first
  // runs with the diamond template already set.
  holder->SetActive(false);
  holder->AddComponent<DiamondSpawner>()->diamondSource = engine::Templates::Find("Item_Diamond1");
  holder->SetActive(true);
  Frame();
  std::vector<ItemDiamond*> diamonds = Live<ItemDiamond>();
  ASSERT_EQ(diamonds.size(), 10u);
  for (ItemDiamond* d : diamonds) {
    const Vector3 p = d->transform()->position();
    EXPECT_LE(std::fabs(p.x), 5.0f);
    EXPECT_LE(std::fabs(p.y), 5.0f);
  }
}

// Played as the player would: poison in a hard stage, bubbles in a very hard one.
TEST_F(SpawnersTest, InAHardStagePoisonPoolsAppearAndHurtTheHero) {
  Start(3, GameMode::normal, GameLevel::hard);
  auto* spawner = eng().FindObjectOfType<PoisonSpawner>();
  ASSERT_NE(spawner, nullptr);
  spawner->range = 12.0f;  // wide enough to reach the standing hero from wherever they appear
  data->maxHp = data->hp = 1e6f;
  const float before = data->hp;
  int seen = 0;
  for (int s = 0; s < 30; ++s) {
    Frames(60);
    // The peak is kept because pools fade: the last sample alone could find none.
    seen = std::max(seen, static_cast<int>(Pools().size()));
  }
  EXPECT_GE(seen, 1);
  const float lost = before - data->hp;
  EXPECT_GT(lost, 0.0f) << "nothing else hurts it: no waves come";
  // The loss must be whole ticks. With a spawner damage of 10 a tick would be 14, so a loss of 70
  // passes and 75 fails; the tolerance covers float rounding.
  EXPECT_NEAR(std::remainder(lost, spawner->damage * 1.4f), 0.0f, 0.05f) << "stage 3: 1.4 times the spawner's damage a tick";
}

TEST_F(SpawnersTest, InAVeryHardStageBubblesDriftToTheHeroAndBurstOnIt) {
  Start(3, GameMode::normal, GameLevel::veryhard, 2);  // no poison pools: only bubbles hurt
  data->maxHp = data->hp = 1e6f;
  const float before = data->hp;
  auto* slow = hero->GetComponent<Hero_Slowdown>();
  ASSERT_NE(slow, nullptr);
  bool slowed = false;
  int seen = 0;
  for (int s = 0; s < 40; ++s) {
    Frames(60);
    seen = std::max(seen, static_cast<int>(Live<BubbleAttacker>().size()));
    // The slowdown wears off, so one sample above zero is enough and is remembered.
    slowed = slowed || slow->intensity() > 0.0f;
  }
  EXPECT_GE(seen, 1);
  EXPECT_LE(seen, 3);
  EXPECT_TRUE(slowed);
  EXPECT_LT(data->hp, before);
}

}  // namespace

// Each area and the mini-gun drawn on a stage from the sprite library's own sprites.
namespace {

// Adds a windowless renderer in SetUp, so it is in place before a test's Start loads the stage and
// pictures can be captured.
class AreaLookTest : public SpawnersTest {
 public:
  void SetUp() override {
    SpawnersTest::SetUp();
    engine::RenderOptions r;
    r.headless = true;
    render = &eng().AddSystem<engine::RenderSystem>(r);
  }
  engine::RenderSystem* render = nullptr;
};

TEST_F(AreaLookTest, EveryAreaShowsItsOwnLook) {
  const char* sprites[] = {"area_burn",   "area_poison",    "area_hellburn", "area_meteor",  "area_explosion",
                           "area_soundwave", "area_immortal", "area_tornado", "area_warning", "minigun_base",
                           "minigun_body", "area_ember",     "area_bubble_fx"};
  // Each sprite is checked without stopping, so one run names all that are missing.
  for (const char* s : sprites) EXPECT_TRUE(engine::SpriteLibrary::Instance().Has(s)) << s;
  Start(1, GameMode::normal, GameLevel::normal);
  // Enemies are hidden before the first picture, so their movement does not count as a change
  // between the two.
  for (Enemy_Data* e : eng().FindObjectsOfType<Enemy_Data>()) e->gameObject()->SetActive(false);
  Frames(30);
  std::vector<std::uint32_t> before, after;
  int w = 0, h = 0;
  ASSERT_TRUE(render->Capture(before, w, h));
  const Vector3 c = CameraAt();
  // Takes an object from the pool at an offset from the view's centre. The offsets form a grid,
  // which keeps the areas apart and inside the picture.
  auto take = [&](const char* name, float dx, float dy) {
    return PoolingManager::GetObjectPooled(engine::Templates::Find(name), Vector3{c.x + dx, c.y + dy, 0});
  };
  auto* burn = take("Burn", -8, 3)->GetComponent<Burn>();
  // Range and life are set before Action starts the area, as with the other areas that are started
  // by a call.
  burn->Range = 1;
  burn->timeLife = 10;
  burn->Action();
  auto* poison = take("Poison", -8, -3)->GetComponent<Burn>();
  poison->Range = 1;
  poison->timeLife = 10;
  poison->Action();
  auto* hell = take("HellBurn", -4, 3)->GetComponent<HellBurn>();
  hell->Range = 1.2f;
  hell->Fire();
  take("Meteor", -4, -3)->GetComponent<Meteor>()->Range = 1.5f;
  auto* boom = take("SuperBoom", 0, -4)->GetComponent<SuperBoom>();
  boom->Range = 1.5f;
  boom->Fire();
  take("SoundWave", 4, 3)->transform().localScale({1.5f, 1.5f, 1.5f});
  take("ImmortalCircle", 4, -3)->GetComponent<ImmortalCircle>()->Action(1.5f, 10);
  take("TornadoStorm", 8, 3);
  GameObject* gun = take("MiniGun", 8, -3);
  gun->GetComponent<ObjectInit>()->InitObject();
  Frames(33);  // the meteor's impact, the boom at its brightest
  ASSERT_TRUE(render->Capture(after, w, h));
  int changed = 0;
  for (std::size_t i = 0; i < before.size() && i < after.size(); ++i) changed += before[i] != after[i];
  // At least a twentieth of the pixels must differ; at 1280 by 720 that is more than 46080.
  EXPECT_GT(changed, w * h / 20) << "the areas are drawn";
  const std::filesystem::path out = std::filesystem::path(ENGINE_SOURCE_DIR) / "build";
  std::filesystem::create_directories(out);
  render->Screenshot((out / "areas.png").string());
}

}  // namespace
