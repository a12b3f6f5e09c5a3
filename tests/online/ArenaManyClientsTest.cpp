// Fifty game clients, each its own process, share one treedb: they join an
// Arena room, post their runs, the room fills and starts, its duration passes
// on the clients' clock, they all open the board at once (several settle at
// the same moment, one takes the room) and each collects its result. Every
// member's reward is credited once, no entry is lost, the ranks follow the
// rule table and the room goes. On the SQLite store and on PostgreSQL.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Scripts/Arena/Arena.h"
#include "Scripts/Arena/ArenaSetup.h"
#include "TreedbTestSupport.h"

namespace treedb::testing {
namespace {

using nlohmann::json;
constexpr int kClients = 50;
constexpr int kRank = 5;
// 2026-12-28 06:00:00 UTC.
constexpr std::int64_t kStart = 1798437600;

std::string Id(int i) { return "p" + std::to_string(100 + i); }

// Clients running at once: all of them, but a dozen under the sanitizers,
// whose processes are several times larger.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::size_t kAtOnce = 12;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr std::size_t kAtOnce = 12;
#else
constexpr std::size_t kAtOnce = static_cast<std::size_t>(kClients);
#endif
#else
constexpr std::size_t kAtOnce = static_cast<std::size_t>(kClients);
#endif

// Runs the clients' commands, kAtOnce at a time; their JSON lines, or an empty object for one that failed.
std::vector<json> RunAll(const std::vector<std::string>& commands) {
  std::vector<FILE*> pipes(commands.size(), nullptr);
  for (std::size_t i = 0; i < commands.size() && i < kAtOnce; ++i) pipes[i] = popen(commands[i].c_str(), "r");
  std::vector<json> out;
  for (std::size_t i = 0; i < pipes.size(); ++i) {
    // As one ends, the next waiting one starts.
    if (i + kAtOnce < commands.size()) pipes[i + kAtOnce] = popen(commands[i + kAtOnce].c_str(), "r");
    std::string text;
    if (pipes[i]) {
      std::array<char, 4096> buffer{};
      while (std::fgets(buffer.data(), buffer.size(), pipes[i])) text += buffer.data();
      const int status = pclose(pipes[i]);
      EXPECT_EQ(status, 0) << commands[i] << "\n" << text;
    }
    json line = json::parse(text, nullptr, false);
    out.push_back(line.is_object() ? line : json::object());
  }
  return out;
}

// The reward of a place at a rank, by gift, from the shipped table.
std::map<std::string, int> Reward(int rank, int top) {
  std::ifstream in(std::string(ENGINE_SOURCE_DIR) + "/assets/data/arena_rewards.json");
  const json table = json::parse(in);
  const char* band = top <= 1 ? "top1" : top == 2 ? "top2" : top == 3 ? "top3" : top <= 10 ? "top4_10" : top <= 39 ? "top11_39" : "top40_50";
  std::map<std::string, int> out;
  for (const json& pack : table.at(static_cast<std::size_t>(rank - 1)).at(band))
    out[pack.at("gift").get<std::string>()] += pack.at("count").get<int>();
  return out;
}

class ArenaManyClients : public ::testing::TestWithParam<StoreKind> {
 public:
  std::string Command(int i, std::int64_t now, const std::string& action) const {
    return std::string(ARENA_CLIENT) + " --cloud " + url_ + " --data-dir " + dirs_.File(Id(i)) + " --secret " + kSecret +
           " --now " + std::to_string(now) + " " + action + " 2>/dev/null";
  }
  std::vector<json> Phase(std::int64_t now, const std::string& action) {
    std::vector<std::string> commands;
    for (int i = 0; i < kClients; ++i) commands.push_back(Command(i, now, action));
    return RunAll(commands);
  }
  // Each client opens the board (joining a room) and plays a run: client i
  // survives 1000 - 7 i seconds, so client 0 is best.
  std::vector<json> Plays(std::int64_t now) {
    std::vector<std::string> commands;
    for (int i = 0; i < kClients; ++i)
      commands.push_back(Command(i, now, "play --seconds " + std::to_string(1000 - 7 * i) + " --kills " + std::to_string(i)));
    return RunAll(commands);
  }
  std::optional<json> Read(const std::string& path) {
    auto task = operator_->Read(operator_->Reference(path));
    EXPECT_TRUE(AwaitTask(*operator_, task));
    if (!task.Result() || !task.Result()->Exists()) return std::nullopt;
    return task.Result()->value;
  }
  void Write(const std::string& path, json value) {
    auto task = operator_->SetValue(operator_->Reference(path), std::move(value));
    ASSERT_TRUE(AwaitTask(*operator_, task));
    ASSERT_TRUE(task.IsCompleted()) << path << ": " << task.Error();
  }

