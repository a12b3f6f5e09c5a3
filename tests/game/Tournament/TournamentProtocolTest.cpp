// The Tournament's records and requests on the in-process tree: the better-
// entry rule, the end-of-run upload with its failures, the download with the
// player's own entry and the ban list, the claim of a place, the reset lock on
// the injected clock, and the reset with a failure at each step.
#include <gtest/gtest.h>

#include <limits>

#include "TournamentFixture.h"
#include "Scripts/Datas/ResourcesData.h"

namespace gametest {
namespace {

using Json = nlohmann::json;

// Each helper turns a callback request into a value through Await, which steps frames until the
// callback runs or its frame limit is reached. An empty optional therefore means that no answer
// came at all, so the tests compare with std::optional<bool>(false) and not with a bare false: a
// request that hangs must not pass as one that was refused.
class TournamentProtocol : public TournamentFixture {
 public:
  std::optional<bool> Upload(const PlayerRankStruct& run) {
    return Await<bool>([&](std::function<void(bool)> cb) { TournamentAPI::UploadMineData(run, TournamentType::normal, cb); });
  }
  std::optional<TournamentData> Download() {
    return Await<TournamentData>(
        [](std::function<void(TournamentData)> cb) { TournamentAPI::DownloadData(TournamentType::normal, cb); });
  }
  std::optional<std::int32_t> Claim(const std::string& id) {
    return Await<std::int32_t>(
        [&](std::function<void(std::int32_t)> cb) { TournamentAPI::ResignTop(TournamentType::normal, id, cb); });
  }
  // endedAt identifies the tournament being reset: its UTC ticks become the token kept in the
  // lock.
  std::optional<bool> Lock(const DateTime& endedAt) {
    return Await<bool>([&](std::function<void(bool)> cb) { TournamentAPI::LockReset(TournamentType::normal, endedAt, cb); });
  }
  std::optional<bool> Reset(const DateTime& now, const DateTime& endedAt, const std::vector<PlayerRankStruct>& ranked) {
    return Await<bool>([&](std::function<void(bool)> cb) {
      TournamentAPI::ResetTournament(TournamentType::normal, now, endedAt, ranked, cb);
    });
  }
  // Builds a time from whole ticks, for cases where going through seconds as a double could lose
  // the difference under test.
  static TimeSpan Ticks(std::int64_t ticks) { return TimeSpan::FromTicks(ticks); }
};

// A positive CompareTo means the left entry is the better one. Just the sign is checked, so the
// size of the result may change freely.
TEST_F(TournamentProtocol, TheBetterEntryHasMoreRescuedThenTheLongerTime) {
  constexpr std::int64_t kBig = std::int64_t{1} << 40;  // beyond 32 bits: days of play in ticks
  struct Case {
    const char* what;
    int rescued, otherRescued;
    TimeSpan time, otherTime;
    int sign;
  };
  // The last three cases catch shortcuts in the comparison. kBig + 5 and 5 have the same low 32
  // bits, so a difference cut to 32 bits would call them equal. The largest count minus the
  // smallest is 4294967295, which wraps to -1 in 32 bits and would turn the winner into the loser.
  const Case cases[] = {
      {"more rescued wins over a longer time", 5, 4, TimeSpan::FromSeconds(60), TimeSpan::FromSeconds(600), 1},
      {"fewer rescued loses", 4, 5, TimeSpan::FromSeconds(600), TimeSpan::FromSeconds(60), -1},
      {"as many rescued: the longer time", 5, 5, TimeSpan::FromSeconds(181), TimeSpan::FromSeconds(180), 1},
      {"as many rescued: the shorter time", 5, 5, TimeSpan::FromSeconds(180), TimeSpan::FromSeconds(181), -1},
      {"equal in both", 5, 5, TimeSpan::FromSeconds(180), TimeSpan::FromSeconds(180), 0},
      {"times apart only above 32 bits", 3, 3, Ticks(kBig + 5), Ticks(5), 1},
      {"times apart only in the lowest tick", 3, 3, Ticks(kBig), Ticks(kBig + 1), -1},
      {"the extreme counts", std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min(),
       TimeSpan(), TimeSpan(), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerRankStruct a = Entry("a", c.rescued, 0), b = Entry("b", c.otherRescued, 0);
    a.time = c.time;
    b.time = c.otherTime;
    // Both directions are compared, since a sort needs the two answers to agree: if a beats b, b
    // must lose to a, and a tie must be a tie from either side.
    const int ab = a.CompareTo(b), ba = b.CompareTo(a);
    EXPECT_EQ((ab > 0) - (ab < 0), c.sign);
    EXPECT_EQ((ba > 0) - (ba < 0), -c.sign) << "the rule is antisymmetric";
  }
}

TEST_F(TournamentProtocol, TheRecordsTravelInTheirStoredForms) {
  // The time is 12307 seconds, which is stored as the text "03:25:07". The comparison below is on
  // the whole string, so field names, their order and the numeric form of the enums are all fixed
  // by it.
  PlayerRankStruct e = Entry(me, 12, 3 * 3600 + 25 * 60 + 7);
  e.national = static_cast<CountryCode>(233);
  e.droneUsed = DroneID::craze;
  e.goldEarned = 940;
  EXPECT_EQ(JsonParse::ToJson(e.ToJson()),
            R"({"id":")" + me +
                R"(","playerName":"Player )" + me +
                R"(","national":233,"heroUsed":6,"droneUsed":)" + std::to_string(static_cast<int>(DroneID::craze)) +
                R"(,"countRescued":12,"time":"03:25:07","goldEarned":940})");
  const auto back = PlayerRankStruct::FromJson(Json::parse(JsonParse::ToJson(e.ToJson())));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->CompareTo(e), 0);
  EXPECT_EQ(back->national, e.national);
  EXPECT_EQ(back->droneUsed, e.droneUsed);
  EXPECT_FALSE(PlayerRankStruct::FromJson(Json("not an entry")));
  // A damaged field costs that field alone: the count of 2^40 does not fit 32 bits, the time is no
  // time and the name is a number, yet the entry is still read with defaults in their place. Just
  // a value that is no object, as above, gives no entry.
  const auto hostile = PlayerRankStruct::FromJson(Json{{"countRescued", 1LL << 40}, {"time", "soon"}, {"playerName", 7}});
  ASSERT_TRUE(hostile);
  EXPECT_EQ(hostile->countRescued, 0) << "out of range keeps the default";
  EXPECT_EQ(hostile->time, TimeSpan());
  EXPECT_EQ(hostile->playerName, "");

