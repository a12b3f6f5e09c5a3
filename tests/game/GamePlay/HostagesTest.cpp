// Hostages: which runs have them, the group sizes and spots, the rescue by
// the live hero staying in the trigger for 6 s, and the count.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <engine/anim/Animator.h>
#include <engine/physics/CircleCollider2D.h>
#include <engine/physics/Rigidbody2D.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Hostage/Hostage.h"
#include "GamePlay/Character/Hostage/HostageFlag.h"
#include "GamePlay/Character/Hostage/HostageSpawner.h"
#include "GamePlay/Managers/GamePlay_Data.h"
#include "GamePlay/Managers/StageLayers.h"
#include "Scripts/Datas/GameTournamentSetup.h"
#include "game/GamePlay/AbilityFixture.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// Runs the hostage spawner and the rescue trigger on real stages, advancing game time by set spans
// and reading the results. The first test sets global setup values and asks the spawner directly,
// then starts stages to see whether a group appears. The others need StartHostages() first, as the
// run must be one that has hostages. From there one checks where the groups stand and when the
// next comes, and the other moves the hero in and out of one hostage's trigger and reads its timer
// and the rescue count.
class HostagesTest : public gametest::AbilityFixture {
 public:
  // A very hard normal stage with the remote switch that brings hostages.
  void StartHostages() { Start(3, GameMode::normal, GameLevel::veryhard, {{"type_very_hard_mode", 2}}); }
  std::vector<Hostage*> Hostages() { return Live<Hostage>(); }
};

TEST_F(HostagesTest, OnlyNormalTournamentsAndVeryHardStagesWithTheSwitchHaveThem) {
  struct Case {
    GameMode mode;
    GameLevel level;
    int veryHardMode;
    TournamentType type;
    bool hostages;
  } cases[] = {
      {GameMode::tournament, GameLevel::normal, 1, TournamentType::normal, true},
      {GameMode::tournament, GameLevel::normal, 1, TournamentType::legend, false},
      {GameMode::normal, GameLevel::veryhard, 2, TournamentType::normal, true},
      {GameMode::normal, GameLevel::veryhard, 1, TournamentType::normal, false},
      {GameMode::normal, GameLevel::hard, 2, TournamentType::normal, false},
      {GameMode::arena, GameLevel::veryhard, 2, TournamentType::normal, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.mode) + " " + ToString(c.level) + " " + std::to_string(c.veryHardMode));
    // Active() takes no arguments and answers from global state, so the remote config, mode, level
    // and tournament type are all set anew for each row before it is asked.
    RemoteConfigClient::Use(std::make_shared<gametest::FixedRemoteConfig>(
        std::map<std::string, nlohmann::json>{{"type_very_hard_mode", c.veryHardMode}}));
    GameSetup::gameMode = c.mode;
    GameSetup::gameLevel = c.level;
    GameTournamentSetup::tournamentType = c.type;
    EXPECT_EQ(HostageSpawner::Active(), c.hostages);
  }
  // On a stage: the spawner's first group comes at once, or never.
  const std::pair<int, bool> runs[] = {{2, true}, {1, false}};
  for (auto [veryHardMode, hostages] : runs) {
    Start(3, GameMode::normal, GameLevel::veryhard, {{"type_very_hard_mode", veryHardMode}});
    // A failed ASSERT inside Start() leaves only Start() itself, so the test has to stop here on
    // its own before it uses a stage that did not load.
    if (HasFatalFailure()) return;
    Seconds(1);
    EXPECT_EQ(!Hostages().empty(), hostages) << veryHardMode;
  }
}

