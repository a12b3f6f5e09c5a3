// The Arena's records as they are stored: the run's time, the double-encoded
// room dates, entries, results and rooms, including forms other clients write.
#include <gtest/gtest.h>

#include "Scripts/Arena/Arena.h"
#include "Scripts/Arena/ArenaSetup.h"

namespace {

using Room = Arena::RankData::Room;
using Entry = Room::PlayerData;
using nlohmann::json;

// One tick is 100 nanoseconds, so a second is 10,000,000 ticks and seven fraction digits express a
// TimeSpan exactly. The expected values below are built from this in integers, with no rounding.
constexpr std::int64_t kSecond = TimeSpan::TicksPerSecond;

TEST(ArenaRecords, TheRunsTimeAsText) {
  struct Case {
    std::int64_t ticks;
    const char* text;
  };
  // The days part appears only when it is not zero, and hours wrap at 24, so 26 hours reads
  // "1.02:00:00". The fraction is left out when zero and otherwise has all seven digits: half a
  // second is ".5000000" and a single tick ".0000001". A negative span puts its sign in front of
  // the whole text.
  const Case cases[] = {
      {0, "00:00:00"},
      {(23 * 60 + 5) * kSecond, "00:23:05"},
      {TimeSpan::TicksPerDay + ((2 * 60 + 3) * 60 + 4) * kSecond + kSecond / 2, "1.02:03:04.5000000"},
      {26 * TimeSpan::TicksPerHour, "1.02:00:00"},
      {1, "00:00:00.0000001"},
      {-TimeSpan::TicksPerHour, "-01:00:00"},
      {(99 * 24 + 23) * TimeSpan::TicksPerHour + 59 * 60 * kSecond + 59 * kSecond, "99.23:59:59"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TimeSpan(c.ticks).ToConstantText(), c.text);
    const auto back = TimeSpan::FromConstantText(c.text);
    // An assertion that stops the test, because the next line dereferences the optional.
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->Ticks(), c.ticks);
  }
}

