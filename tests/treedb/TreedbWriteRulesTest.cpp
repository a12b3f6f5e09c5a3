// The per-player write rules, from a table: who writes which node how, on a
// tree seeded with an Arena rank, a tournament and gift codes; every refused
// write leaves the tree as it was.
#include <httplib.h>

#include "TreedbTestSupport.h"

namespace treedb::testing {
namespace {

constexpr std::int64_t kEndTicks = 638'718'048'000'000'000;  // 2025-01-07T00:00:00Z

// An entry as a room holds it, with the id doubling as the player's name. Time and kill count are
// fixed, so two entries differ only by player.
json Entry(const std::string& id) { return {{"id", id}, {"playerName", id}, {"time", "00:01:00"}, {"countKilled", 1}}; }

// Builds the tree that the rows of kCases are judged against, so a changed value here can turn a
// row's expected status. Room7 is open, with ann and bob in it; Room6 is inactive and still holds
// carl's entry and result; Room5 is inactive and empty. eve is banned and has room -1. GIFT1 has
// one receipt of two, so one is left, while FULL has one of one.
json Seed() {
  // timeCreatedJson holds JSON text inside a JSON string, hence the escaped quotes: the stored
  // value itself begins and ends with a quote. Room7 gets no activate node, unlike the two rooms
  // below, and the rows take it as still active.
  json room7 = {{"info", {{"map", 2}, {"timeCreatedJson", "\"2025-01-01T00:00:00Z\""}}}};
  // p3 to p20 are 18 entries; with ann and bob the room holds 20.
  for (int i = 3; i <= 20; ++i) room7["playerDatas"]["p" + std::to_string(i)] = Entry("p" + std::to_string(i));
  room7["playerDatas"]["ann"] = Entry("ann");
  room7["playerDatas"]["bob"] = Entry("bob");
  // carl's result starts with rankPlus 0, so the row that writes 1 really changes the tree, as the
  // test demands of an accepted PUT.
  const json room6 = {{"info", {{"map", 3}, {"timeCreatedJson", "\"2024-12-01T00:00:00Z\""}}},
                      {"activate", false},
                      {"playerDatas", {{"carl", Entry("carl")}}},
                      {"resultDatas", {{"carl", {{"id", "carl"}, {"rank", 3}, {"top", 1}, {"rankPlus", 0}}}}}};
  // Has neither playerDatas nor resultDatas, unlike Room6; the rows let eve delete this room but
  // not that one.
  const json room5 = {{"info", {{"map", 3}, {"timeCreatedJson", "\"2024-11-01T00:00:00Z\""}}}, {"activate", false}};
  // nlohmann::json takes a brace list for an object only if each element is a two-element list
  // starting with a string. That is why an object with one member needs a second pair of braces:
  // {{"eve", true}} is an object, {"eve", true} would be an array of two.
  return {
      {"Backup", {{"bob", {{"keysInt", {{"Gold", 5}}}}}}},
      {"Profile", {{"bob", {{"id", "bob"}, {"level", 3}}}}},
      {"PlayerBanned", {{"eve", true}}},
      {"ArenaVer3",
       {{"activate", true},
        {"playerDatas",
         {{"ann", {{"id", "ann"}, {"rank", 3}, {"room", 7}}},
          {"bob", {{"id", "bob"}, {"rank", 3}, {"room", 7}}},
          {"carl", {{"id", "carl"}, {"rank", 3}, {"room", 6}}},
          {"eve", {{"id", "eve"}, {"rank", 3}, {"room", -1}}}}},
        {"rankDatas",
         {{"Rank3", {{"info", {{"duration", 24}, {"lastRoom", 7}}}, {"rooms", {{"Room7", room7}, {"Room6", room6}, {"Room5", room5}}}}}}}}},
      {"Tournament",
       {{"activate", true},
        {"normal",
         {{"setup", {{"start", "2025-01-02T00:00:00Z"}, {"end", "2025-01-07T00:00:00Z"}, {"stage", 3}}},
          {"playerDatas", {{"bob", {{"id", "bob"}, {"countRescued", 4}}}}},
          {"playerTops", {{"ann", 2}, {"bob", 5}}}}}}},
      {"GiftCode",
       {{"GIFT1", {{"codeId", "GIFT1"}, {"max", 2}, {"received", {{"bob", "bob"}}}}},
        {"FULL", {{"codeId", "FULL"}, {"max", 1}, {"received", {{"bob", "bob"}}}}}}},
  };
}

// The reset lock of the tournament set up, taken at tick 1000.
const char* kLocked = R"({"Tournament/normal/resetToken": {"token": 638718048000000000, "lockedAt": 1000}})";

// One write and the status it must get. The test reseeds before each row, so rows do not build on
// each other and their order has no meaning.
struct Case {
  const char* player;
  const char* method;
  // Without the leading slash and the .json, which Send adds.
  const char* path;
  const char* body;  // JSON; nullptr for DELETE
  int status;
  // An object that Reseed sends as a PATCH to the root, its key being the path of the node to set.
  // With the lock of kLocked, taken at tick 1000, a takeover at 1001 must fail, while one at
  // 6000001000 must pass: that is 6,000,000,000 ticks later, ten minutes at 100 ns a tick.
  const char* extraSeed = nullptr;  // merged into the seed first
  // For a PUT that is accepted but stores what is there already, such as bob's receipt in FULL;
  // without it the test would insist on a changed tree.
  bool rewritesTheSame = false;      // allowed, and leaves the tree as it was
};

// Neighbouring rows often differ in one thing, to pin down where a rule ends. From the seeded
// lastRoom of 7, writing 8 passes, but 9 and 5 are refused. Info may be written for Room4, which
// is not seeded and lies below 7, but not for Room8, nor again for Room7, nor under the spelling
// Room04. A rankPlus of 1 passes where 5 does not. When a seeded value changes, check the rows
// around such an edge together.
const Case kCases[] = {
    // Own backup, profile and records.
    {"ann", "PUT", "Backup/ann", R"({"keysInt": {"Gold": 1}})", 200},
    {"ann", "PUT", "Backup/ann/LastBackup", R"("\"2025-01-02T03:04:05+00:00\"")", 200},
    {"ann", "DELETE", "Backup/ann", nullptr, 200},
    {"ann", "PUT", "Backup/bob", R"({"keysInt": {"Gold": 999}})", 403},
    {"ann", "DELETE", "Backup/bob", nullptr, 403},
    {"ann", "PUT", "Profile/ann", R"({"id": "ann", "level": 9})", 200},
    {"ann", "PUT", "Profile/ann", R"({"id": "bob", "level": 9})", 403},
    {"ann", "PUT", "Profile/bob", R"({"id": "bob", "level": 60})", 403},
    // Operator nodes.
    {"ann", "PUT", "PlayerBanned/ann", "false", 403},
    {"eve", "DELETE", "PlayerBanned/eve", nullptr, 403},
    {"ann", "PUT", "ArenaVer3/activate", "false", 403},
    {"ann", "PUT", "ArenaVer3/rankDatas/Rank3/info", R"({"duration": 1, "lastRoom": 7})", 403},
    {"ann", "PUT", "Tournament/activate", "false", 403},
    {"ann", "PUT", "Version/Android", R"("9.9.9")", 403},
    {"$operator", "PUT", "ArenaVer3/activate", "false", 200},
    // Arena: the player's record, the room counter, rooms.
    {"ann", "PUT", "ArenaVer3/playerDatas/ann", R"({"id": "ann", "rank": 4, "room": -1})", 200},
    {"ann", "PUT", "ArenaVer3/playerDatas/bob", R"({"id": "bob", "rank": 1, "room": -1})", 403},
    {"ann", "PUT", "ArenaVer3/rankDatas/Rank3/info/lastRoom", "8", 200},
    {"ann", "PUT", "ArenaVer3/rankDatas/Rank3/info/lastRoom", "9", 403},
    {"ann", "PUT", "ArenaVer3/rankDatas/Rank3/info/lastRoom", "5", 403},
    {"ann", "PUT", "ArenaVer3/rankDatas/Rank4/info/lastRoom", "1", 403},  // a rank the operator did not seed
    {"ann", "PUT", "ArenaVer3/rankDatas/Rank3/rooms/Room4/info", R"({"map": 2, "timeCreatedJson": "\"t\""})", 200},
    {"ann", "PUT", "ArenaVer3/rankDatas/Rank3/rooms/Room8/info", R"({"map": 2, "timeCreatedJson": "\"t\""})", 403},
    {"ann", "PUT", "ArenaVer3/rankDatas/Rank3/rooms/Room7/info", R"({"map": 9, "timeCreatedJson": "\"t\""})", 403},
    {"ann", "PUT", "ArenaVer3/rankDatas/Rank3/rooms/Room04/info", R"({"map": 2, "timeCreatedJson": "\"t\""})", 403},
    {"ann", "PUT", "ArenaVer3/rankDatas/Rank3/rooms/Room7/info/timeStartedJson", R"("\"2025-01-02T00:00:00Z\"")", 200},
    {"eve", "PUT", "ArenaVer3/rankDatas/Rank3/rooms/Room7/info/timeStartedJson", R"("\"2025-01-02T00:00:00Z\"")", 403},
    {"ann", "PUT", "ArenaVer3/rankDatas/Rank3/rooms/Room7/playerDatas/ann", R"({"id": "ann", "countKilled": 50})", 200},
    {"ann", "PUT", "ArenaVer3/rankDatas/Rank3/rooms/Room7/playerDatas/bob", R"({"id": "bob", "countKilled": 0})", 403},
    {"eve", "PUT", "ArenaVer3/rankDatas/Rank3/rooms/Room7/playerDatas/eve", R"({"id": "eve", "countKilled": 1})", 403},
    // Arena settlement and collection.
    {"ann", "PUT", "ArenaVer3/rankDatas/Rank3/rooms/Room7/activate", "false", 200},
    {"eve", "PUT", "ArenaVer3/rankDatas/Rank3/rooms/Room7/activate", "false", 403},
    {"carl", "PUT", "ArenaVer3/rankDatas/Rank3/rooms/Room6/activate", "false", 403},  // already marked
    {"ann", "PUT", "ArenaVer3/rankDatas/Rank3/rooms/Room7/activate", "true", 403},
    {"ann", "PUT", "ArenaVer3/rankDatas/Rank3/rooms/Room7/resultDatas",
     R"({"ann": {"id": "ann", "rank": 3, "top": 1, "rankPlus": 1}})", 403},  // the room is still active
    {"carl", "PUT", "ArenaVer3/rankDatas/Rank3/rooms/Room6/resultDatas",
     R"({"carl": {"id": "carl", "rank": 3, "top": 1, "rankPlus": 1}})", 200},
    {"carl", "PUT", "ArenaVer3/rankDatas/Rank3/rooms/Room6/resultDatas",
     R"({"carl": {"id": "carl", "rank": 3, "top": 1, "rankPlus": 5}})", 403},
    {"ann", "PUT", "ArenaVer3/rankDatas/Rank3/rooms/Room6/resultDatas",
     R"({"ann": {"id": "ann", "rank": 3, "top": 1, "rankPlus": 1}})", 403},
    {"carl", "DELETE", "ArenaVer3/rankDatas/Rank3/rooms/Room6/playerDatas", nullptr, 200},
    {"ann", "DELETE", "ArenaVer3/rankDatas/Rank3/rooms/Room7/playerDatas", nullptr, 403},
    {"carl", "DELETE", "ArenaVer3/rankDatas/Rank3/rooms/Room6/resultDatas/carl", nullptr, 200},
    {"carl", "PUT", "ArenaVer3/rankDatas/Rank3/rooms/Room6/resultDatas/carl",
     R"({"id": "carl", "rank": 3, "top": 1, "rankPlus": 1})", 403},
    {"ann", "DELETE", "ArenaVer3/rankDatas/Rank3/rooms/Room6/resultDatas/carl", nullptr, 403},
    {"eve", "DELETE", "ArenaVer3/rankDatas/Rank3/rooms/Room5", nullptr, 200},
    {"eve", "DELETE", "ArenaVer3/rankDatas/Rank3/rooms/Room6", nullptr, 403},
    {"eve", "DELETE", "ArenaVer3/rankDatas/Rank3/rooms/Room7", nullptr, 403},
    // Tournament entries, places and the reset under its lock.
    {"ann", "PUT", "Tournament/normal/playerDatas/ann", R"({"id": "ann", "countRescued": 3})", 200},
    {"ann", "PUT", "Tournament/normal/playerDatas/bob", R"({"id": "bob", "countRescued": 0})", 403},
    {"ann", "DELETE", "Tournament/normal/playerTops/ann", nullptr, 200},
    {"ann", "DELETE", "Tournament/normal/playerTops/bob", nullptr, 403},
    {"ann", "PUT", "Tournament/normal/playerTops/ann", "1", 403},
    {"ann", "PUT", "Tournament/normal/playerTops", R"({"ann": 1})", 403},
    {"ann", "DELETE", "Tournament/normal/playerDatas", nullptr, 403},
    {"ann", "PUT", "Tournament/normal/setup", R"({"start": "2025-01-08T00:10:00Z", "end": "2025-01-13T00:00:00Z", "stage": 4})", 403},
    {"ann", "PUT", "Tournament/normal/resetToken", R"({"token": 638718048000000000, "lockedAt": 1000})", 200},
    {"ann", "PUT", "Tournament/normal/resetToken", R"({"token": 638718047000000000, "lockedAt": 1000})", 403},
    {"bob", "PUT", "Tournament/normal/resetToken", R"({"token": 638718048000000000, "lockedAt": 1001})", 403, kLocked},
    {"bob", "PUT", "Tournament/normal/resetToken", R"({"token": 638718048000000000, "lockedAt": 6000001000})", 200, kLocked},
    {"ann", "PUT", "Tournament/normal/playerTops", R"({"bob": 1, "ann": 2})", 200, kLocked},
    {"ann", "PUT", "Tournament/normal/playerTops", R"({"bob": 51})", 403, kLocked},
    {"ann", "DELETE", "Tournament/normal/playerDatas", nullptr, 200, kLocked},
    {"ann", "PUT", "Tournament/normal/setup", R"({"start": "2025-01-08T00:10:00Z", "end": "2025-01-13T00:00:00Z", "stage": 4})", 200, kLocked},
    // Gift-code receipts.
    {"ann", "PUT", "GiftCode/GIFT1/received/ann", R"("ann")", 200},
    {"ann", "PUT", "GiftCode/GIFT1/received/ann", R"("bob")", 403},
    {"ann", "PUT", "GiftCode/GIFT1/received/bob", R"("bob")", 403},
    {"bob", "PUT", "GiftCode/FULL/received/bob", R"("bob")", 200, nullptr, true},  // already received
    {"ann", "PUT", "GiftCode/FULL/received/ann", R"("ann")", 403},  // used up
    {"ann", "PUT", "GiftCode/NOPE/received/ann", R"("ann")", 403},
    // The receipts whole: the stored ones with the writer's own added, and nothing else.
    {"ann", "PUT", "GiftCode/GIFT1/received", R"({"bob": "bob", "ann": "ann"})", 200},
    {"ann", "PUT", "GiftCode/GIFT1/received", R"({"ann": "ann"})", 403},                          // drops bob
    {"ann", "PUT", "GiftCode/GIFT1/received", R"({"bob": "bob", "ann": "ann", "cat": "cat"})", 403},  // adds cat
    {"ann", "PUT", "GiftCode/GIFT1/received", R"({"bob": "bob", "ann": "bob"})", 403},
    {"bob", "PUT", "GiftCode/GIFT1/received", R"({"bob": "bob"})", 403},  // received already
    {"ann", "PUT", "GiftCode/FULL/received", R"({"bob": "bob", "ann": "ann"})", 403},  // used up
    {"ann", "PUT", "GiftCode/NOPE/received", R"({"ann": "ann"})", 403},
    {"ann", "DELETE", "GiftCode/GIFT1/received", nullptr, 403},
    {"ann", "PUT", "GiftCode/GIFT1/max", "100", 403},
    {"ann", "DELETE", "GiftCode/GIFT1/received/bob", nullptr, 403},
};