  TournamentSetup s;
  // The 1234 ticks below the second are there to be lost: the stored form ends at whole seconds,
  // so the end read back is 1234 ticks earlier than the one written.
  s.start = DateTime::FromParts(2026, 12, 28, 6, 0, 0, 1234, DateTimeKind::Utc).value();
  s.end = s.start.AddDays(5);
  s.stage = 9;
  EXPECT_EQ(JsonParse::ToJson(s.ToJson()),
            R"({"start":"2026-12-28T06:00:00Z","end":"2027-01-02T06:00:00Z","stage":9,"heroesUsed":null})");
  const auto read = TournamentSetup::FromJson(Json::parse(JsonParse::ToJson(s.ToJson())));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->end, s.end.AddTicks(-1234)) << "whole seconds";
  // Unlike a player's entry, a set-up is refused as a whole when its start or end is missing or
  // unreadable. There is no default date to fall back on.
  EXPECT_FALSE(TournamentSetup::FromJson(Json{{"start", "2026-12-28T06:00:00Z"}, {"stage", 2}})) << "no end";
  EXPECT_FALSE(TournamentSetup::FromJson(Json{{"start", "x"}, {"end", "2026-12-28T06:00:00Z"}, {"stage", 2}}));
}

TEST_F(TournamentProtocol, TheUploadKeepsTheStoredEntryUnlessTheRunIsStrictlyBetter) {
  struct Case {
    const char* what;
    int rescued;
    double seconds;
    bool replaces;
  };
  const Case cases[] = {
      {"5 rescued in 03:01 replaces 5 in 03:00", 5, 181, true},
      {"5 rescued in 03:00 keeps it", 5, 180, false},
      {"4 rescued in 10:00 keeps it", 4, 600, false},
      {"6 rescued in 00:10 replaces it", 6, 10, true},
  };
  // The stored entry is written anew for each case, because a case that replaces it would change
  // what the next one competes against.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerRankStruct stored = Entry(me, 5, 180);
    // The two names tell the entries apart where the numbers can't: in the second case both have 5
    // rescued in 180 seconds.
    stored.playerName = "Old name";
    PutEntry(stored);
    PlayerRankStruct run = Entry(me, c.rescued, c.seconds);
    run.playerName = "New name";
    // An upload costs one request for the read and one more for the write, so the difference in
    // the counter shows whether a write was attempted, even one that would store equal values.
    const int before = faults->issued;
    EXPECT_EQ(Upload(run), std::optional<bool>(true));
    const auto now = Stored(me);
    ASSERT_TRUE(now);
    EXPECT_EQ(now->playerName, c.replaces ? "New name" : "Old name") << "replaced whole, or kept whole";
    EXPECT_EQ(now->countRescued, c.replaces ? c.rescued : 5);
    EXPECT_EQ(faults->issued - before, c.replaces ? 2 : 1) << "a kept entry costs no write";
  }
  // With nothing stored there is nothing to compare with, so even a run with 0 rescued in one
  // second is kept.
  Drop(std::string(kRoot) + "/playerDatas/" + me);
  EXPECT_EQ(Upload(Entry(me, 0, 1)), std::optional<bool>(true)) << "no entry yet: any run is stored";
  EXPECT_TRUE(Stored(me));
  EXPECT_EQ(Upload(Entry("", 9, 9)), std::optional<bool>(false)) << "no id";
}