TEST_F(HostagesTest, GroupsOfOneToFiveStandEvenlyAroundTheNearestFreeSpot) {
  // Both ends of each band are listed: 0 to 74 gives one hostage, 75 to 89 two, 90 to 94 three, 95
  // to 97 four, 98 and 99 five.
  const std::pair<int, int> sizes[] = {{0, 1}, {74, 1}, {75, 2}, {89, 2}, {90, 3}, {94, 3},
                                       {95, 4}, {97, 4}, {98, 5}, {99, 5}};
  for (auto [r, size] : sizes) EXPECT_EQ(HostageSpawner::GroupSize(r), size) << r;

  StartHostages();
  if (HasFatalFailure()) return;
  Frame();
  HostageSpawner* spawner = HostageSpawner::Instance();
  ASSERT_NE(spawner, nullptr);
  // The second group must find a spot other than the first, so a stage with a single flag could
  // not carry this test.
  ASSERT_GE(spawner->flags().size(), 2u);
  const Vector2 h(HeroAt());
  HostageFlag* nearest = *std::min_element(spawner->flags().begin(), spawner->flags().end(), [h](auto* a, auto* b) {
    return Vector2::Distance(Vector2(a->transform()->position()), h) < Vector2::Distance(Vector2(b->transform()->position()), h);
  });
  ASSERT_FALSE(nearest->free());
  const std::size_t n = nearest->items.size();
  EXPECT_EQ(Hostages().size(), n);
  const Vector2 spot(nearest->transform()->position());
  // The index in items fixes the angle: hostage i stands at i * 360 / n degrees, so three stand at
  // 0, 120 and 240. The distance is free between 1 and 2 units.
  for (std::size_t i = 0; i < n; ++i) {
    const Vector2 p(nearest->items[i]->transform().position());
    const float d = Vector2::Distance(p, spot);
    EXPECT_GE(d, 1.0f - 1e-4f);
    EXPECT_LE(d, 2.0f + 1e-4f);
    const float expected = static_cast<float>(i) * 360.0f / static_cast<float>(n);
    float a = std::atan2(p.y - spot.y, p.x - spot.x) * 57.29578f;
    // atan2 answers from -180 to 180 degrees, so a hostage at 240 reads as -120 and is turned back
    // by adding 360. The small margin leaves a rounding error just below 0 alone, which would
    // otherwise become almost 360 and miss the expected 0.
    if (a < -1e-3f) a += 360.0f;
    EXPECT_NEAR(a, expected, 0.01f) << i;
  }
  // The next group, 10 to 15 s later, goes to another spot.
  Seconds(9.5);
  EXPECT_EQ(Hostages().size(), n);
  Seconds(6.0);
  // The size of the second group is drawn, so only growth is checked. At about 15.5 s the longest
  // wait of 15 s is over, while a third group could come at 20 s at the earliest, hence exactly
  // two taken flags.
  EXPECT_GT(Hostages().size(), n);
  int taken = 0;
  for (HostageFlag* f : spawner->flags()) taken += f->free() ? 0 : 1;
  EXPECT_EQ(taken, 2);
}

TEST_F(HostagesTest, TheHeroStayingSixSecondsRescuesOnceAndLeavingEarlyStartsAgain) {
  StartHostages();
  if (HasFatalFailure()) return;
  Frame();
  ASSERT_FALSE(Hostages().empty());
  Hostage* hostage = Hostages().front();
  const Vector3 at = hostage->transform()->position();
  // A companion (another body on the hero's layer) does not start a rescue.
  auto* friendObj = GameObject::Create("Companion");
  friendObj->layer(StageLayers::Hero);
  friendObj->AddComponent<engine::Rigidbody2D>(engine::RigidbodyType2D::Kinematic);
  friendObj->AddComponent<engine::CircleCollider2D>(0.4f)->isTrigger(true);
  friendObj->transform().position(at);
  Seconds(0.5);
  EXPECT_EQ(hostage->hero.get(), nullptr);
  EXPECT_FALSE(hostage->loadObj->activeSelf());
  // The companion goes before the hero arrives, so what follows is due to the hero alone.
  engine::GameObject::Destroy(friendObj);

  hero->transform().position(at);
  Seconds(0.2);
  ASSERT_EQ(hostage->hero.get(), hero);
  EXPECT_TRUE(hostage->loadObj->activeSelf());
  Seconds(5.6);  // 5.8 s in
  EXPECT_NEAR(hostage->t, 5.8f, 0.1f);
  // Leaving at about 5.8 s, just short of the 6 s, must drop the hero, hide the loading object and
  // count nothing.
  hero->transform().position(at + Vector3{6, 0, 0});
  Seconds(0.2);
  EXPECT_EQ(hostage->hero.get(), nullptr);
  EXPECT_FALSE(hostage->loadObj->activeSelf());
  EXPECT_EQ(GamePlay_Data::CountRescuedTournament(), 0);

  hero->transform().position(at);
  Seconds(0.2);
  EXPECT_LT(hostage->t, 0.5f) << "from 0 again";
  // 0.2 s and 5.7 s make 5.9 s, still too short. The next 0.3 s bring it to 6.2 s, past the limit,
  // so the two checks enclose the moment of the rescue.
  Seconds(5.7);
  EXPECT_EQ(GamePlay_Data::CountRescuedTournament(), 0);
  Seconds(0.3);
  EXPECT_EQ(GamePlay_Data::CountRescuedTournament(), 1);
  EXPECT_TRUE(hostage->Used());
  EXPECT_FALSE(hostage->loadObj->activeSelf());
  EXPECT_TRUE(hostage->anim->IsInState("rescued"));
  // The hero still stands on the spot, so a rescue that could repeat would have time to start
  // counting again.
  Seconds(3);
  EXPECT_EQ(GamePlay_Data::CountRescuedTournament(), 1) << "counted once";
  EXPECT_FALSE(hostage->gameObject()->activeSelf()) << "its clip's end sends it back to the pool";
}

}  // namespace