// GoogleTest makes a new fixture for each test, so each has its own store, service and client;
// within a test the rows share them and depend on Reseed for a known state.
class TreedbWriteRules : public ::testing::Test {
 protected:
  void SetUp() override {
    auto store = store_.Open();
    // After a fatal failure in SetUp GoogleTest does not run the test body, so the tests use
    // service_ and http_ without checking them.
    ASSERT_TRUE(store);
    service_ = std::make_unique<ServiceUnderTest>(store);
    http_ = std::make_unique<httplib::Client>("127.0.0.1", service_->Port());
    http_->set_read_timeout(10, 0);
  }
  // An empty player or token leaves its header out altogether, which lets a test send a request
  // with no sign-in. Any method other than PUT and PATCH goes out as a DELETE, and only there may
  // body be null.
  httplib::Result Send(const std::string& method, const std::string& path, const char* body,
                       const std::string& player, const std::string& token) {
    httplib::Headers headers;
    if (!player.empty()) headers.emplace("X-Player-Id", player);
    if (!token.empty()) headers.emplace("X-Player-Token", token);
    // An empty path gives "/.json", the root.
    const std::string target = "/" + path + ".json";
    if (method == "PUT") return http_->Put(target.c_str(), headers, body, "application/json");
    if (method == "PATCH") return http_->Patch(target.c_str(), headers, body, "application/json");
    return http_->Delete(target.c_str(), headers);
  }
  // Signs with the token that belongs to the player, so a refusal comes from the rules and not
  // from the sign-in. No reply gives -1, which no row expects.
  int As(const std::string& player, const std::string& method, const std::string& path, const char* body) {
    auto res = Send(method, path, body, player, engine::PlayerToken::Sign(kSecret, player));
    return res ? res->status : -1;
  }
  // Returns null when there is no reply; callers that compare two trees should first check that
  // they got an object.
  json Root() {
    auto res = http_->Get("/.json");
    return res ? json::parse(res->body, nullptr, false) : json();
  }
  // Brings the tree back to Seed() plus the extra nodes. Each top-level key is written by itself
  // because the service refuses a PUT of the whole root, and each PUT replaces what an earlier row
  // left under that key. A key that Seed() does not write survives, so a new row that adds one
  // must also name it in the list at the end.
  void Reseed(const char* extra) {
    const json seed = Seed();
    for (const auto& [key, value] : seed.items())
      ASSERT_EQ(As(WriteRules::kOperator, "PUT", key, value.dump().c_str()), 200) << key;
    // Must follow the seed: the PUT of Tournament would otherwise wipe out a lock set before it.
    if (extra) {
      ASSERT_EQ(As(WriteRules::kOperator, "PATCH", "", extra), 200);
    }
    // Keys the cases may have added.
    for (const char* other : {"Version"}) ASSERT_EQ(As(WriteRules::kOperator, "DELETE", other, nullptr), 200);
  }