  engine::testing::TempDir dirs_;
  std::string url_;
  std::unique_ptr<engine::HttpCloudTree> operator_;
};

TEST_P(ArenaManyClients, RoomsFillStartSettleAndPayEveryMemberOnce) {
  StoreUnderTest store(GetParam());
  TREEDB_SKIP_UNLESS_USABLE(store);
  ServiceUnderTest service(store.Open());
  url_ = service.Url();
  operator_ = GameClient(url_, "$operator");
  // The operator's nodes, and every player at rank 5 in no room, in one write.
  json root = {{"activate", true}, {"rankDatas", json::object()}, {"playerDatas", json::object()}};
  for (int r = 1; r <= 10; ++r) root["rankDatas"]["Rank" + std::to_string(r)]["info"] = {{"duration", 24}, {"lastRoom", 0}};
  for (int i = 0; i < kClients; ++i) {
    std::filesystem::create_directories(dirs_.File(Id(i)));
    std::ofstream(dirs_.File(Id(i)) + "/identity.json") << json{{"id", Id(i)}, {"name", "Player " + Id(i)}}.dump();
    root["playerDatas"][Id(i)] = {{"id", Id(i)}, {"rank", kRank}, {"room", -1}};
  }
  Write("ArenaVer3", root);

  // Everyone opens the board at once, joining (or creating) the newest room, and plays a run.
  for (const json& play : Plays(kStart)) {
    EXPECT_TRUE(play.value("state", "") == "waiting" || play.value("state", "") == "running") << play.dump();
    EXPECT_EQ(play.value("rank", 0), kRank);
    EXPECT_EQ(play.value("posted", false), true) << play.dump();
  }

  // Every member's best run is in its room, and the full rooms started.
  std::map<int, std::vector<Arena::RankData::Room::PlayerData>> rooms;  // room -> entries, best first
  std::map<std::string, int> roomOf;
  const json rankRooms = Read("ArenaVer3/rankDatas/Rank5/rooms").value_or(json::object());
  DateTime latestStart;
  for (auto it = rankRooms.begin(); it != rankRooms.end(); ++it) {
    const auto room = Arena::RankData::Room::FromJson(it.value());
    const int n = std::stoi(it.key().substr(4));
    rooms[n] = room.SortedEntries();
    for (const auto& entry : rooms[n]) roomOf[entry.id] = n;
    EXPECT_LE(room.playerDatas.size(), static_cast<std::size_t>(ArenaSetup::limit) + 5) << it.key();
    if (room.playerDatas.size() >= static_cast<std::size_t>(ArenaSetup::minCountOnRoom)) {
      EXPECT_FALSE(room.info.timeStarted().IsZero()) << it.key() << " holds enough entries to start";
      latestStart = std::max(latestStart, room.info.timeStarted());
    }
  }
  ASSERT_EQ(roomOf.size(), static_cast<std::size_t>(kClients)) << "an entry was lost";
  for (int i = 0; i < kClients; ++i) {
    const auto& entries = rooms[roomOf[Id(i)]];
    const auto entry = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.id == Id(i); });
    ASSERT_NE(entry, entries.end());
    EXPECT_EQ(entry->time, TimeSpan::FromSeconds(1000 - 7 * i)) << Id(i) << "'s best run";
  }
  ASSERT_FALSE(latestStart.IsZero()) << "no room filled";

  // A day and an hour after the start, everyone opens the board at once, and
  // once more a minute later: a member who came while another client was
  // settling its room collects then, and one who collected before gets
  // nothing more.
  const std::int64_t due = (latestStart.Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond + 25 * 3600 + 60;
  std::map<int, int> settlers;  // room -> clients whose settlement took it
  std::vector<json> paid;
  for (std::int64_t at : {due, due + 60}) {
    paid = Phase(at, "visit");
    for (int i = 0; i < kClients; ++i)
      if (paid[static_cast<std::size_t>(i)].value("settled", false)) ++settlers[roomOf[Id(i)]];
  }
  for (int i = 0; i < kClients; ++i) {
    const json& visit = paid[static_cast<std::size_t>(i)];
    const auto& entries = rooms[roomOf[Id(i)]];
    const auto size = static_cast<int>(entries.size());
    if (size < ArenaSetup::minCountOnRoom) continue;  // a room that never started is never settled
    const int place = static_cast<int>(
        std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.id == Id(i); }) - entries.begin() + 1);
    const auto reward = Reward(kRank, place);
    SCOPED_TRACE(Id(i) + " at place " + std::to_string(place) + ": " + visit.dump());
    EXPECT_EQ(visit.value("gold", -1), reward.count("Gift_Gold") ? reward.at("Gift_Gold") : 0);
    EXPECT_EQ(visit.value("gem", -1), reward.count("Gift_Gem") ? reward.at("Gift_Gem") : 0);
    const int newRank = kRank + ArenaSetup::RankPlus(place, size, kRank);
    EXPECT_EQ(visit.value("rank", 0), newRank) << "joined a room of the new rank";
    const auto record = Arena::PlayerData::FromJson(Read(Arena::PlayerPath(Id(i))).value_or(json::object()));
    EXPECT_EQ(record.rank, newRank);
    EXPECT_NE(record.room, -1);
  }
  for (const auto& [n, entries] : rooms) {
    if (static_cast<int>(entries.size()) < ArenaSetup::minCountOnRoom) continue;
    EXPECT_EQ(settlers[n], 1) << "Room" << n << " is settled by exactly one client";
    EXPECT_FALSE(Read(Arena::RoomPath(kRank, n)).has_value()) << "Room" << n << " goes with its last result";
  }
}

INSTANTIATE_TEST_SUITE_P(Stores, ArenaManyClients, ::testing::Values(StoreKind::Sqlite, StoreKind::Postgres),
                         [](const auto& p) { return std::string(NameOf(p.param)); });

}  // namespace
}  // namespace treedb::testing