TEST_F(TournamentProtocol, AFailedReadOfTheOwnEntryIsNoAbsentEntry) {
  PutEntry(Entry(me, 9, 500));
  // failAt counts requests from the start of the fixture, so the next request is issued + 1. If
  // its failure were taken for an absent entry, the run with 2 rescued would overwrite the best
  // one with 9.
  faults->failAt = faults->issued + 1;  // the read of the stored entry
  const int before = faults->issued;
  EXPECT_EQ(Upload(Entry(me, 2, 30)), std::optional<bool>(false));
  EXPECT_EQ(faults->issued - before, 1) << "nothing is written";
  EXPECT_EQ(Stored(me)->countRescued, 9) << "the best run stays";
  // A stored null is an absent entry: the run is written.
  faults->failAt = 0;
  // Writing null removes the value, so this read succeeds and finds nothing, in contrast to the
  // failed read above.
  Drop(std::string(kRoot) + "/playerDatas/" + me);
  EXPECT_EQ(Upload(Entry(me, 2, 30)), std::optional<bool>(true));
  EXPECT_EQ(Stored(me)->countRescued, 2);
}

TEST_F(TournamentProtocol, OfflineTheUploadAnswersAtOnceAndAStalledWriteTimesOut) {
  // A single frame follows the request, far less than the write time-out, so the answer can't have
  // come from waiting.
  device->SetInternetReachable(false);
  std::optional<bool> answered;
  TournamentAPI::UploadMineData(Entry(me, 3, 60), TournamentType::normal, [&](bool ok) { answered = ok; });
  Frame();
  EXPECT_EQ(answered, std::optional<bool>(false)) << "within the frame";
  EXPECT_FALSE(Busy()) << "the busy indicator is off again";
  device->SetInternetReachable(true);

  // The connection drops after the read: the write waits in the client, and the upload gives up in time.
  answered.reset();
  // The read is request issued + 1 and the write issued + 2. The hook runs just before the write,
  // so the read has already succeeded when the connection goes.
  faults->hookAt = faults->issued + 2;
  faults->before = [this] { cloud->SetOnline(false); };
  TournamentAPI::UploadMineData(Entry(me, 3, 60), TournamentType::normal, [&](bool ok) { answered = ok; });
  // At 0.1 seconds a frame this stops half a second short of the time-out; with 10 seconds it
  // would be 95 frames, or 9.5 seconds. The loop after it allows one second more, which brackets
  // the moment of giving up from both sides.
  for (int i = 0; i < 10 * static_cast<int>(TournamentAPI::writeTimeoutSeconds) - 5; ++i) Frame(0.1);
  EXPECT_FALSE(answered.has_value()) << "still waiting before the time-out";
  EXPECT_TRUE(Busy());
  for (int i = 0; i < 10 && !answered; ++i) Frame(0.1);
  EXPECT_EQ(answered, std::optional<bool>(false));
  EXPECT_FALSE(Busy());
  cloud->SetOnline(true);
}

