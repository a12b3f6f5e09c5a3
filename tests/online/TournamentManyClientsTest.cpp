// Fifty game clients, each its own process, share one treedb: they play the
// running tournament, it ends on their clock, 31 minutes later they all open
// the board at once and race for the reset (one takes the lock and resets),
// then each claims its place twice. The places follow the runs, every reward
// is paid once, the old entries go and the next tournament is set up. On the
// SQLite store and on PostgreSQL.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Scripts/Tournament/TournamentSetup.h"
#include "TreedbTestSupport.h"

namespace treedb::testing {
namespace {

using nlohmann::json;
constexpr int kClients = 50;
// 2026-12-28 06:00:00 UTC: the tournament runs, an hour before its end.
constexpr std::int64_t kPlay = 1798437600;
constexpr std::int64_t kEnd = kPlay + 3600;

std::string Id(int i) { return "t" + std::to_string(100 + i); }

// Clients running at once: ten, four under the sanitizers (whose processes are
// several times slower). The whole suite and the Arena's scenario may run
// beside this one on a busy machine, and a request that outlasts the client's
// time-out fails its step (an upload or a claim answers false).
#if defined(__SANITIZE_ADDRESS__)
constexpr std::size_t kAtOnce = 4;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr std::size_t kAtOnce = 4;
#else
constexpr std::size_t kAtOnce = 10;
#endif
#else
constexpr std::size_t kAtOnce = 10;
#endif

// Runs the clients' commands, kAtOnce at a time; their JSON lines, or an empty object for one that failed.
std::vector<json> RunAll(const std::vector<std::string>& commands) {
  std::vector<FILE*> pipes(commands.size(), nullptr);
  for (std::size_t i = 0; i < commands.size() && i < kAtOnce; ++i) pipes[i] = popen(commands[i].c_str(), "r");
  std::vector<json> out;
  for (std::size_t i = 0; i < pipes.size(); ++i) {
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

// The gold and gems of a place, from the shipped table.
std::pair<int, int> Reward(int place) {
  std::ifstream in(std::string(ENGINE_SOURCE_DIR) + "/assets/data/tournament_rewards.json");
  const json table = json::parse(in).at(0);
  const json& tops = table.at("rewardTops");
  const json& packs = place <= static_cast<int>(tops.size()) ? tops.at(static_cast<std::size_t>(place - 1)).at("giftPacks")
                                                               : table.at("rewardNormal");
  std::pair<int, int> out;
  for (const json& pack : packs) {
    if (pack.at("gift") == "Gift_Gold") out.first += pack.at("count").get<int>();
    if (pack.at("gift") == "Gift_Gem") out.second += pack.at("count").get<int>();
  }
  return out;
}

std::string Iso(std::int64_t unix) {
  return DateTime(DateTime::UnixEpochTicks + unix * TimeSpan::TicksPerSecond, DateTimeKind::Utc).ToIsoText();
}

class TournamentManyClients : public ::testing::TestWithParam<StoreKind> {
 public:
  std::string Command(int i, std::int64_t now, const std::string& action) const {
    return std::string(TOURNAMENT_CLIENT) + " --cloud " + url_ + " --data-dir " + dirs_.File(Id(i)) + " --secret " +
           kSecret + " --now " + std::to_string(now) + " " + action + " 2>/dev/null";
  }
  std::vector<json> Phase(std::int64_t now, const std::string& action) {
    std::vector<std::string> commands;
    for (int i = 0; i < kClients; ++i) commands.push_back(Command(i, now, action));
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

TEST_P(TournamentManyClients, TheEndedTournamentIsResetOncePaysItsPlacesOnceAndSetsUpTheNext) {
  StoreUnderTest store(GetParam());
  TREEDB_SKIP_UNLESS_USABLE(store);
  ServiceUnderTest service(store.Open());
  url_ = service.Url();
  operator_ = GameClient(url_, "$operator");
  // The operator's switch and the first set-up: a day ago to an hour from the play.
  Write("Tournament", {{"activate", true},
                       {"normal", {{"setup", {{"start", Iso(kPlay - 86400)}, {"end", Iso(kEnd)}, {"stage", 7}}}}}});
  for (int i = 0; i < kClients; ++i) {
    std::filesystem::create_directories(dirs_.File(Id(i)));
    std::ofstream(dirs_.File(Id(i)) + "/identity.json") << json{{"id", Id(i)}, {"name", "Player " + Id(i)}}.dump();
  }

  // Everyone plays: client i rescues 60 - i, ties broken by time for the odd ones.
  std::vector<std::string> plays;
  for (int i = 0; i < kClients; ++i) {
    const int rescued = 60 - i - (i % 2);
    const int seconds = 300 + (i % 2 ? 10 : 20);
    plays.push_back(Command(i, kPlay, "play --rescued " + std::to_string(rescued) + " --seconds " + std::to_string(seconds)));
  }
  for (const json& play : RunAll(plays)) {
    EXPECT_EQ(play.value("state", ""), "shown") << play.dump();
    EXPECT_EQ(play.value("canPlay", false), true) << play.dump();
    EXPECT_EQ(play.value("posted", false), true) << play.dump();
  }
  const json entries = Read("Tournament/normal/playerDatas").value_or(json::object());
  ASSERT_EQ(entries.size(), static_cast<std::size_t>(kClients)) << "an entry was lost";
  // The best first: (60, 20 s) for 0, then (58, 10 s) for 1 and (58, 20 s) for 2, ...
  std::vector<std::string> ranking;
  for (int i = 0; i < kClients; ++i) ranking.push_back(Id(i));
  std::sort(ranking.begin(), ranking.end(), [&](const std::string& a, const std::string& b) {
    const auto ra = entries[a]["countRescued"].get<int>(), rb = entries[b]["countRescued"].get<int>();
    if (ra != rb) return ra > rb;
    return entries[a]["time"].get<std::string>() > entries[b]["time"].get<std::string>();
  });

  // 31 minutes after the end, everyone opens the board at once: one client resets.
  const std::int64_t due = kEnd + 31 * 60;
  int resets = 0;
  for (const json& visit : Phase(due, "visit")) {
    EXPECT_EQ(visit.value("state", ""), "shown") << visit.dump();
    EXPECT_EQ(visit.value("canPlay", true), false) << "the next tournament starts in ten minutes";
    resets += visit.value("resets", 0);
  }
  EXPECT_EQ(resets, 1) << "exactly one client resets";
  EXPECT_FALSE(Read("Tournament/normal/playerDatas")) << "the old entries are gone";
  const auto setup = TournamentSetup::FromJson(Read("Tournament/normal/setup").value_or(json()));
  ASSERT_TRUE(setup);
  EXPECT_EQ(JsonParse::ToJson(setup->ToJson()), JsonParse::ToJson(TournamentSetup{
      DateTime(DateTime::UnixEpochTicks + (due + 600) * TimeSpan::TicksPerSecond, DateTimeKind::Utc),
      DateTime(DateTime::UnixEpochTicks + (due + 5 * 86400) * TimeSpan::TicksPerSecond, DateTimeKind::Utc),
      setup->stage}.ToJson()));
  EXPECT_GE(setup->stage, 2);
  const json tops = Read("Tournament/normal/playerTops").value_or(json::object());
  ASSERT_EQ(tops.size(), static_cast<std::size_t>(kClients));
  for (int place = 1; place <= kClients; ++place)
    EXPECT_EQ(tops.value(ranking[static_cast<std::size_t>(place - 1)], 0), place) << ranking[static_cast<std::size_t>(place - 1)];

  // Each claims its place twice: paid once, the second claim finds none.
  const std::vector<json> claims = Phase(due + 60, "claim");
  for (int place = 1; place <= kClients; ++place) {
    const std::string& id = ranking[static_cast<std::size_t>(place - 1)];
    const json& claim = claims[static_cast<std::size_t>(std::stoi(id.substr(1)) - 100)];
    SCOPED_TRACE(id + " at place " + std::to_string(place) + ": " + claim.dump());
    EXPECT_EQ(claim.value("claimable", false), true);
    EXPECT_EQ(claim.value("place", 0), place);
    EXPECT_EQ(claim.value("again", 0), -1);
    const auto [gold, gem] = Reward(place);
    EXPECT_EQ(claim.value("gold", -1), gold);
    EXPECT_EQ(claim.value("gem", -1), gem);
  }
  EXPECT_FALSE(Read("Tournament/normal/playerTops")) << "every place was claimed";
}

INSTANTIATE_TEST_SUITE_P(Stores, TournamentManyClients, ::testing::Values(StoreKind::Sqlite, StoreKind::Postgres),
                         [](const auto& p) { return std::string(NameOf(p.param)); });

}  // namespace
}  // namespace treedb::testing