TEST(ArenaRecords, TimeTextsOfOtherWritersAndRefusals) {
  struct Case {
    const char* text;
    // Empty means the text must be refused, which differs from a text that reads as zero ticks.
    std::optional<std::int64_t> ticks;
  };
  // Reading is looser than writing only in the fraction: one to seven digits are accepted and
  // count from the left, so ".5" is 5,000,000 ticks. Fields don't carry over, so 24 hours, 60
  // minutes or 60 seconds are refused. 12345678 days would need about 1.07e19 ticks, more than a
  // signed 64-bit count can hold (about 9.22e18).
  const Case cases[] = {
      {"00:23:05.5", 23 * 60 * kSecond + 5 * kSecond + kSecond / 2},
      {"00:00:01.1234567", kSecond + 1234567},
      {"3.00:00:00", 3 * TimeSpan::TicksPerDay},
      {"", std::nullopt},
      {"1:2", std::nullopt},
      {"24:00:00", std::nullopt},
      {"00:60:00", std::nullopt},
      {"00:00:60", std::nullopt},
      {"00:00:00.12345678", std::nullopt},
      {"00:00:00.", std::nullopt},
      {"00:00:00Z", std::nullopt},
      {"12345678.00:00:00", std::nullopt},
      {"ab:cd:ef", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto read = TimeSpan::FromConstantText(c.text);
    // Both must agree on having a value before the comparison below, which dereferences c.ticks
    // after checking only the read side.
    ASSERT_EQ(read.has_value(), c.ticks.has_value());
    if (read) {
      EXPECT_EQ(read->Ticks(), *c.ticks);
    }
  }
}

TEST(ArenaRecords, RoomDatesAreTheJsonTextOfAUtcDate) {
  const DateTime at = *DateTime::FromParts(2026, 12, 28, 5, 40, 0, 0, DateTimeKind::Utc);
  // The quotation marks belong to the stored value: the date is encoded as a JSON string, and that
  // text is then stored as a string itself.
  EXPECT_EQ(Room::Info::DateText(at), "\"2026-12-28T05:40:00Z\"");
  EXPECT_EQ(Room::Info::DateText(at.AddTicks(1234567)), "\"2026-12-28T05:40:00.1234567Z\"");
  struct Case {
    const char* what;
    std::string stored;
    std::int64_t ticks;  // 0: the zero date
  };
  // Every readable form ends as the same kind of UTC instant: 12:40 at +07:00 less seven hours is
  // 05:40. A date without its inner quotes isn't valid JSON, while null and 12 are valid but not
  // strings, so all of them give the zero date instead of an error.
  const Case cases[] = {
      {"ours", "\"2026-12-28T05:40:00Z\"", at.Ticks()},
      {"seven fraction digits", "\"2026-12-28T05:40:00.1234567Z\"", at.Ticks() + 1234567},
      {"no zone: taken as UTC", "\"2026-12-28T05:40:00\"", at.Ticks()},
      {"an offset: its UTC instant", "\"2026-12-28T12:40:00+07:00\"", at.Ticks()},
      {"absent", "", 0},
      {"not encoded twice", "2026-12-28T05:40:00Z", 0},
      {"null", "null", 0},
      {"a number", "12", 0},
      {"not a date", "\"yesterday\"", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Room::Info info;
    info.timeStartedJson = c.stored;
    EXPECT_EQ(info.timeStarted().Ticks(), c.ticks);
    // Ties the two ways of asking together, since zero ticks stands for "no date" and must not
    // come from a readable one.
    EXPECT_EQ(info.timeStarted().IsZero(), c.ticks == 0) << "zero means not started";
  }
}

TEST(ArenaRecords, EntriesResultsAndPlayersWrittenInDeclarationOrder) {
  Entry e;
  e.id = "u1";
  e.playerName = "Ann";
  e.playerLevel = 12;
  // Enums are stored as their numbers. The numeric members here all have different values, so two
  // members swapped in the writer or the reader would show in the text.
  e.countryCode = static_cast<CountryCode>(42);
  e.heroSelected = static_cast<HeroID>(3);
  e.droneSelected = static_cast<DroneID>(2);
  e.time = TimeSpan((23 * 60 + 5) * kSecond);
  e.countKilled = 321;
  e.goldEarned = 77;
  // Compared as text and not as parsed JSON, because object comparison would not notice a change
  // in the order of members.
  EXPECT_EQ(JsonParse::ToJson(e.ToJson()),
            R"({"id":"u1","playerName":"Ann","playerLevel":12,"countryCode":42,"heroSelected":3,"droneSelected":2,)"
            R"("time":"00:23:05","countKilled":321,"goldEarned":77})");
  EXPECT_EQ(JsonParse::ToJson(Room::ResultData{"u1", 4, 2, -1}.ToJson()), R"({"id":"u1","rank":4,"top":2,"rankPlus":-1})");
  EXPECT_EQ(JsonParse::ToJson(Arena::PlayerData{"u1", 3, 9}.ToJson()), R"({"id":"u1","rank":3,"room":9})");
  const Entry back = Entry::FromJson(json::parse(JsonParse::ToJson(e.ToJson())));
  EXPECT_EQ(JsonParse::ToJson(back.ToJson()), JsonParse::ToJson(e.ToJson()));
}

TEST(ArenaRecords, StoredFormsOfOtherClientsAndHostileMembers) {
  struct Case {
    const char* what;
    const char* stored;
    const char* expected;  // the entry as we would write it
  };
  // A bad member falls back to its default without failing the read and is not converted: the
  // number 5 does not become the id "5", 1.5 is not cut to 1, and 99999999999, too large for a
  // 32-bit int, gives 0 kills.
  const Case cases[] = {
      {"a peer's entry with days and a fraction",
       R"({"id":"p","playerName":"Bo","playerLevel":3,"countryCode":7,"heroSelected":1,"droneSelected":0,)"
       R"("time":"1.02:03:04.5000000","countKilled":9,"goldEarned":1})",
       R"({"id":"p","playerName":"Bo","playerLevel":3,"countryCode":7,"heroSelected":1,"droneSelected":0,)"
       R"("time":"1.02:03:04.5000000","countKilled":9,"goldEarned":1})"},
      {"members missing keep their defaults", R"({"id":"p"})",
       R"({"id":"p","playerName":"","playerLevel":0,"countryCode":0,"heroSelected":0,"droneSelected":0,)"
       R"("time":"00:00:00","countKilled":0,"goldEarned":0})"},
      {"members of the wrong type or out of range",
       R"({"id":5,"playerName":["x"],"playerLevel":"high","countKilled":99999999999,"time":"forever","goldEarned":1.5})",
       R"({"id":"","playerName":"","playerLevel":0,"countryCode":0,"heroSelected":0,"droneSelected":0,)"
       R"("time":"00:00:00","countKilled":0,"goldEarned":0})"},
      {"markup in a name stays text", R"({"id":"p","playerName":"<color=red>x</color>"})",
       R"({"id":"p","playerName":"<color=red>x</color>","playerLevel":0,"countryCode":0,"heroSelected":0,)"
       R"("droneSelected":0,"time":"00:00:00","countKilled":0,"goldEarned":0})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(JsonParse::ToJson(Entry::FromJson(json::parse(c.stored)).ToJson()), c.expected);
  }
  // Something that isn't an object still yields a record, with room -1.
  EXPECT_EQ(Arena::PlayerData::FromJson(json("not an object")).room, -1);
  const auto info = Arena::RankData::Info::FromJson(json::object());
  EXPECT_EQ(info.duration, 24);
  EXPECT_EQ(info.lastRoom, 0);
  EXPECT_EQ(Arena::RankData::Info::FromJson(json{{"lastRoom", 7}, {"duration", 48}}).duration, 48);
}

TEST(ArenaRecords, RoomsReadAsStored) {
  // Builds n entries under distinct keys p0, p1 and so on, as repeated keys would collapse and
  // make the count too small.
  const auto entries = [](int n) {
    json map = json::object();
    for (int i = 0; i < n; ++i) map["p" + std::to_string(i)] = {{"id", "p" + std::to_string(i)}};
    return map;
  };
  struct Case {
    const char* what;
    json stored;
    bool active;
    bool avaiable;
    std::size_t entries;
  };
  // A room is avaiable while it is active and holds fewer than 50 entries, hence the pair of 49
  // and 50. A missing activate counts as true. In the skipped case "a" holds a number, so only "b"
  // is counted.
  const Case cases[] = {
      {"without activate: active", {{"info", {{"map", 5}}}, {"playerDatas", entries(3)}}, true, true, 3},
      {"activate false: not avaiable whatever its count", {{"activate", false}, {"playerDatas", entries(3)}}, false, false, 3},
      {"49 entries", {{"playerDatas", entries(49)}}, true, true, 49},
      {"50 entries", {{"playerDatas", entries(50)}}, true, false, 50},
      {"entries that are not records are skipped", {{"playerDatas", {{"a", 1}, {"b", {{"id", "b"}}}}}}, true, true, 1},
      {"nothing but an info", {{"info", {{"map", 5}, {"timeCreatedJson", "\"2026-01-01T00:00:00Z\""}}}}, true, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Room room = Room::FromJson(c.stored);
    EXPECT_EQ(room.activate, c.active);
    EXPECT_EQ(room.avaiable(), c.avaiable);
    EXPECT_EQ(room.playerDatas.size(), c.entries);
  }
  const Room keyed = Room::FromJson(json{{"resultDatas", {{"k", {{"rank", 2}, {"top", 1}}}}}, {"playerDatas", {{"q", json::object()}}}});
  EXPECT_EQ(keyed.resultDatas.at("k").id, "k") << "a record without its id takes its key";
  EXPECT_EQ(keyed.playerDatas.at("q").id, "q");
}

TEST(ArenaRecords, EntryOrderByTimeThenKills) {
  struct Case {
    const char* what;
    double aSeconds;
    int aKills;
    double bSeconds;
    int bKills;
    int expected;
  };
  // Time decides first and kills only break a tie: 61 seconds with 1 kill beats 60 seconds with
  // 500.
  const Case cases[] = {
      {"equal in both", 60, 5, 60, 5, 0},
      {"same time, one more kill", 60, 6, 60, 5, 1},
      {"longer time, fewer kills is better", 61, 1, 60, 500, 1},
      {"shorter time", 59.5, 900, 60, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Entry a, b;
    a.time = TimeSpan::FromSeconds(c.aSeconds);
    a.countKilled = c.aKills;
    b.time = TimeSpan::FromSeconds(c.bSeconds);
    b.countKilled = c.bKills;
    EXPECT_EQ(a.CompareTo(b), c.expected);
    // Swapping the sides must flip the sign, as a sort needs a consistent order.
    EXPECT_EQ(b.CompareTo(a), -c.expected);
  }
  Room room;
  // Only the first element names std::tuple; its type is deduced for the list and the braced ones
  // convert to it.
  for (auto [id, seconds, kills] : {std::tuple{"slow", 10.0, 50}, {"fast", 90.0, 1}, {"mid", 50.0, 2}, {"mid2", 50.0, 3}}) {
    Entry e;
    e.id = id;
    e.time = TimeSpan::FromSeconds(seconds);
    e.countKilled = kills;
    room.playerDatas[id] = e;
  }
  std::vector<std::string> order;
  for (const Entry& e : room.SortedEntries()) order.push_back(e.id);
  // Best first: 90 seconds leads, and the two at 50 seconds are split by kills, 3 before 2.
  EXPECT_EQ(order, (std::vector<std::string>{"fast", "mid2", "mid", "slow"}));
}

TEST(ArenaRecords, TheRankChangeOfEachPlace) {
  struct Case {
    int count;
    int rank;
    int place;
    int expected;
  };
  // With 20 entries or fewer nobody moves. From 21 on, places 1 to 10 gain a rank, and places from
  // 41 lose one. So among 45 at rank 5, place 10 gives 1, places 11 and 40 give 0, and 41 gives
  // -1. The ends are closed: rank 10 cannot rise and rank 1 cannot drop.
  const Case cases[] = {
      {20, 5, 1, 0},   {20, 5, 20, 0},  {21, 5, 1, 1},   {21, 5, 10, 1},  {21, 5, 11, 0},  {21, 5, 21, 0},
      {45, 5, 10, 1},  {45, 5, 11, 0},  {45, 5, 40, 0},  {45, 5, 41, -1}, {45, 5, 45, -1}, {45, 10, 1, 0},
      {45, 10, 10, 0}, {45, 10, 41, -1}, {45, 1, 1, 1},  {45, 1, 41, 0},  {50, 9, 50, -1}, {30, 10, 1, 0},
      {30, 1, 5, 1},   {55, 2, 55, -1}, {1, 5, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << " entries at rank " << c.rank << ", place " << c.place);
    // The call takes place, count, rank, while the table lists count, rank, place.
    EXPECT_EQ(ArenaSetup::RankPlus(c.place, c.count, c.rank), c.expected);
  }
}

TEST(ArenaRecords, Paths) {
  EXPECT_EQ(Arena::SwitchPath(), "ArenaVer3/activate");
  EXPECT_EQ(Arena::PlayerPath("u7"), "ArenaVer3/playerDatas/u7");
  EXPECT_EQ(Arena::RankInfoPath(3), "ArenaVer3/rankDatas/Rank3/info");
  // This path ends in a slash, unlike the others, and the exact text is pinned.
  EXPECT_EQ(Arena::LastRoomPath(3), "ArenaVer3/rankDatas/Rank3/info/lastRoom/");
  EXPECT_EQ(Arena::RoomPath(10, 12), "ArenaVer3/rankDatas/Rank10/rooms/Room12");
}

}  // namespace