TEST_F(TournamentProtocol, TheDownloadHoldsTheTopTheOwnEntryAndNoBannedPlayer) {
  PutSetup(1, 24, 8);
  // Entries p100 to p159 have 10 to 69 rescued and equal times, so the top 50 are p110 to p159 and
  // p109 is the first one left out.
  for (int i = 0; i < 60; ++i) PutEntry(Entry("p" + std::to_string(100 + i), 10 + i, 100));
  PutEntry(Entry(me, 1, 100));  // far below the top 50
  Put(std::string(kRoot) + "/playerTops", {{"p150", 1}, {"p151", 2}, {"zed", 3}});
  // p158 is listed with false and must stay: the value decides a ban, not the presence of the key.
  Put("PlayerBanned", {{"p159", true}, {"p151", true}, {"p158", false}});
  const auto data = Download();
  ASSERT_TRUE(data);
  ASSERT_TRUE(data->setup);
  EXPECT_EQ(data->setup->stage, 8);
  // 50 + 1 - 2 = 49. Banned players are taken out after the top 50 is chosen, so p109 does not
  // move up into a freed place.
  EXPECT_EQ(data->playerDatas.size(), 49u) << "the top 50 and the own entry, less the banned p151 and p159";
  EXPECT_FALSE(data->playerDatas.contains("p151"));
  EXPECT_TRUE(data->playerDatas.contains(me));
  EXPECT_FALSE(data->playerDatas.contains("p159"));
  EXPECT_TRUE(data->playerDatas.contains("p158"));
  EXPECT_FALSE(data->playerDatas.contains("p109")) << "below the top 50";
  // The ban also applies to the places, where p151 is dropped. zed has no entry among the players
  // and keeps the place all the same.
  EXPECT_EQ(data->playerTops, (TournamentAPI::Places{{"p150", 1}, {"zed", 3}}));
  EXPECT_TRUE(Get(std::string(kRoot) + "/playerDatas/p159")) << "a banned entry stays in the database";

  // A missing set-up does not fail the download. The answer still comes, with an empty setup for
  // the caller to check.
  Drop(std::string(kRoot) + "/setup");
  const auto bare = Download();
  ASSERT_TRUE(bare);
  EXPECT_FALSE(bare->setup);
}

TEST_F(TournamentProtocol, APlaceIsClaimedOnce) {
  // The other player's place is there to show that a claim removes one key and not the whole list.
  Put(std::string(kRoot) + "/playerTops", {{me, 2}, {"other", 1}});
  EXPECT_EQ(Claim(""), std::optional<std::int32_t>(-1));
  EXPECT_EQ(Claim("nobody"), std::optional<std::int32_t>(-1));
  // The removal fails: no place is given, and it stays to be claimed.
  faults->failAt = faults->issued + 2;
  EXPECT_EQ(Claim(me), std::optional<std::int32_t>(-1));
  EXPECT_TRUE(Get(std::string(kRoot) + "/playerTops/" + me));
  faults->failAt = 0;
  // The place is returned only once its removal has succeeded, so the same place can't be given
  // out twice.
  EXPECT_EQ(Claim(me), std::optional<std::int32_t>(2));
  EXPECT_EQ(Claim(me), std::optional<std::int32_t>(-1)) << "a second claim";
  EXPECT_TRUE(Get(std::string(kRoot) + "/playerTops/other"));
  EXPECT_FALSE(Busy());
}

