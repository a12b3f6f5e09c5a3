// The public profile (its record, its write and read) and the ban list.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "ArenaFixture.h"
#include "Scripts/Account/AccountAPI.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Profile/Profile.h"

namespace gametest {
namespace {

using ProfileBanList = ArenaFixture;

// Exercises the ban list and the public profile against the fixture's cloud tree, from the stored
// node to the value a caller receives. Answers come through callbacks, so a test keeps each one in
// an optional and runs Until to wait for it, or inspects the optional straight away where the
// answer must come before the call returns. The shared fault record numbers the requests: it can
// make a chosen one fail, and an unchanged count shows that a call sent nothing. The record tests
// need no requests and compare the stored JSON text itself.
TEST_F(ProfileBanList, TheBanListHoldsTheIdsSetToTrue) {
  struct Case {
    const char* what;
    std::optional<nlohmann::json> node;
    std::vector<std::string> banned;
  };
  // Only a JSON true bans. The string "true" and the number 1 are passed over, so the last row
  // yields just c.
  const Case cases[] = {
      {"true and false", nlohmann::json{{"zed", true}, {"amy", false}}, {"zed"}},
      {"missing node", std::nullopt, {}},
      {"values that are not booleans", nlohmann::json{{"a", "true"}, {"b", 1}, {"c", true}}, {"c"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears what the previous row stored. Without this the missing-node row would still find zed
    // from the first row.
    tree->Data().Set(engine::CloudPath::Parse("PlayerBanned").value(), nullptr);
    if (c.node) Put("PlayerBanned", *c.node);
    std::optional<std::vector<std::string>> got;
    AccountAPI::GetListBanned([&](std::vector<std::string> list) { got = std::move(list); });
    ASSERT_TRUE(Until([&] { return got.has_value(); }));
    EXPECT_EQ(*got, c.banned);
  }
  Put("PlayerBanned", {{"zed", true}});
  // The failure is aimed at the very next request. Since zed is stored as banned just before, an
  // empty answer can only come from the failed read.
  faults->failAt = faults->issued + 1;
  std::optional<std::vector<std::string>> offline;
  AccountAPI::GetListBanned([&](std::vector<std::string> list) { offline = std::move(list); });
  ASSERT_TRUE(Until([&] { return offline.has_value(); }));
  EXPECT_TRUE(offline->empty()) << "a failed read bans nobody";
}

TEST_F(ProfileBanList, TheBanFilterDropsTheBannedPlayersEntries) {
  // The second id has no entry in the map, which checks that removing an absent key leaves the
  // other places alone.
  const std::vector<std::string> banned = {"zed", "nobody-listed"};
  std::map<std::string, int> places = {{"amy", 1}, {"zed", 2}, {"bo", 3}};
  AccountAPI::RemoveBanned(places, banned);
  EXPECT_EQ(places, (std::map<std::string, int>{{"amy", 1}, {"bo", 3}}));
  EXPECT_TRUE(AccountAPI::IsBanned(banned, "zed"));
  EXPECT_FALSE(AccountAPI::IsBanned(banned, "amy"));
  EXPECT_FALSE(AccountAPI::IsBanned({}, "zed")) << "an empty list (a failed read) bans nobody";
}

TEST_F(ProfileBanList, IdsShorterThanTwoCharactersAreRefused) {
  struct Case {
    std::string id;
    bool accepted;
  };
  // The limit lies between one and two characters: "a" is refused and "ab" is accepted.
  const Case cases[] = {{"", false}, {"a", false}, {"ab", true}, {me, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("id '" + c.id + "'");
    // Starting from a complete profile and replacing only the id makes the id the one thing that
    // can decide the outcome.
    Profile p = Profile::GetMine();
    p.id = c.id;
    // Taken before the push, so the later comparison covers both the push and the read of a
    // refused id.
    const int before = faults->issued;
    std::optional<bool> pushed;
    Profile::PushProfile(p, [&](bool ok) { pushed = ok; });
    if (!c.accepted) {
      // No frames are run before this check. An optional that is still empty would differ from
      // false, so the callback must have run inside PushProfile.
      EXPECT_EQ(pushed, std::optional<bool>(false)) << "false at once";
    } else {
      ASSERT_TRUE(Until([&] { return pushed.has_value(); }));
      EXPECT_TRUE(*pushed);
    }
    // The outer optional tells that the callback ran, the inner one whether a profile was found.
    std::optional<std::optional<Profile>> got;
    Profile::GetProfile(c.id, [&](std::optional<Profile> read) { got = read; });
    if (!c.accepted) {
      ASSERT_TRUE(got.has_value()) << "at once";
      EXPECT_FALSE(got->has_value());
      EXPECT_EQ(faults->issued, before) << "nothing read or written";
    } else {
      ASSERT_TRUE(Until([&] { return got.has_value(); }));
      ASSERT_TRUE(got->has_value());
      // The read finds the record that the push above has just written under the same id, so the
      // push must have completed first.
      EXPECT_EQ((*got)->id, c.id);
    }
  }
}

TEST_F(ProfileBanList, MyProfileFromTheSave) {
  GameDatas::playerName("Ann");
  GameDatas::playerLevel(3);
  GameDatas::playerExp(200);
  // The last database record is chosen because the checks below look for this hero at the back of
  // the profile's list.
  const HeroID hero = ResourcesData::GetHeroDatabases().back()->heroID;
  GameDatas::UnlockHero(hero);
  GameDatas::SetLevelHero(hero, 7);
  const Profile mine = Profile::GetMine();
  EXPECT_EQ(mine.playerName, "Ann");
  EXPECT_EQ(mine.id, me);
  EXPECT_EQ(mine.level, 3);
  // 200 experience giving 0.25 means that a full bar at level 3 is 800.
  EXPECT_FLOAT_EQ(mine.expRatio, 0.25f);
  EXPECT_EQ(mine.stageUnlocked, GameDatas::StageCurrent());
  ASSERT_FALSE(mine.heroes.empty());
  EXPECT_EQ(mine.heroes.back(), std::make_pair(hero, 7));
  GameDatas::national(CountryCode::VN);
  // A profile is a snapshot: the one taken earlier does not follow the save, so a new one is built
  // after the country changes.
  EXPECT_EQ(Profile::GetMine().national, CountryCode::VN);
  // The stored form: the country as its number, each hero as {"Item1": id, "Item2": level}.
  const auto stored = nlohmann::json::parse(JsonParse::ToJson(Profile::GetMine().ToJson()));
  // The literal pins the stored number of the country. Renumbering the enum would change the
  // meaning of profiles already written.
  EXPECT_EQ(stored["national"], 241);
  EXPECT_EQ(stored["heroes"].back(),
            (nlohmann::json{{"Item1", static_cast<int>(hero)}, {"Item2", 7}}));
  // This direction shows that no locked hero is listed; the loop below shows the reverse for
  // heroes owned from the start.
  for (const auto& [id, level] : mine.heroes) EXPECT_TRUE(ResourcesData::GetHeroDatabase(id)->unlocked());
  // The heroes owned from the start are the player's without a saved unlock.
  for (const auto& record : ResourcesData::GetHeroDatabases()) {
    if (!record->unlockAwake) continue;
    EXPECT_TRUE(std::any_of(mine.heroes.begin(), mine.heroes.end(),
                            [&](const auto& pair) { return pair.first == record->heroID; }))
        << ToString(record->heroID);
  }
}

TEST_F(ProfileBanList, TheProfileRecord) {
  Profile p;
  p.playerName = "Bo";
  p.id = "u1";
  p.level = 4;
  p.expRatio = 0.5f;
  // Plain numbers are cast to the enums so that 12, 1 and 2 can be recognised directly in the
  // expected text.
  p.national = static_cast<CountryCode>(12);
  p.stageUnlocked = 9;
  p.starCollected = 20;
  p.goldCollected = 300;
  p.gemCollected = 7;
  p.heroes = {{static_cast<HeroID>(1), 5}};
  p.drone = {{static_cast<DroneID>(2), 3}};
  const std::string text = JsonParse::ToJson(p.ToJson());
  // The whole text is compared, so field order and number format count too. 0.5 has an exact
  // binary form and prints without rounding digits.
  EXPECT_EQ(text,
            R"({"playerName":"Bo","id":"u1","level":4,"expRatio":0.5,"national":12,"stageUnlocked":9,"starCollected":20,)"
            R"("goldCollected":300,"gemCollected":7,"heroes":[{"Item1":1,"Item2":5}],"drone":[{"Item1":2,"Item2":3}]})");
  // Reading the text and writing it again must reproduce it, which catches a field that is written
  // but not read back.
  EXPECT_EQ(JsonParse::ToJson(Profile::FromJson(nlohmann::json::parse(text)).ToJson()), text);
  // Values of the wrong type fall back to "" and 0 instead of failing the whole read. Of the four
  // hero entries, the first lacks its level, the second has a text id and the third is no object,
  // so only {3, 4} is kept.
  const Profile hostile = Profile::FromJson(nlohmann::json::parse(
      R"({"playerName":7,"level":"x","expRatio":"nan","heroes":[{"Item1":1},{"Item1":"a","Item2":2},5,{"Item1":3,"Item2":4}]})"));
  EXPECT_EQ(hostile.playerName, "");
  EXPECT_EQ(hostile.level, 0);
  ASSERT_EQ(hostile.heroes.size(), 1u);
  EXPECT_EQ(hostile.heroes[0].second, 4);
}

TEST_F(ProfileBanList, PushAndGet) {
  std::optional<bool> pushed;
  Profile::PushProfile(Profile{}, [&](bool ok) { pushed = ok; });
  EXPECT_EQ(pushed, std::optional<bool>(false)) << "no id: nothing written, false at once";
  std::optional<std::optional<Profile>> got;
  Profile::GetProfile("x", [&](std::optional<Profile> p) { got = p; });
  ASSERT_TRUE(got.has_value()) << "at once";
  EXPECT_FALSE(got->has_value());
  // Compared with zero rather than with an earlier count, so nothing before this point may have
  // issued a request, the set-up included.
  EXPECT_EQ(faults->issued, 0);

  GameDatas::playerName("Cy");
  // The optional still holds the false from the refused push. Left in place, it would end the wait
  // below before the new answer came.
  pushed.reset();
  Profile::GetMine().Push([&](bool ok) { pushed = ok; });
  ASSERT_TRUE(Until([&] { return pushed.has_value(); }));
  EXPECT_TRUE(*pushed);
  got.reset();
  Profile::GetProfile(me, [&](std::optional<Profile> p) { got = p; });
  ASSERT_TRUE(Until([&] { return got.has_value(); }));
  ASSERT_TRUE(got->has_value());
  EXPECT_EQ((*got)->playerName, "Cy");
  got.reset();
  // This id is long enough to be looked up, so the empty result comes from a completed read and
  // needs the wait, unlike the refused "x" above.
  Profile::GetProfile("nobody", [&](std::optional<Profile> p) { got = p; });
  ASSERT_TRUE(Until([&] { return got.has_value(); }));
  EXPECT_FALSE(got->has_value()) << "missing";
}

}  // namespace
}  // namespace gametest
