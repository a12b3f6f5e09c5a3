// The Arena's request chains on the in-process tree: joining, creating rooms,
// posting, the start check, the current room, settling and collecting, with a
// failure injected at each step.
#include <gtest/gtest.h>

#include "ArenaFixture.h"
#include "Scripts/Arena/ArenaSetup.h"
#include "GamePlay/Managers/GamePlay_Controller.h"
#include "GamePlay/Managers/GamePlay_Data.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/GameSetup.h"

namespace gametest {
namespace {

using Room = Arena::RankData::Room;

// A test seeds the tree, runs a chain and reads the tree back. Failures are injected by request
// number, so the step tests depend on the exact order of a chain's requests: one more read in a
// chain shifts the numbers after it.
class ArenaChains : public ArenaFixture {
 public:
  // The player's stored entry in a room, if any.
  std::optional<ArenaAPI::Entry> StoredEntry(int rank, int room, const std::string& id) const {
    auto v = Get(Arena::RoomPath(rank, room) + "/playerDatas/" + id);
    if (!v) return std::nullopt;
    return ArenaAPI::Entry::FromJson(*v);
  }
  // Times and kills rise with the index, so Others(3) gives o0 to o2 with 100 to 102 seconds and
  // the last one made leads.
  std::vector<ArenaAPI::Entry> Others(int n, const std::string& prefix = "o") {
    std::vector<ArenaAPI::Entry> out;
    for (int i = 0; i < n; ++i) out.push_back(Run(prefix + std::to_string(i), 100 + i, i));
    return out;
  }
  std::optional<bool> Post(double seconds, int kills) {
    // The id passed in does not matter, because the post is stored under the signed-in player. An
    // empty optional means that no answer came, which the tests keep apart from an answer of
    // false.
    return Await([&](ArenaAPI::BoolCallback cb) { ArenaAPI::PostData(Run("ignored", seconds, kills), cb); });
  }
};

TEST_F(ArenaChains, NotSignedInAnswersAtOnce) {
  device->SetInternetReachable(false);
  std::optional<bool> posted;
  // PostData is called directly and not through Post, because waiting would hide an answer that
  // comes later than the call itself.
  ArenaAPI::PostData(Run("x", 1, 1), [&](bool ok) { posted = ok; });
  EXPECT_EQ(posted, std::optional<bool>(false)) << "before returning";
  std::optional<ArenaAPI::RoomCurrent> current;
  ArenaAPI::GetRoomCurrent([&](ArenaAPI::RoomCurrent c) { current = c; });
  ASSERT_TRUE(current.has_value());
  EXPECT_EQ(current->rank, 1);
  // Offline the answer consists of defaults: rank 1, room -1 for none, 24 hours and no room data.
  // No request may be issued to get them.
  EXPECT_EQ(current->room, -1);
  EXPECT_EQ(current->duration, 24);
  EXPECT_FALSE(current->data.has_value());
  EXPECT_EQ(faults->issued, 0);
}

TEST_F(ArenaChains, JoiningPicksTheNewestRoomOrCreatesTheNext) {
  struct Case {
    const char* what;
    // Each seed receives the fixture and runs inside the loop, after the reset, so that it is not
    // wiped with the previous case's rooms.
    std::function<void(ArenaChains&)> seed;
    int joined;
    int counterAfter;
  };
  // The counter names the newest room of the rank. If that room is missing it is created under the
  // same number; if it is full with 50 entries, inactive or 24 hours old, the next number is
  // created and the counter follows.
  const Case cases[] = {
      {"no record, no room: room 0 at rank 1", [](ArenaChains&) {}, 0, 0},
      {"counter 7, room 7 missing: creates 7", [](ArenaChains& t) { t.Put(Arena::LastRoomPath(1), 7); }, 7, 7},
      {"counter 7, room 7 open", [](ArenaChains& t) {
         t.Put(Arena::LastRoomPath(1), 7);
         t.PutRoom(1, 7, 2, t.Others(3));
       }, 7, 7},
      {"counter 7, room 7 full: creates 8", [](ArenaChains& t) {
         t.Put(Arena::LastRoomPath(1), 7);
         t.PutRoom(1, 7, 2, t.Others(50));
       }, 8, 8},
      {"counter 7, room 7 inactive: creates 8", [](ArenaChains& t) {
         t.Put(Arena::LastRoomPath(1), 7);
         t.PutRoom(1, 7, 2, t.Others(3));
         t.Put(Arena::RoomPath(1, 7) + "/activate", false);
       }, 8, 8},
      {"created 23 h 59 min ago: still takes members", [](ArenaChains& t) {
         t.Put(Arena::LastRoomPath(1), 7);
         t.PutRoom(1, 7, 23.0 + 59.0 / 60.0, t.Others(3));
       }, 7, 7},
      {"created 24 h ago: closed to new members", [](ArenaChains& t) {
         t.Put(Arena::LastRoomPath(1), 7);
         t.PutRoom(1, 7, 24, t.Others(3));
       }, 8, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tree->Data().Set(engine::CloudPath::Parse("ArenaVer3/rankDatas/Rank1").value(), nullptr);
    // The reset above removes the whole rank, its info included, and a join fails without that
    // info.
    Put(Arena::RankInfoPath(1), {{"duration", 24}});
    tree->Data().Set(engine::CloudPath::Parse(Arena::PlayerPath(me)).value(), nullptr);
    c.seed(*this);
    // The chosen stage has to be set before the post, because a room created by the post stores it
    // as its map.
    GameSetup::stageSelected = 9;
    EXPECT_EQ(Post(0, 0), std::optional<bool>(true));
    const auto record = Record(me);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->rank, 1);
    EXPECT_EQ(record->room, c.joined);
    // The counter may be absent for room 0, which is why a missing value is read as 0.
    EXPECT_EQ(Get(Arena::LastRoomPath(1)).value_or(nlohmann::json(0)), c.counterAfter);
    EXPECT_TRUE(StoredEntry(1, c.joined, me).has_value());
    const Room room = Room::FromJson(Get(Arena::RoomPath(1, c.joined)).value());
    EXPECT_FALSE(room.info.timeCreated().IsZero());
  }
  // The stage of a room this client created is the one it chose.
  EXPECT_EQ(Get(Arena::RoomPath(1, 8) + "/info/map"), nlohmann::json(9));
}

TEST_F(ArenaChains, TheBetterEntryStays) {
  PutRecord(me, 2, 3);
  // The player starts with a run of 600 seconds and 40 kills, which the cases below try to
  // replace.
  PutRoom(2, 3, 1, {Run(me, 600, 40)});
  struct Case {
    const char* what;
    double seconds;
    int kills;
    double storedSeconds;
    int storedKills;
  };
  // The cases build on each other and cannot be reordered: the stored run goes from 600/40 to
  // 600/41 and then to 700/1. Time decides first and kills only break a tie, so 650 seconds with
  // 900 kills lose to 700 seconds with 1.
  const Case cases[] = {
      {"a joining entry never replaces a run", 0, 0, 600, 40},
      {"equal in time and kills: the stored one stays", 600, 40, 600, 40},
      {"same time, one more kill replaces it", 600, 41, 600, 41},
      {"a longer run with fewer kills replaces it", 700, 1, 700, 1},
      {"a shorter run with more kills does not", 650, 900, 700, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Post(c.seconds, c.kills), std::optional<bool>(true));
    const auto stored = StoredEntry(2, 3, me);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->time, TimeSpan::FromSeconds(c.storedSeconds));
    EXPECT_EQ(stored->countKilled, c.storedKills);
    EXPECT_EQ(stored->id, me) << "the post names the signed-in player";
  }
}

// A failure at any step ends the chain with false, and never costs the member's best run.
TEST_F(ArenaChains, AFailedStepFailsThePostAndKeepsTheBestRun) {
  // record, room, entry, then the start check's read
  for (int step = 1; step <= 4; ++step) {
    SCOPED_TRACE(testing::Message() << "request " << step << " fails");
    PutRecord(me, 2, 3);
    PutRoom(2, 3, 1, {Run(me, 600, 40)});
    // The request count goes back to zero because failAt is counted from it; the seeding above
    // comes first.
    faults->issued = 0;
    faults->failAt = step;
    const auto answer = Post(0, 0);
    // A failure of requests 1 to 3 fails the post. Request 4 is the start check, which follows the
    // entry, so its failure still answers true.
    EXPECT_EQ(answer, std::optional<bool>(step > 3));
    const auto stored = StoredEntry(2, 3, me);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->time, TimeSpan::FromSeconds(600));
  }
}

