// The player model's rules beyond plain keys: experience and levels, the gem
// balance feeding the quest counters, stars and zones, lists, the default name.
#include <gtest/gtest.h>

#include <tuple>

#include <any>
#include <string>
#include <utility>
#include <vector>

#include <engine/services/LocalGamesService.h>

#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/GameSettings.h"
#include "Scripts/Datas/QuestValue.h"
#include "Scripts/Others/EventDispatcher.h"
#include "Scripts/Others/ServiceManager.h"
#include "Scripts/SavePrefs/EncodingData.h"
#include "game/GameFixture.h"

namespace {

// Checks the player model by setting values through GameDatas and reading them back, in places
// after planting raw values in the save store underneath. The base fixture opens a new store and
// resets static state before each test, so a test begins as a player without a save. Tests that
// watch events subscribe before the first set, since a post made earlier would be missed. Record
// gathers posts in one list shared by its listeners, so the list also keeps the order in which
// different events arrived.
class GameDatasTest : public gametest::GameFixture {
 public:
  // Records every post of `ids` as (id, integer payload or -1 for none).
  void Record(std::initializer_list<EventID> ids) {
    // The listeners capture this fixture and write into its list, so they may run only while the
    // test object lives.
    for (EventID id : ids)
      EventDispatcher::AddEvent(id, [this, id](const std::any& p) {
        // The payload has to be exactly a 32-bit int: any_cast throws on another type, which fails
        // the test instead of recording a wrong number.
        posts.emplace_back(id, p.has_value() ? std::any_cast<std::int32_t>(p) : -1);
      });
  }
  std::vector<std::pair<EventID, std::int32_t>> posts;
};

TEST_F(GameDatasTest, ExperienceCarriesOverSeveralLevels) {
  // Needs grow 400, 600, 800, ...: 2201 pays for three levels (1800) and keeps 401 < 1000.
  const struct {
    std::int32_t level, exp, levelAfter, expAfter;
  // A negative rest is saved as given but lies outside the experience's range: it reads as 0.
  } rows[] = {{1, 1000, 2, 600}, {1, 400, 1, 400}, {1, 401, 2, 1}, {1, 2201, 4, 401}, {3, 0, 3, 0}, {4, -50, 4, 0}};
  // A level is paid for only when the experience is above the need, not equal to it. From level 1,
  // 1000 pays 400 and leaves 600, which equals the need of level 2 and therefore stays. The setter
  // replaces the experience and does not add to it, so one row's rest does not leak into the next.
  for (const auto& r : rows) {
    // Written straight to the preferences, so the row starts at its level without any experience
    // being spent to get there.
    SavePrefs::SetInt("PlayerLevel", r.level);
    GameDatas::playerExp(r.exp);
    EXPECT_EQ(GameDatas::playerLevel(), r.levelAfter) << r.level << " + " << r.exp;
    EXPECT_EQ(GameDatas::playerExp(), r.expAfter) << r.level << " + " << r.exp;
  }
}

// Both posts use the same event id, so a listener can tell the level from the rest only by their
// order.
TEST_F(GameDatasTest, ALevelUpPostsTheLevelThenTheRest) {
  Record({EventID::PlayerChanged});
  GameDatas::playerExp(2201);  // level 1 -> 4, 401 left
  EXPECT_EQ(posts, (std::vector<std::pair<EventID, std::int32_t>>{{EventID::PlayerChanged, 4},
                                                                  {EventID::PlayerChanged, 401}}));
  posts.clear();
  // Level 4 needs 1000, so 500 buys nothing. The listener from above is still subscribed; only the
  // list was cleared.
  GameDatas::playerExp(500);  // no level: only the rest
  EXPECT_EQ(posts, (std::vector<std::pair<EventID, std::int32_t>>{{EventID::PlayerChanged, 500}}));
}

// The lowest int stands for a broken save. The setter ends where a start at level 1 would: 1000
// pays the first 400, giving level 2 with 600 left, rather than climbing through billions of
// levels.
TEST_F(GameDatasTest, ADamagedLevelDoesNotHangTheExperienceSetter) {
  SavePrefs::SetInt("PlayerLevel", std::numeric_limits<std::int32_t>::min());
  GameDatas::playerExp(1000);
  EXPECT_EQ(GameDatas::playerLevel(), 2);
  EXPECT_EQ(GameDatas::playerExp(), 600);
}

TEST_F(GameDatasTest, GemsEarnedAndSpentFeedTheQuestCountersBeforeTheEvent) {
  std::vector<std::pair<std::int32_t, std::int32_t>> countersAtPost;  // (earned, used) seen by the listener
  EventDispatcher::AddEvent(EventID::GemChanged, [&](const std::any& p) {
    // The new balance is already stored when listeners run, so a listener may read it from the
    // model instead of the payload.
    EXPECT_EQ(std::any_cast<std::int32_t>(p), GameDatas::Gem());
    countersAtPost.emplace_back(QuestValue::countEarnCrystalQuest(), QuestValue::countUseCrystal());
  });
  const struct {
    std::int32_t balance, earned, used;
  } steps[] = {{50, 50, 0}, {30, 50, 20}, {80, 100, 20}, {80, 100, 20}, {0, 100, 100}};
  // The counters follow the difference to the old balance and never go down: 0 to 50 earns 50, 50
  // to 30 uses 20, 30 to 80 earns 50 more (100), and 80 to 0 uses 80 more (100). Setting 80 again
  // changes neither.
  for (const auto& s : steps) {
    GameDatas::Gem(s.balance);
    EXPECT_EQ(GameDatas::Gem(), s.balance);
    EXPECT_EQ(QuestValue::countEarnCrystalQuest(), s.earned) << s.balance;
    EXPECT_EQ(QuestValue::countUseCrystal(), s.used) << s.balance;
    // Guards the back() below, which is undefined on an empty vector.
    ASSERT_FALSE(countersAtPost.empty());
    EXPECT_EQ(countersAtPost.back(), std::make_pair(s.earned, s.used));
  }
  // One post for each set, including the one that left the balance at 80.
  EXPECT_EQ(countersAtPost.size(), std::size(steps));
}

TEST_F(GameDatasTest, ZonesAndTheirStarRequirements) {
  const std::pair<std::int32_t, std::int32_t> zoneOfStage[] = {{1, 1}, {5, 1}, {6, 2}, {10, 2}, {11, 3}, {50, 10}, {51, 11}};
  // Five stages make a zone: stage 5 is the last of zone 1 and stage 6 the first of zone 2.
  for (const auto& [stage, zone] : zoneOfStage) EXPECT_EQ(GameDatas::GetZoneOfStage(stage), zone) << stage;
  const std::pair<std::int32_t, std::int32_t> require[] = {{1, 0},   {2, 6},   {3, 15},  {4, 32},  {5, 50},  {6, 65},
                                                           {7, 80},  {8, 95},  {9, 110}, {10, 135}, {11, 150}, {12, 165}};
  for (const auto& [zone, stars] : require) EXPECT_EQ(GameDatas::GetStarRequire(zone), stars) << zone;

  GameDatas::SetMaxMapSource([] { return 10; });
  // Two stages with three stars give 6, exactly what zone 2 asks for, so reaching the number is
  // enough; zone 3 asks for 15.
  for (std::int32_t s = 1; s <= 2; ++s) GameDatas::SetStarStage(s, 3);
  EXPECT_EQ(GameDatas::stars(), 6);
  EXPECT_TRUE(GameDatas::IsZoneUnlocked(2));
  EXPECT_FALSE(GameDatas::IsZoneUnlocked(3));
  GameDatas::SetStarStage(11, 3);  // beyond maxMap: not counted
  EXPECT_EQ(GameDatas::stars(), 6);
  // The argument is the level being reached: 600 is the price of going from level 2 to level 3.
  EXPECT_EQ(GameDatas::GetPlayerExpForLevel(3), 600);
}

TEST_F(GameDatasTest, ZoneOneIsAlwaysClaimed) {
  EXPECT_TRUE(GameDatas::ClaimedZone(1));
  // Even a saved "not claimed" cannot close the first zone, while zone 2 without a save stays
  // unclaimed.
  SavePrefs::SetInt("ClaimedZone1", 0);
  EXPECT_TRUE(GameDatas::ClaimedZone(1));
  EXPECT_FALSE(GameDatas::ClaimedZone(2));
}

TEST_F(GameDatasTest, OneReadsTrueZeroFalseAndAnythingElseTheDefault) {
  // (stored, read with default false, read with default true)
  const std::tuple<std::int32_t, bool, bool> stored[] = {
      {1, true, true}, {0, false, false}, {2, false, true}, {-1, false, true}};
  // The two getters differ in their default, false for the hero and true for vibration, so 2 and
  // -1 read differently through them while 1 and 0 read alike.
  for (const auto& [value, fromFalse, fromTrue] : stored) {
    SavePrefs::SetInt("UnlockedHeromegan", value);
    EXPECT_EQ(GameDatas::IsUnlockedHero(HeroID::megan), fromFalse) << value;
    SavePrefs::SetInt("IsVibration", value);
    EXPECT_EQ(GameDatas::IsVibration(), fromTrue) << value;
  }
}

TEST_F(GameDatasTest, OpenMapOpensEveryStageWithThreeStars) {
  GameDatas::SetMaxMapSource([] { return 40; });
  GameSettings::SetValue(true, false);
  EXPECT_EQ(GameDatas::StageCurrent(), 40);
  EXPECT_EQ(GameDatas::GetStarStage(17), 3);
  // 40 stages with three stars each.
  EXPECT_EQ(GameDatas::stars(), 120);
  GameDatas::StageCurrent(5);  // a saved value still wins
  EXPECT_EQ(GameDatas::StageCurrent(), 5);
}

TEST_F(GameDatasTest, TeamAndEquipmentListsAreCompactJson) {
  GameDatas::SetHeroesTeam(HeroID::megan, {{HeroID::zane, 1}, {HeroID::matrix, 8}});
  // The list lies in the store as readable text under a plain key, with heroes saved by number:
  // zane is 3 and matrix 9. Changing those numbers would change the teams in existing saves.
  EXPECT_EQ(store().FindString("HeroesTeammegan"), "[{\"heroID\":3,\"slot\":1},{\"heroID\":9,\"slot\":8}]");
  EXPECT_EQ(GameDatas::GetHeroesTeam(HeroID::megan),
            (std::vector<HeroTeamStruct>{{HeroID::zane, 1}, {HeroID::matrix, 8}}));

  const char* unreadable[] = {"", "[{\"heroID\":\"zane\",\"slot\":1}]", "{\"heroID\":3}", "[{", "null"};
  for (const char* text : unreadable) {
    store().SetString("HeroesTeamzane", text);
    EXPECT_TRUE(GameDatas::GetHeroesTeam(HeroID::zane).empty()) << text;
    store().SetString("ListEquipmentgun", text);
    EXPECT_TRUE(GameDatas::GetEquipments(EquipmentID::gun).empty()) << text;
  }
  // A missing member keeps its default; a team member naming no hero, or a place outside 1 to 8, is
  // out of range, and the list reads as a new empty one.
  store().SetString("HeroesTeamzane", "[{\"heroID\":4}]");
  EXPECT_TRUE(GameDatas::GetHeroesTeam(HeroID::zane).empty());
  // So is a number beyond int, written as a whole number or with an exponent, and one that is no number.
  for (const char* text : {"[{\"slot\":2}]", "[{\"heroID\":4,\"slot\":9}]", "[{\"heroID\":99,\"slot\":1}]",
                           "[{\"heroID\":4,\"slot\":1.5}]", "[{\"heroID\":4,\"slot\":1e300}]",
                           "[{\"heroID\":1e30,\"slot\":1}]", "[{\"heroID\":-1e30,\"slot\":1}]",
                           "[{\"heroID\":4.0,\"slot\":1}]", "[{\"heroID\":2147483648,\"slot\":1}]",
                           "[{\"heroID\":-2147483649,\"slot\":1}]", "[{\"heroID\":2147483647,\"slot\":1}]",
                           "[{\"heroID\":18446744073709551616,\"slot\":1}]", "[{\"heroID\":1e400,\"slot\":1}]",
                           "[{\"heroID\":NaN,\"slot\":1}]", "[{\"heroID\":4,\"slot\":-2147483648}]"}) {
    // Here 2147483648 is one past the largest 32-bit int, 2147483647 fits but names no hero, and
    // 4.0 is refused although its value is whole.
    store().SetString("HeroesTeamzane", text);
    EXPECT_TRUE(GameDatas::GetHeroesTeam(HeroID::zane).empty()) << text;
  }
  // The same key now reads a full list, so the empty results came from the texts alone.
  store().SetString("HeroesTeamzane", "[{\"slot\":3,\"heroID\":4}]");  // members in any order
  EXPECT_EQ(GameDatas::GetHeroesTeam(HeroID::zane), (std::vector<HeroTeamStruct>{{HeroID::brucy, 3}}));
}

TEST_F(GameDatasTest, EquipmentKeysEmbedTheKindAndThePiece) {
  std::vector<EquipmentKey> changed;
  EventDispatcher::AddEvent(EventID::EquipmentChanged,
                            [&](const std::any& p) { changed.push_back(std::any_cast<EquipmentKey>(p)); });
  GameDatas::SetRankEquipment(EquipmentID::gun, "a1b2", 4);
  // The key joins the kind "gun" and the piece "a1b2" after the prefix, and is encoded before it
  // reaches the store.
  EXPECT_TRUE(store().Has(EncodingData::Encode(std::string_view("RankEquipmentguna1b2"))));
  EXPECT_EQ(GameDatas::GetRankEquipment(EquipmentID::gun, "a1b2"), 4);
  // The same piece name under another kind has its own key, so it still reads the starting rank 1.
  EXPECT_EQ(GameDatas::GetRankEquipment(EquipmentID::rocket, "a1b2"), 1);
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_EQ(changed[0], EquipmentKey(EquipmentID::gun, "a1b2"));
}

TEST_F(GameDatasTest, TheDefaultNameIsTheSignedInUsersName) {
  engine::LocalGamesServiceSettings settings;
  settings.defaultName = "Ann";
  auto service = std::make_shared<engine::LocalGamesService>(settings);
  ServiceManager::UseGamesService(service);
  EXPECT_EQ(GameDatas::playerName(), "");  // nobody signed in: what the user object reports
  service->Activate();
  service->Authenticate();
  // Signing in completes during polling. The bound of five makes a sign-in that never completes
  // fail at the assert below instead of looping forever.
  for (int i = 0; i < 5 && !service->IsAuthenticated(); ++i) service->Poll();
  ASSERT_TRUE(service->IsAuthenticated());
  EXPECT_EQ(GameDatas::playerName(), "Ann");
  // Once saved, a name wins over the signed-in user's.
  GameDatas::playerName("Bo");
  EXPECT_EQ(GameDatas::playerName(), "Bo");
  GameDatas::playerName("");  // an empty saved name is a name too
  EXPECT_EQ(GameDatas::playerName(), "");
}

}  // namespace