TEST_F(TournamentProtocol, TheLockRefusesAYoungLockOfTheSameTournament) {
  const DateTime ended = Now().AddMinutes(-40);
  const std::int64_t token = TournamentAPI::UtcTicks(ended);
  // Read once and compared with lockedAt below, which works because the wall clock stands still
  // unless Advance moves it.
  const std::int64_t now = TournamentAPI::UtcTicks(Now());
  struct Case {
    const char* what;
    std::optional<Json> stored;
    bool taken;
  };
  // 600'000'000 ticks are one minute. A lock refuses only if it has the same token and is younger
  // than ten minutes, so 9 minutes holds and 11 does not. A lock left by another tournament, or a
  // value that can't be read as a lock, is overwritten.
  const Case cases[] = {
      {"no lock", std::nullopt, true},
      {"the same token, 9 minutes ago", Json{{"token", token}, {"lockedAt", now - 9 * 600'000'000LL}}, false},
      {"the same token, 11 minutes ago", Json{{"token", token}, {"lockedAt", now - 11 * 600'000'000LL}}, true},
      {"the previous tournament's token, a minute ago", Json{{"token", token - 1}, {"lockedAt", now - 600'000'000LL}}, true},
      {"a value that is no lock", Json("locked"), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Drop(std::string(kRoot) + "/resetToken");
    if (c.stored) Put(std::string(kRoot) + "/resetToken", *c.stored);
    EXPECT_EQ(Lock(ended), std::optional<bool>(c.taken));
    const auto lock = Get(std::string(kRoot) + "/resetToken");
    ASSERT_TRUE(lock);
    // Taking the lock writes the token and a new time, even over an expired lock. A refusal must
    // leave the stored value as it was, or each attempt would prolong the wait.
    if (c.taken) EXPECT_EQ(*lock, (Json{{"token", token}, {"lockedAt", now}}));
    else EXPECT_EQ(*lock, *c.stored);
  }
}

TEST_F(TournamentProtocol, TwoClientsRacingForTheLockOneTakesIt) {
  const DateTime ended = Now().AddMinutes(-31);
  const std::int64_t token = TournamentAPI::UtcTicks(ended);
  // Another device's client on the same tree takes the lock just as this one asks.
  std::shared_ptr<engine::ICloudTree> other(tree->Connect());
  std::optional<bool> theirs;
  faults->hookAt = faults->issued + 1;
  // The hook runs before this client's transaction goes out and completes the other's first. It
  // captures locals by reference, so it must not run after this test has returned.
  faults->before = [&] {
    // The other client uses the same LockValue rule: a value is committed, an empty result aborts
    // and leaves the lock untouched.
    auto task = other->RunTransaction(other->Reference(std::string(kRoot) + "/resetToken"), [&](const std::optional<Json>& v) {
      auto next = TournamentAPI::LockValue(v, token, TournamentAPI::UtcTicks(TimeOnline::UTCValue()));
      return next ? engine::CloudTransactionStep::Commit(*next) : engine::CloudTransactionStep::Abort();
    });
    // Engine frames drive this test's own client, so the second one has to be polled by hand. The
    // limit of 50 keeps a stuck transaction from hanging the test.
    for (int i = 0; i < 50 && !task.IsDone(); ++i) other->Poll();
    theirs = task.Result() && task.Result()->committed;
  };
  EXPECT_EQ(Lock(ended), std::optional<bool>(false)) << "this client's rule ran again on the other's lock";
  EXPECT_EQ(theirs, std::optional<bool>(true));
  // Nine minutes on the other holds it still; at eleven this client takes it over.
  faults->hookAt = 0;
  // The two steps add up to 11 minutes after the other took the lock. The refused attempt at nine
  // minutes did not renew it, or the last one would be refused too.
  Advance(9 * 60);
  EXPECT_EQ(Lock(ended), std::optional<bool>(false));
  Advance(2 * 60);
  EXPECT_EQ(Lock(ended), std::optional<bool>(true));
  EXPECT_GE(clock->reads, 3) << "the rule reads the network time every time it runs";
}

TEST_F(TournamentProtocol, TheResetPlacesClearsAndSetsUpTheNextTournament) {
  PutSetup(5 * 24, -1);
  // The old set-up is copied before the reset overwrites it. Its end comes from the stored form,
  // as it would for a client that downloaded it.
  const TournamentSetup old = *Setup();
  std::vector<PlayerRankStruct> ranked;
  for (int i = 0; i < 55; ++i) {
    // The list is built best first, with 100 down to 46 rescued, and places follow its order:
    // index 0 gets place 1 and index 49 gets place 50.
    ranked.push_back(Entry("p" + std::to_string(i), 100 - i, 10));
    PutEntry(ranked.back());
  }
  Put(std::string(kRoot) + "/playerTops", {{"unclaimed", 4}});
  const DateTime now = Now();
  ASSERT_EQ(Reset(now, old.end, ranked), std::optional<bool>(true));
  const auto tops = Get(std::string(kRoot) + "/playerTops");
  ASSERT_TRUE(tops);
  EXPECT_EQ(tops->size(), 50u) << "the first 50 places replace the unclaimed ones";
  EXPECT_EQ((*tops)["p0"], 1);
  EXPECT_EQ((*tops)["p49"], 50);
  EXPECT_FALSE(tops->contains("p50"));
  EXPECT_FALSE(tops->contains("unclaimed"));
  EXPECT_FALSE(Get(std::string(kRoot) + "/playerDatas")) << "the entries are gone";
  const auto next = Setup();
  ASSERT_TRUE(next);
  // Both dates count from now, so the tournament runs ten minutes less than five days. The exact
  // comparison needs a clock on a whole second, since the stored form drops the rest.
  EXPECT_EQ(next->start, now.AddMinutes(10));
  EXPECT_EQ(next->end, now.AddDays(5));
  // The stage is drawn at random, so only its range can be checked: from 2 to the number of maps.
  EXPECT_GE(next->stage, 2);
  EXPECT_LE(next->stage, static_cast<int>(ResourcesData::GetMapDatabases().size()));
  EXPECT_FALSE(Get(std::string(kRoot) + "/setup/heroesUsed"));
}

TEST_F(TournamentProtocol, AFailedResetStepStopsTheResetUntilTheLockRunsOut) {
  struct Case {
    const char* what;
    int failingStep;  // 1 lock, 2 places, 3 removal of the entries, 4 set-up
    bool placesWritten;
    bool entriesGone;
  };
  const Case cases[] = {
      {"the lock", 1, false, false},
      {"the places", 2, false, false},
      {"the removal of the entries", 3, true, false},
      {"the set-up", 4, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Removes everything left by the case before, its lock and new set-up included, so each case
    // starts from an ended tournament that no one has reset.
    Drop("Tournament");
    PutSetup(5 * 24, -1);
    const TournamentSetup old = *Setup();
    const std::vector<PlayerRankStruct> ranked = {Entry("a", 3, 10), Entry("b", 2, 10)};
    for (const auto& e : ranked) PutEntry(e);
    // The step number is also the request number, which holds while the reset issues one request
    // per step in this order. A request added in between would shift the failures to other steps.
    faults->failAt = faults->issued + c.failingStep;
    EXPECT_EQ(Reset(Now(), old.end, ranked), std::optional<bool>(false));
    // The order shows in what is left behind: places are written before the entries go, and the
    // set-up comes last. A reset that stops halfway thus leaves the old end in place, and the
    // tournament can be reset again.
    EXPECT_EQ(Get(std::string(kRoot) + "/playerTops").has_value(), c.placesWritten);
    EXPECT_EQ(!Get(std::string(kRoot) + "/playerDatas").has_value(), c.entriesGone);
    EXPECT_EQ(Setup()->end, old.end) << "no new set-up over entries that would compete again";
    faults->failAt = 0;
    // The checks below need a held lock, and here taking the lock was the step that failed.
    if (c.failingStep == 1) continue;
    // The lock holds: an immediate retry does nothing; past ten minutes it resets.
    EXPECT_EQ(Reset(Now(), old.end, ranked), std::optional<bool>(false));
    // 601 seconds, one past the ten minutes for which the lock refuses.
    Advance(10 * 60 + 1);
    EXPECT_EQ(Reset(Now(), old.end, ranked), std::optional<bool>(true));
    EXPECT_FALSE(Get(std::string(kRoot) + "/playerDatas"));
    EXPECT_NE(Setup()->end, old.end);
  }
}

TEST_F(TournamentProtocol, TheNextSetupNeverDrawsTheFirstStage) {
  const DateTime now = Now();
  bool sawLast = false;
  // Stages 2 to 12 are eleven values. If they are drawn evenly, the chance that 400 draws all miss
  // 12 is far below one in a billion, so sawLast does not make the test unreliable.
  for (int i = 0; i < 400; ++i) {
    const TournamentSetup s = TournamentAPI::NextSetup(now, 12);
    ASSERT_GE(s.stage, 2);
    ASSERT_LE(s.stage, 12);
    sawLast |= s.stage == 12;
  }
  EXPECT_TRUE(sawLast) << "the last stage is drawn too";
  EXPECT_EQ(TournamentAPI::NextSetup(now, 1).stage, 2) << "fewer maps than two still names a playable number";
}

}  // namespace
}  // namespace gametest
