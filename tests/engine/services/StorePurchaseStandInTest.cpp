#include "engine/services/StorePurchaseStandIn.h"

#include <gtest/gtest.h>

#include "engine/services/AttributionStandIn.h"
#include "ServiceTestSupport.h"

namespace engine {
namespace {

TEST(StorePurchaseStandIn, ScriptedOutcomesEndOnTheNextPollInOrder) {
  StorePurchaseStandIn store;
  // Scripted outcomes are used up in order, one per Buy: the first purchase fails, the second is
  // cancelled, and the two left without a script complete.
  store.ScriptNext(PurchaseOutcome::Failure, "card expired");
  store.ScriptNext(PurchaseOutcome::Cancelled);
  auto failed = store.Buy("gem_pack_1");
  auto cancelled = store.Buy("gem_pack_2");
  auto bought = store.Buy("remove_ads");
  auto boughtAgain = store.Buy("remove_ads");
  EXPECT_FALSE(failed.IsDone() || bought.IsDone()) << "a purchase never ends inside Buy";
  store.Poll();
  ASSERT_TRUE(failed.IsFailed());
  EXPECT_NE(failed.Error().find("card expired"), std::string::npos);
  EXPECT_TRUE(cancelled.IsCancelled());
  ASSERT_TRUE(bought.IsCompleted());
  ASSERT_TRUE(boughtAgain.IsCompleted());
  EXPECT_EQ(bought.Result()->productId, "remove_ads");
  EXPECT_NE(bought.Result()->transactionId, boughtAgain.Result()->transactionId);
  // Only completed purchases are listed, and buying the same product twice leaves two entries.
  EXPECT_EQ(store.Bought(), (std::vector<std::string>{"remove_ads", "remove_ads"}));
}

TEST(AttributionStandIn, KeepsAndLogsEachRecord) {
  // The capture must exist before the tracking calls to see their log lines; 0.02 is logged with
  // six decimals.
  engine::testing::LogCapture log;
  AttributionStandIn attribution;
  attribution.TrackAdRevenue({"stand-in", "unit-7", AdFormat::Interstitial, "reborn_hero", 0.02, "USD"});
  attribution.TrackEvent("win_game", {{"stage", "3"}});
  ASSERT_EQ(attribution.Revenues().size(), 1u);
  EXPECT_EQ(attribution.Revenues()[0].adUnitId, "unit-7");
  ASSERT_EQ(attribution.Events().size(), 1u);
  EXPECT_EQ(attribution.Events()[0].values.at("stage"), "3");
  EXPECT_TRUE(log.Contains(LogLevel::Info, "0.020000 USD"));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "win_game stage=3"));
}

}  // namespace
}  // namespace engine
