// Gift codes against the treedb service, on both stores: many players
// redeeming one code at the same moment never pass its limit, and each
// redeems once.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>

#include "Scripts/Others/Cloud/GiftCodeAPI.h"
#include "TreedbTestSupport.h"

namespace treedb::testing {
namespace {

using Receipt = GiftCodeAPI::Receipt;

// Races real service clients for one gift code, then tries to get past the code's limit with
// hand-made writes. The fixture keeps no state: each test opens its own store and service, and an
// operator client seeds the code before any player acts. Redeem turns a transaction's outcome into
// a receipt, and both tests end by reading the stored receipts back, so what clients were told is
// checked against what was kept.
class GiftCodeOnEachStore : public ::testing::TestWithParam<StoreKind> {};

// One redemption by a game client: the game's own update on "received".
Receipt Redeem(engine::ICloudTree& client, const std::string& player, std::int32_t max) {
  // Shared with the update, which records its reason here; starting at failed covers an attempt
  // that never reaches a decision.
  auto verdict = std::make_shared<Receipt>(Receipt::failed);
  auto task = client.RunTransaction(client.Reference("GiftCode/DROP10/received"), GiftCodeAPI::Receive(player, max, verdict));
  if (!AwaitTask(client, task, 30000) || !task.IsCompleted()) return Receipt::failed;
  // No commit means the update itself declined, so its verdict (received or expired) is the
  // answer.
  return task.Result()->committed ? Receipt::granted : *verdict;
}

TEST_P(GiftCodeOnEachStore, FiftyPlayersRedeemingACodeOfTenAtOnceGetTenGrantsEachOnce) {
  StoreUnderTest store(GetParam());
  TREEDB_SKIP_UNLESS_USABLE(store);
  ServiceUnderTest service(store.Open());
  auto operatorClient = GameClient(service.Url(), WriteRules::kOperator);
  auto seed = operatorClient->SetValue(operatorClient->Reference("GiftCode/DROP10"),
                                       {{"codeId", "DROP10"},
                                        {"actions", json::array({{{"key", "gold"}, {"value", "100"}}})},
                                        {"max", 10}});
  ASSERT_TRUE(AwaitTask(*operatorClient, seed));
  ASSERT_TRUE(seed.IsCompleted()) << seed.Error();

  constexpr int kPlayers = 50;
  const auto started = std::chrono::steady_clock::now();
  std::mutex lock;
  std::map<std::string, std::vector<Receipt>> receipts;  // each player's first and second attempt
  // Start gate: each thread counts itself in only after building its client, so set-up time does
  // not stagger the first redemptions.
  std::atomic<int> ready{0};
  std::vector<std::thread> players;
  for (int i = 0; i < kPlayers; ++i)
    players.emplace_back([&, i] {
      const std::string player = "player" + std::to_string(i);
      auto client = GameClient(service.Url(), player);
      // Everyone starts together.
      ++ready;
      while (ready.load() < kPlayers) std::this_thread::yield();
      const Receipt first = Redeem(*client, player, 10);
      // Runs after the first attempt has ended, so a winner's own receipt is already stored.
      const Receipt second = Redeem(*client, player, 10);
      std::lock_guard<std::mutex> guard(lock);
      receipts[player] = {first, second};
    });
  for (auto& t : players) t.join();
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));

  std::set<std::string> granted;
  for (const auto& [player, r] : receipts) {
    SCOPED_TRACE(player);
    ASSERT_EQ(r.size(), 2u);
    if (r[0] == Receipt::granted) {
      granted.insert(player);
      EXPECT_EQ(r[1], Receipt::received) << "a second redemption of the same player grants nothing";
    } else {
      // Receipts are not removed here, so a player who once finds the code full finds it full
      // again.
      EXPECT_EQ(r[0], Receipt::expired) << "every other player finds the code used up";
      EXPECT_EQ(r[1], Receipt::expired);
    }
  }
  EXPECT_EQ(granted.size(), 10u);

  auto read = operatorClient->Read(operatorClient->Reference("GiftCode/DROP10/received"));
  ASSERT_TRUE(AwaitTask(*operatorClient, read));
  ASSERT_TRUE(read.IsCompleted() && read.Result()->value);
  const json& stored = *read.Result()->value;
  ASSERT_TRUE(stored.is_object());
  // Ten stored receipts, each belonging to a granted player, match the ten grants exactly: none
  // was lost or left unreported.
  EXPECT_EQ(stored.size(), 10u);
  for (const auto& [player, id] : stored.items()) {
    EXPECT_TRUE(granted.contains(player)) << player;
    EXPECT_EQ(id, player);
  }
}

// A client that writes the receipts by hand cannot slip past the limit or
// drop other players' receipts: the service checks every such write.
TEST_P(GiftCodeOnEachStore, TheServiceRefusesReceiptsBeyondTheLimitOrNotTheWritersOwn) {
  StoreUnderTest store(GetParam());
  TREEDB_SKIP_UNLESS_USABLE(store);
  ServiceUnderTest service(store.Open());
  auto operatorClient = GameClient(service.Url(), WriteRules::kOperator);
  // Ann's receipt already uses up the limit of 1.
  auto seed = operatorClient->SetValue(operatorClient->Reference("GiftCode/DROP10"),
                                       {{"codeId", "DROP10"}, {"max", 1}, {"received", {{"ann", "ann"}}}});
  ASSERT_TRUE(AwaitTask(*operatorClient, seed));
  auto bob = GameClient(service.Url(), "bob");
  // The first write keeps ann but makes two receipts against a limit of 1; the second holds just
  // one, within the limit, but drops ann's.
  for (const json& receipts : {json{{"ann", "ann"}, {"bob", "bob"}}, json{{"bob", "bob"}}}) {
    SCOPED_TRACE(receipts.dump());
    auto write = bob->SetValue(bob->Reference("GiftCode/DROP10/received"), receipts);
    // The wait must succeed first, so that a time-out is not mistaken for a refusal.
    ASSERT_TRUE(AwaitTask(*bob, write));
    EXPECT_TRUE(write.IsFailed());
  }
  // With the true limit the update declines by itself, hence expired rather than failed.
  EXPECT_EQ(Redeem(*bob, "bob", 1), Receipt::expired);
  // The game's update, told a stale limit, still meets the service's refusal.
  EXPECT_EQ(Redeem(*bob, "bob", 5), Receipt::failed);
  auto read = bob->Read(bob->Reference("GiftCode/DROP10/received"));
  ASSERT_TRUE(AwaitTask(*bob, read));
  EXPECT_EQ(*read.Result()->value, (json{{"ann", "ann"}}));
}

INSTANTIATE_TEST_SUITE_P(Stores, GiftCodeOnEachStore, ::testing::Values(StoreKind::Sqlite, StoreKind::Postgres),
                         [](const auto& param) { return std::string(NameOf(param.param)); });

}  // namespace
}  // namespace treedb::testing
