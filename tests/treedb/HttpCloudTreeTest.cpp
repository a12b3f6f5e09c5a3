// What the game's HTTP cloud client does when the other side misbehaves: every
// request ends, in failure, within its time-outs, and the service's refusals
// reach the caller.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

#include "LoopbackHttpServer.h"
#include "TreedbTestSupport.h"

namespace treedb::testing {
namespace {

using engine::testing::LoopbackHttpServer;

std::unique_ptr<engine::HttpCloudTree> ClientOn(const std::string& url, int timeoutMs) {
  engine::HttpCloudTreeSettings settings;
  settings.baseUrl = url;
  settings.connectTimeoutMs = timeoutMs;
  settings.requestTimeoutMs = timeoutMs;
  settings.credentials = [] { return CredentialsOf("ann"); };
  return std::make_unique<engine::HttpCloudTree>(settings);
}

TEST(HttpCloudTree, EveryRequestEndsInFailureWhenTheServerMisbehaves) {
  LoopbackHttpServer server([](httplib::Server& s, const std::atomic<bool>& stopping) {
    s.Get("/stall.json", [&](const httplib::Request&, httplib::Response& res) {
      // Stalls for up to 300 x 10 ms = 3 s, well past the client's 400 ms and the 2 s limit
      // checked below, and stops early when the server shuts down.
      for (int i = 0; i < 300 && !stopping; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      res.set_content("1", "application/json");
    });
    s.Get("/garbage.json", [](const httplib::Request&, httplib::Response& res) { res.set_content("{not json", "text/plain"); });
    s.Get("/broken.json", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content(R"({"error": "store down"})", "application/json");
    });
    // Valid JSON, so the body is no reason to fail; a transaction needs the ETag to make its write
    // conditional on the value it read.
    s.Get("/noetag.json", [](const httplib::Request&, httplib::Response& res) { res.set_content("3", "application/json"); });
  });
  struct Case {
    const char* what;
    std::string url;
    // The client adds ".json": the path "stall" asks for /stall.json.
    std::string path;
    bool transaction;
    const char* error;  // a part of the failure's message
  };
  const Case cases[] = {
      {"a server that never answers", server.Url(""), "stall", false, "timed out"},
      {"nobody listening", "http://127.0.0.1:" + std::to_string(FreePort()), "x", false, "GET"},
      {"a reply that is not JSON", server.Url(""), "garbage", false, "not JSON"},
      {"a server fault", server.Url(""), "broken", false, "store down"},
      {"a transaction's read without an ETag", server.Url(""), "noetag", true, "ETag"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new client for each case, so PendingCount below counts this request alone.
    auto client = ClientOn(c.url, 400);
    const auto started = std::chrono::steady_clock::now();
    std::string error;
    if (c.transaction) {
      auto task = client->RunTransaction(client->Reference(c.path),
                                         [](const auto&) { return engine::CloudTransactionStep::Commit(1); });
      // The 5000 ms allowance is longer than the 2 s limit, so a request that ends late is still
      // caught by the time check, with its message known.
      ASSERT_TRUE(AwaitTask(*client, task, 5000));
      ASSERT_TRUE(task.IsFailed());
      error = task.Error();
    } else {
      auto task = client->Read(client->Reference(c.path));
      ASSERT_TRUE(AwaitTask(*client, task, 5000));
      ASSERT_TRUE(task.IsFailed());
      error = task.Error();
    }
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2)) << "waited past the time-out";
    // A failed request has to leave the client's queue as well.
    EXPECT_EQ(client->PendingCount(), 0u);
  }
}

TEST(HttpCloudTree, RefusedWritesFailWithTheServicesReasonAndLaterOpsStillRun) {
  StoreUnderTest store(StoreKind::Sqlite);
  ServiceUnderTest service(store.Open());
  auto ann = GameClient(service.Url(), "ann");
  // The four requests are issued without waiting in between, so the refused ones sit ahead of
  // others that must still go through.
  auto refused = ann->SetValue(ann->Reference("Profile/bob/level"), 60);
  auto ownTx = ann->RunTransaction(ann->Reference("Profile/ann"), [](const std::optional<json>&) {
    return engine::CloudTransactionStep::Commit({{"id", "ann"}, {"level", 2}});
  });
  // The player may write its own profile but not this path, though it carries the player's id.
  auto foreignTx = ann->RunTransaction(ann->Reference("PlayerBanned/ann"),
                                       [](const auto&) { return engine::CloudTransactionStep::Commit(false); });
  auto read = ann->Read(ann->Reference("Profile"));
  // Only the last request is awaited; the checks on the earlier three rely on the client finishing
  // its requests in the order of issue.
  ASSERT_TRUE(AwaitTask(*ann, read));
  ASSERT_TRUE(refused.IsFailed());
  EXPECT_NE(refused.Error().find("403"), std::string::npos) << refused.Error();
  ASSERT_TRUE(ownTx.IsCompleted()) << ownTx.Error();
  EXPECT_TRUE(ownTx.Result()->committed);
  ASSERT_TRUE(foreignTx.IsFailed()) << "a refused compare-and-set is a failure, not a lost race to retry";
  ASSERT_TRUE(read.IsCompleted());
  // Ann's transaction shows in the later read, and bob is absent, so the refused level 60 left
  // nothing behind.
  EXPECT_EQ(read.Result()->value, json({{"ann", {{"id", "ann"}, {"level", 2}}}}));
}

}  // namespace
}  // namespace treedb::testing