TEST_F(ArenaChains, AFailedStepOfAJoinFailsIt) {
  // record, rank info, room, counter, room info, record write, entry
  for (int step = 1; step <= 7; ++step) {
    SCOPED_TRACE(testing::Message() << "request " << step << " fails");
    // Rooms and record are removed for each step, so that the chain is a full join with its seven
    // requests again.
    tree->Data().Set(engine::CloudPath::Parse("ArenaVer3/rankDatas/Rank1/rooms").value(), nullptr);
    tree->Data().Set(engine::CloudPath::Parse(Arena::PlayerPath(me)).value(), nullptr);
    faults->issued = 0;
    faults->failAt = step;
    EXPECT_EQ(Post(0, 0), std::optional<bool>(false));
    // Zero matches no request and so turns the injection off for the second try.
    faults->failAt = 0;
    EXPECT_EQ(Post(0, 0), std::optional<bool>(true)) << "the next post completes the join";
    // The room number is read from the record, because the failed try may or may not have created
    // a room before it stopped.
    EXPECT_TRUE(StoredEntry(1, Record(me)->room, me).has_value());
  }
}

TEST_F(ArenaChains, ARecordNamingARoomThatCannotTakeThePostJoinsAnew) {
  struct Case {
    const char* what;
    std::function<void(ArenaChains&)> seed;
    bool posted;
    int roomAfter;
  };
  // The results decide. A room with entries but no results is still being settled, and one with
  // the player's own result has something to collect; both refuse the post and keep the record,
  // since joining anew would lose the result. A room that is gone, emptied or settled without the
  // player lets the post join another one.
  const Case cases[] = {
      {"the room was removed", [](ArenaChains&) {}, true, 0},
      {"the room was settled without the player",
       [](ArenaChains& t) {
         t.PutRoom(4, 5, 30, t.Others(3), 28);
         t.Put(Arena::RoomPath(4, 5) + "/activate", false);
         t.Put(Arena::RoomPath(4, 5) + "/resultDatas/o1", {{"id", "o1"}, {"rank", 4}, {"top", 1}, {"rankPlus", 0}});
       },
       true, 0},
      {"the room is being settled: entries, no results yet",
       [](ArenaChains& t) {
         t.PutRoom(4, 5, 30, t.Others(3), 28);
         t.Put(Arena::RoomPath(4, 5) + "/activate", false);
       },
       false, 5},
      {"the room was settled and emptied without the player",
       [](ArenaChains& t) {
         t.PutRoom(4, 5, 30, {}, 28);
         t.Put(Arena::RoomPath(4, 5) + "/activate", false);
       },
       true, 0},
      {"the room was settled with a result waiting",
       [](ArenaChains& t) {
         t.PutRoom(4, 5, 30, t.Others(3), 28);
         t.Put(Arena::RoomPath(4, 5) + "/activate", false);
         t.Put(Arena::RoomPath(4, 5) + "/resultDatas/" + t.me, {{"id", t.me}, {"rank", 4}, {"top", 1}, {"rankPlus", 0}});
       },
       false, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tree->Data().Set(engine::CloudPath::Parse("ArenaVer3/rankDatas/Rank4/rooms").value(), nullptr);
    // In each case the record names room 5 at rank 4; the seed decides what, if anything, is found
    // there.
    PutRecord(me, 4, 5);
    c.seed(*this);
    EXPECT_EQ(Post(120, 3), std::optional<bool>(c.posted));
    EXPECT_EQ(Record(me)->rank, 4) << "at the same rank";
    EXPECT_EQ(Record(me)->room, c.roomAfter);
    if (c.posted) {
      // The run itself has to arrive in the new room, not just a joining entry without kills.
      EXPECT_EQ(StoredEntry(4, c.roomAfter, me)->countKilled, 3);
    }
  }
}

TEST_F(ArenaChains, TheTwentiethEntryStartsTheRoom) {
  PutRecord(me, 1, 2);
  // Eighteen others and the player's own post make 19, one short of the start.
  PutRoom(1, 2, 1, Others(18));
  EXPECT_EQ(Post(5, 1), std::optional<bool>(true));
  EXPECT_FALSE(Get(Arena::RoomPath(1, 2) + "/info/timeStartedJson").has_value()) << "19 entries";
  // This entry is written straight into the tree, so the room now has 20 entries but no start time
  // until a post runs the start check.
  PutEntry(1, 2, Run("late", 1, 1));
  wallClock_->AdvanceSeconds(60);
  EXPECT_EQ(Post(6, 1), std::optional<bool>(true));
  const auto started = Get(Arena::RoomPath(1, 2) + "/info/timeStartedJson");
  ASSERT_TRUE(started.has_value()) << "20 entries";
  EXPECT_EQ(*started, Room::Info::DateText(DateTime::UtcNow()));
  PutEntry(1, 2, Run("newcomer", 1, 1));  // the 21st
  // The clock moves on so that a start time written a second time would differ from the first.
  wallClock_->AdvanceSeconds(60);
  EXPECT_EQ(Post(7, 1), std::optional<bool>(true));
  EXPECT_EQ(Get(Arena::RoomPath(1, 2) + "/info/timeStartedJson"), started) << "the first start time stays";
}

TEST_F(ArenaChains, AMemberPostsPastTheEndUntilTheRoomIsSettled) {
  PutRecord(me, 3, 1);
  // The room started 30 hours ago, so its 24 hours are over and its settlement is due, but nobody
  // has settled it. Until then a member's post is accepted.
  PutRoom(3, 1, 40, Others(25), 30);
  EXPECT_EQ(Post(999, 9), std::optional<bool>(true));
  EXPECT_EQ(StoredEntry(3, 1, me)->countKilled, 9);
}

TEST_F(ArenaChains, TheCurrentRoom) {
  std::optional<ArenaAPI::RoomCurrent> current;
  auto query = [&] {
    // The old answer is dropped first, since otherwise the wait would end at once with the result
    // of the query before.
    current.reset();
    ArenaAPI::GetRoomCurrent([&](ArenaAPI::RoomCurrent c) { current = c; });
    Until([&] { return current.has_value(); });
    ASSERT_TRUE(current.has_value());
  };
  query();
  EXPECT_EQ(current->room, -1) << "no record";
  // Without a record the signed-in player still gets room data, created at the present time, while
  // the offline answer has none.
  ASSERT_TRUE(current->data.has_value());
  EXPECT_EQ(current->data->info.timeCreated(), DateTime::UtcNow());
  PutRecord(me, 6, 4);
  // A duration of 12 differs from the default of 24, so the check shows that the value was read
  // from the rank's info.
  Put(Arena::RankInfoPath(6), {{"duration", 12}});
  PutRoom(6, 4, 1, Others(2));
  query();
  EXPECT_EQ(current->rank, 6);
  EXPECT_EQ(current->room, 4);
  EXPECT_EQ(current->duration, 12);
  ASSERT_TRUE(current->data.has_value());
  EXPECT_EQ(current->data->playerDatas.size(), 2u);
  // Without the rank's info the answer falls back to rank 1 and no data, although record and room
  // still exist.
  tree->Data().Set(engine::CloudPath::Parse(Arena::RankInfoPath(6)).value(), nullptr);
  query();
  EXPECT_EQ(current->rank, 1) << "a rank without info";
  EXPECT_FALSE(current->data.has_value());
}

// The stage's end of an Arena run posts its entry into the player's room.
TEST_F(ArenaChains, AnArenaRunPostsItsEntry) {
  PutRecord(me, 2, 4);
  PutRoom(2, 4, 1, {Run(me, 0, 1)});  // the run lasts no time here: its kills make it better
  engine::GameObject::Create("GamePlay_Data")->AddComponent<GamePlay_Data>();
  auto* controller = engine::GameObject::Create("GamePlay_Controller")->AddComponent<GamePlay_Controller>();
  Frame();
  // The mode has to be set before EndGame, since the entry is posted for an Arena run.
  GameSetup::gameMode = GameMode::arena;
  GamePlay_Data::CountEnemiesKilled(12);
  GamePlay_Data::Gold(30);
  const int gold = GameDatas::Gold();
  controller->EndGame(false);
  // The 30 gold are credited when EndGame returns, without waiting for the cloud.
  EXPECT_EQ(GameDatas::Gold(), gold + 30);
  // The kills are awaited and not the mere entry, because an entry with one kill was stored from
  // the start.
  ASSERT_TRUE(Until([&] { return StoredEntry(2, 4, me) && StoredEntry(2, 4, me)->countKilled == 12; }));
  EXPECT_EQ(StoredEntry(2, 4, me)->goldEarned, 30);
}

// ---------------------------------------------------------------- settlement and collection

class ArenaSettlement : public ArenaChains {
 public:
  // A started room of `count` entries at `rank` (the player's among them, at `myPlace`).
  void PutRunningRoom(int rank, int room, int count, int myPlace, double startedHoursAgo) {
    std::vector<ArenaAPI::Entry> entries;
    // Each place is 10 seconds shorter than the one before: place 1 has 9990 seconds and place 41
    // has 9590. So p is the place, and the player takes the id slot of myPlace.
    for (int p = 1; p <= count; ++p)
      entries.push_back(Run(p == myPlace ? me : "o" + std::to_string(p), 10000 - p * 10, 5));
    // The room counts as created one hour before it started; startedHoursAgo also sets how far the
    // settlement is due.
    PutRoom(rank, room, startedHoursAgo + 1, entries, startedHoursAgo);
    PutRecord(me, rank, room);
  }
  std::optional<bool> Settle() { return Await([](ArenaAPI::BoolCallback cb) { ArenaAPI::CaculateAndCleanCurrentRoom(cb); }); }
  std::optional<std::optional<ArenaAPI::Result>> Collect() {
    // The outer optional is empty while no answer has come, and the inner one is empty when there
    // was nothing to collect.
    std::optional<std::optional<ArenaAPI::Result>> out;
    ArenaAPI::CaculateRewardAndRank([&](std::optional<ArenaAPI::Result> r) { out = r; });
    Until([&] { return out.has_value(); });
    // Further frames let requests that are still under way after the answer finish before the tree
    // is read.
    Frames(30);
    return out;
  }
};

TEST_F(ArenaSettlement, DueOnlyAnHourAfterTheEnd) {
  struct Case {
    const char* what;
    std::optional<double> startedHoursAgo;
    bool settled;
  };
  // A room runs 24 hours and waits one more. At exactly 25 hours it is not yet due; 25.001 hours
  // is 3.6 seconds past the mark.
  const Case cases[] = {
      {"never started", std::nullopt, false},
      {"exactly 25 hours after the start", 25, false},
      {"running", 3, false},
      {"a moment past 25 hours", 25.001, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tree->Data().Set(engine::CloudPath::Parse("ArenaVer3/rankDatas/Rank5/rooms").value(), nullptr);
    PutRoom(5, 1, 30, Others(25), c.startedHoursAgo);
    PutRecord(me, 5, 1);
    EXPECT_EQ(Settle(), std::optional<bool>(c.settled));
    // A seeded room has no activate value until the settlement writes false, so its mere presence
    // shows that the room was settled.
    EXPECT_EQ(Get(Arena::RoomPath(5, 1) + "/activate").has_value(), c.settled);
  }
}

TEST_F(ArenaSettlement, ResultsFollowTheRuleTableAndTheEntriesGo) {
  PutRunningRoom(5, 2, 45, 41, 26);
  EXPECT_EQ(Settle(), std::optional<bool>(true));
  EXPECT_EQ(Get(Arena::RoomPath(5, 2) + "/activate"), nlohmann::json(false));
  EXPECT_FALSE(Get(Arena::RoomPath(5, 2) + "/playerDatas").has_value());
  const Room room = Room::FromJson(Get(Arena::RoomPath(5, 2)).value());
  ASSERT_EQ(room.resultDatas.size(), 45u);
  for (const auto& [id, result] : room.resultDatas) {
    EXPECT_EQ(result.id, id);
    EXPECT_EQ(result.rank, 5);
    // The expected change comes from the same rule the board uses for its list: with 45 entries at
    // rank 5, place 1 rises and place 41 falls.
    EXPECT_EQ(result.rankPlus, ArenaSetup::RankPlus(result.top, 45, 5)) << id;
  }
  EXPECT_EQ(room.resultDatas.at("o1").top, 1);
  EXPECT_EQ(room.resultDatas.at(me).top, 41);
  EXPECT_EQ(room.resultDatas.at(me).rankPlus, -1);
  // The settler collects its own result on the same visit.
  const auto collected = Collect();
  ASSERT_TRUE(collected && *collected);
  EXPECT_EQ((*collected)->top, 41);
  // Rank 5 with a change of -1 gives 4, and room -1 frees the player to join again.
  EXPECT_EQ(Record(me)->rank, 4);
  EXPECT_EQ(Record(me)->room, -1);
  EXPECT_FALSE(Get(Arena::RoomPath(5, 2) + "/resultDatas/" + me).has_value());
  EXPECT_TRUE(Get(Arena::RoomPath(5, 2)).has_value()) << "other results remain";
}

TEST_F(ArenaSettlement, OnlyTheFirstSettlerWritesResults) {
  PutRunningRoom(5, 2, 30, 1, 26);
  // Another member's deactivation lands between this client's room read and its own.
  faults->hookAt = 5;  // record, rank info, room info, room, then the deactivation
  // The hook runs just before the fifth request, so this client has read an active room but finds
  // it deactivated when its own turn comes.
  faults->before = [&] { Put(Arena::RoomPath(5, 2) + "/activate", false); };
  // Whoever switches the room to inactive owns the settlement; the one who comes second stops, so
  // results are not written twice.
  EXPECT_EQ(Settle(), std::optional<bool>(false));
  EXPECT_FALSE(Get(Arena::RoomPath(5, 2) + "/resultDatas").has_value()) << "the loser writes nothing";
  EXPECT_TRUE(Get(Arena::RoomPath(5, 2) + "/playerDatas").has_value());
}

TEST_F(ArenaSettlement, AFailedStepStopsTheSettlement) {
  // record, rank info, room info, room, deactivation, results, removal of the entries
  for (int step = 1; step <= 7; ++step) {
    SCOPED_TRACE(testing::Message() << "request " << step << " fails");
    tree->Data().Set(engine::CloudPath::Parse("ArenaVer3/rankDatas/Rank5/rooms").value(), nullptr);
    PutRunningRoom(5, 2, 30, 3, 26);
    faults->issued = 0;
    faults->failAt = step;
    EXPECT_EQ(Settle(), std::optional<bool>(false));
    // The fifth request deactivates the room, so the flag is there when request 6 or 7 fails. The
    // results are request 6 and exist only when the removal, request 7, is the one that fails.
    EXPECT_EQ(Get(Arena::RoomPath(5, 2) + "/activate").has_value(), step > 5);
    EXPECT_EQ(Get(Arena::RoomPath(5, 2) + "/resultDatas").has_value(), step > 6);
  }
}

TEST_F(ArenaSettlement, CollectionAppliesTheChangeOnceAndRemovesTheLastRoom) {
  Put(Arena::RoomPath(9, 3) + "/activate", false);
  // This is the room's single result: a rise of one from rank 9 gives the 10 checked below.
  Put(Arena::RoomPath(9, 3) + "/resultDatas/" + me, {{"id", me}, {"rank", 9}, {"top", 2}, {"rankPlus", 1}});
  PutRecord(me, 9, 3);
  const auto first = Collect();
  ASSERT_TRUE(first && *first);
  EXPECT_EQ((*first)->top, 2);
  EXPECT_EQ(Record(me)->rank, 10);
  EXPECT_EQ(Record(me)->room, -1);
  EXPECT_FALSE(Get(Arena::RoomPath(9, 3)).has_value()) << "its last result collected, the room goes";
  // After the first collection the record names room -1, so the second answers with an empty
  // result.
  const auto second = Collect();
  ASSERT_TRUE(second.has_value());
  EXPECT_FALSE(second->has_value()) << "nothing to collect twice";
}

TEST_F(ArenaSettlement, AHostileRankChangeStaysWithinTheRanks) {
  Put(Arena::RoomPath(10, 3) + "/activate", false);
  // Rank 10 and a change of 40 would make 50; the sum has to be limited to rankMax before it is
  // stored.
  Put(Arena::RoomPath(10, 3) + "/resultDatas/" + me, {{"id", me}, {"rank", 10}, {"top", 1}, {"rankPlus", 40}});
  PutRecord(me, 10, 3);
  ASSERT_TRUE(Collect().value().has_value());
  EXPECT_EQ(Record(me)->rank, ArenaSetup::rankMax);
}

TEST_F(ArenaSettlement, AFailedCollectionStepBeforeTheRecordGivesNothing) {
  // record, result, record write; the removal's failure still hands the result over
  for (int step = 1; step <= 4; ++step) {
    SCOPED_TRACE(testing::Message() << "request " << step << " fails");
    Put(Arena::RoomPath(4, 3) + "/activate", false);
    Put(Arena::RoomPath(4, 3) + "/resultDatas/" + me, {{"id", me}, {"rank", 4}, {"top", 12}, {"rankPlus", 0}});
    PutRecord(me, 4, 3);
    faults->issued = 0;
    faults->failAt = step;
    const auto got = Collect();
    ASSERT_TRUE(got.has_value());
    // Once the record is written the player has the new rank, so a failed removal in request 4
    // must not keep the result back.
    EXPECT_EQ(got->has_value(), step == 4);
    // After a failure in requests 1 to 3 the record still names room 3, so the result can be
    // collected on a later visit; afterwards it is -1.
    EXPECT_EQ(Record(me)->room, step <= 3 ? 3 : -1);
  }
}

}  // namespace
}  // namespace gametest