  // Members are destroyed in reverse order: first the client, then the service, and last the store
  // with its temporary folder.
  StoreUnderTest store_{StoreKind::Sqlite};
  std::unique_ptr<ServiceUnderTest> service_;
  std::unique_ptr<httplib::Client> http_;
};

TEST_F(TreedbWriteRules, EachPlayerWritesOnlyWhatTheRulesAllow) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.player) + " " + c.method + " " + c.path + " " + (c.body ? c.body : ""));
    Reseed(c.extraSeed);
    const json before = Root();
    // Without this, two lost replies would both read as null and pass for an unchanged tree.
    ASSERT_TRUE(before.is_object());
    EXPECT_EQ(As(c.player, c.method, c.path, c.body), c.status);
    if (c.status != 200) {
      EXPECT_EQ(Root(), before) << "a refused write changed the tree";
    } else if (c.body && !c.rewritesTheSame) {
      // Only writes with a body are held to this. A DELETE may get 200 and change nothing:
      // Backup/ann is not in the seed, yet ann may remove it.
      EXPECT_NE(Root(), before) << "an allowed write changed nothing";
    }
  }
}

// Covers the step before the rules: a bad sign-in gets 401, whereas the rows above get 403 for a
// signed-in player who may not write there.
TEST_F(TreedbWriteRules, WritesWithoutAValidTokenAreRefused) {
  Reseed(nullptr);
  const json before = Root();
  // Genuine, but for ann alone; the cases below present it under other ids.
  const std::string annToken = engine::PlayerToken::Sign(kSecret, "ann");
  struct Auth {
    const char* what;
    std::string player, token;
  };
  // In the last case the token is correctly signed for "a/b", so it is the id itself, with its
  // slash, that must be refused.
  const Auth cases[] = {
      {"no id, no token", "", ""},
      {"no token", "ann", ""},
      {"another player's token", "bob", annToken},
      {"a token signed with another secret", "ann", engine::PlayerToken::Sign("not-the-secret", "ann")},
      {"the operator's id with a player's token", WriteRules::kOperator, annToken},
      {"an id that is not a key", "a/b", engine::PlayerToken::Sign(kSecret, "a/b")},
  };
  for (const Auth& a : cases) {
    SCOPED_TRACE(a.what);
    // ann may write this node with her own token, as kCases shows, so only the sign-in can be the
    // reason for a refusal.
    auto res = Send("PUT", "Backup/ann", "{\"x\": 1}", a.player, a.token);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 401);
    // bob's backup is in the seed, so a removal that went through would show in the comparison at
    // the end.
    auto removal = Send("DELETE", "Backup/bob", nullptr, a.player, a.token);
    ASSERT_TRUE(removal);
    EXPECT_EQ(removal->status, 401);
  }
  EXPECT_EQ(Root(), before);
  // Reads need no sign-in: the protocols read other players' profiles and backups.
  auto read = http_->Get("/Profile/bob.json");
  // Fatal, because the lines below dereference the reply.
  ASSERT_TRUE(read);
  EXPECT_EQ(read->status, 200);
  EXPECT_EQ(json::parse(read->body), json({{"id", "bob"}, {"level", 3}}));
}

}  // namespace
}  // namespace treedb::testing
