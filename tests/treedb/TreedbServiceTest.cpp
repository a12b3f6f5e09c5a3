// The service under load and abuse: malformed requests, stalled and vanishing
// clients, many clients racing compare-and-set on one node, a node killed in
// the middle of writes, and two nodes sharing one PostgreSQL.
#include <httplib.h>
#include <sqlite3.h>

#include <atomic>
#include <set>

#include "TreedbTestSupport.h"

namespace treedb::testing {
namespace {

// Builds the exact bytes of a signed PUT for RawRequest. The target goes in as it is, with no
// escaping, so a test can send paths that an HTTP client library might tidy up. The player
// defaults to the operator, so that a refusal comes from the form of the request and not from the
// write rules. Content-Length is the size of the full body; a test that cuts bytes off the end
// thus leaves the server waiting for them.
std::string Put(const std::string& target, const std::string& body, const std::string& player = WriteRules::kOperator) {
  return "PUT " + target + " HTTP/1.1\r\nHost: t\r\nConnection: close\r\nX-Player-Id: " + player +
         "\r\nX-Player-Token: " + engine::PlayerToken::Sign(kSecret, player) +
         "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}
// The bodiless counterpart of Put, signed as the operator; it serves GET, DELETE and methods the
// service does not offer.
std::string Request(const std::string& method, const std::string& target) {
  return method + " " + target + " HTTP/1.1\r\nHost: t\r\nConnection: close\r\nX-Player-Id: $operator\r\nX-Player-Token: " +
         engine::PlayerToken::Sign(kSecret, WriteRules::kOperator) + "\r\nContent-Length: 0\r\n\r\n";
}

// Reads the whole tree without signing in. No reply or a status other than 200 gives the string
// "unreadable", which equals no tree a test expects; a body that does not parse gives a discarded
// value instead of an exception.
json ReadRoot(int port) {
  httplib::Client client("127.0.0.1", port);
  auto res = client.Get("/.json");
  return res && res->status == 200 ? json::parse(res->body, nullptr, false) : json("unreadable");
}

TEST(TreedbService, BadRequestsAreAnsweredWithTheirErrorAndChangeNothing) {
  StoreUnderTest store(StoreKind::Sqlite);
  ServiceOptions options = ServiceUnderTest::DefaultOptions();
  // The cap is 65,536 bytes. The oversized case sends 70 * 1024 characters and two quotes, 71,682
  // bytes, and the nested body has only 80, so size cannot be the reason for refusing that one.
  options.maxBodyBytes = 64 * 1024;
  ServiceUnderTest service(store.Open(), options);
  // Puts something under /a for the bad writes to damage, and shows that a well-formed Put passes,
  // so that a refusal below is due to the defect of its case.
  ASSERT_EQ(RawRequest(service.Port(), Put("/a.json", R"({"keep": 1})")), 200);
  const json before = ReadRoot(service.Port());

  const std::string deep = std::string(40, '[') + std::string(40, ']');
  struct Case {
    const char* what;
    std::string request;
    int status;
  };
  // Each request but the last carries a valid operator token. The escapes %01 and %23 stand for a
  // control character and '#', so those two cases test the decoded key.
  const Case cases[] = {
      {"malformed JSON", Put("/a.json", "{not json"), 400},
      {"an empty body", Put("/a.json", ""), 400},
      {"a refused key in the body", Put("/a.json", R"({"a.b": 1})"), 400},
      {"a body nested too deep", Put("/a.json", deep), 400},
      {"a body over the size cap", Put("/a.json", "\"" + std::string(70 * 1024, 'x') + "\""), 413},
      {"a '..' segment", Put("/a/../b.json", "1"), 400},
      {"an empty segment", Put("/a//b.json", "1"), 400},
      {"a trailing slash", Put("/a/.json", "1"), 400},
      {"a control character", Put("/a/b%01c.json", "1"), 400},
      {"a forbidden character", Put("/a/b%23c.json", "1"), 400},
      {"an over-long key", Put("/a/" + std::string(CloudPath::kMaxKeyBytes + 1, 'k') + ".json", "1"), 400},
      {"a path deeper than the limit", Put("/" + [] {
         // The loop includes i == kMaxDepth and so makes kMaxDepth + 1 segments, one too many; a
         // limit of 2 would give d/d/d.
         std::string p;
         for (std::size_t i = 0; i <= CloudPath::kMaxDepth; ++i) p += (i ? "/" : "") + std::string("d");
         return p;
       }() + ".json", "1"), 400},
      {"an over-long address", Request("GET", "/" + std::string(10000, 'a') + ".json"), 414},
      {"no .json", Put("/a", "1"), 400},
      {"the root written whole", Put("/.json", R"({"a": 1})"), 400},
      {"the root removed", Request("DELETE", "/.json"), 400},
      {"a PATCH that is not an object", "PATCH /a.json HTTP/1.1\r\nHost: t\r\nConnection: close\r\nX-Player-Id: $operator\r\n"
                                         "X-Player-Token: " + engine::PlayerToken::Sign(kSecret, WriteRules::kOperator) +
                                         "\r\nContent-Length: 3\r\n\r\n[1]", 400},
      {"an unquoted orderBy", Request("GET", "/a.json?orderBy=countRescued"), 400},
      {"a negative limit", Request("GET", "/a.json?orderBy=%22k%22&limitToLast=-1"), 400},
      {"an unknown query", Request("GET", "/a.json?startAt=1"), 400},
      {"a query on a write", Put("/a.json?limitToLast=1", "1"), 400},
      {"another method", Request("POST", "/a.json"), 405},
      {"a stale If-Match", "PUT /a.json HTTP/1.1\r\nHost: t\r\nConnection: close\r\nX-Player-Id: $operator\r\nX-Player-Token: " +
                              engine::PlayerToken::Sign(kSecret, WriteRules::kOperator) +
                              "\r\nIf-Match: \"0123\"\r\nContent-Length: 1\r\n\r\n2", 412},
      {"not HTTP", "hello\r\n\r\n", 400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // RawRequest returns an empty optional when no status line came, and that equals no status, so
    // a silently closed connection fails the case.
    EXPECT_EQ(RawRequest(service.Port(), c.request), c.status);
  }
  // Compared once after all the cases: a difference says that one of them wrote, but not which.
  EXPECT_EQ(ReadRoot(service.Port()), before);
}

TEST(TreedbService, StalledAndVanishingClientsWriteNothingAndBlockNobody) {
  StoreUnderTest store(StoreKind::Sqlite);
  ServiceOptions options = ServiceUnderTest::DefaultOptions();
  // Far below the 3000 ms a stalled client waits for its answer. Should each of them hold one of
  // the 4 threads, the 8 clients are through in two rounds, about 600 ms.
  options.readTimeoutMs = 300;
  options.threads = 4;
  ServiceUnderTest service(store.Open(), options);
  const std::string full = Put("/a.json", R"({"x": "a value long enough to cut"})");
  // The headers stay whole and announce 35 body bytes, of which only 25 are sent. The server can
  // tell that the body is incomplete only by waiting or by seeing the connection close.
  const std::string cut = full.substr(0, full.size() - 10);

  // More stalled clients than the service has threads: each is dropped at the read time-out.
  std::vector<std::thread> stalled;
  std::atomic<int> refused{0}, otherwise{0};
  for (int i = 0; i < 8; ++i)
    stalled.emplace_back([&] {
      const auto status = RawRequest(service.Port(), cut, 3000);
      // A connection closed without a status line counts as otherwise: a stalled client must be
      // told with a 4xx, not just dropped.
      if (status && *status >= 400 && *status < 500) ++refused;
      else ++otherwise;
    });
  // Clients that vanish halfway through a body.
  for (int i = 0; i < 8; ++i) RawRequest(service.Port(), cut, 1000, true);
  // The threads use the service, the cut request and the counters by reference, so they must end
  // before the counters are read and before this scope closes.
  for (auto& t : stalled) t.join();
  EXPECT_EQ(refused.load(), 8) << otherwise.load() << " stalled clients got no 4xx";
  // The service still serves, and nothing of the cut requests was stored.
  EXPECT_EQ(RawRequest(service.Port(), Put("/b.json", "1")), 200);
  // The tree must hold b and nothing else, so even an empty or partial /a would fail here.
  EXPECT_EQ(ReadRoot(service.Port()), json({{"b", 1}}));
}

class TreedbOnEachStore : public ::testing::TestWithParam<StoreKind> {};

// Clients in threads, each a game client of its own, increment one node by transactions.
TEST_P(TreedbOnEachStore, FiftyClientsRacingCompareAndSetLoseNoIncrement) {
  // Declared before the service, so it is destroyed after it: the temporary folder or the schema
  // goes only once the service has stopped.
  StoreUnderTest store(GetParam());
  TREEDB_SKIP_UNLESS_USABLE(store);
  ServiceUnderTest service(store.Open());
  constexpr int kClients = 50;
  constexpr int kEach = 4;
  std::atomic<int> committed{0}, failed{0}, runs{0};
  std::vector<std::thread> threads;
  for (int i = 0; i < kClients; ++i) {
    threads.emplace_back([&] {
      // The client is made, polled and destroyed in its own thread, so no two threads share one.
      auto client = GameClient(service.Url(), WriteRules::kOperator);
      for (int n = 0; n < kEach; ++n) {
        // The function can run several times for one transaction, so it works out the new count
        // from the value it is handed and keeps nothing between runs except the tally in runs. A
        // missing or non-integer value counts as 0.
        auto task = client->RunTransaction(client->Reference("Arena/counter"), [&](const std::optional<json>& v) {
          ++runs;
          const std::int64_t count = v && v->is_number_integer() ? v->get<std::int64_t>() : 0;
          return engine::CloudTransactionStep::Commit(count + 1);
        });
        if (!AwaitTask(*client, task, 60000)) {
          ++failed;
          continue;
        }
        if (task.IsCompleted() && task.Result()->committed) ++committed;
        else ++failed;
      }
    });
  }
  for (auto& t : threads) t.join();
  auto reader = GameClient(service.Url(), "reader");
  auto read = reader->Read(reader->Reference("Arena/counter"));
  ASSERT_TRUE(AwaitTask(*reader, read));
  ASSERT_TRUE(read.IsCompleted()) << read.Error();
  ASSERT_TRUE(read.Result()->value);
  // A lost increment would leave the counter below the commits, one applied twice would put it
  // above. If 197 of the 200 transactions commit, the counter must read 197.
  EXPECT_EQ(read.Result()->value->get<std::int64_t>(), committed.load()) << failed.load() << " transactions failed";
  EXPECT_GT(committed.load(), kClients) << "most transactions should commit within their runs";
  // Without a conflict each transaction runs its function once and the two numbers are equal; then
  // the equality above would prove nothing about racing.
  EXPECT_GT(runs.load(), committed.load()) << "the clients never raced";
}

// The last argument ends each test's name in sqlite or postgresql instead of an index. GoogleTest
// accepts only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Stores, TreedbOnEachStore, ::testing::Values(StoreKind::Sqlite, StoreKind::Postgres),
                         [](const auto& param) { return std::string(NameOf(param.param)); });

TEST(TreedbProcessTest, KilledMidWritesItKeepsEveryAcknowledgedWrite) {
  StoreUnderTest store(StoreKind::Sqlite);
  const int port = FreePort();
  // The node is a process of its own, so that SIGKILL can end it without any cleanup while the
  // test lives on.
  auto node = std::make_unique<TreedbProcess>(store.Spec(), port);
  ASSERT_TRUE(node->WaitReady());

  std::atomic<bool> stop{false};
  // Needs no lock: only the writer appends, and the test reads it after the join.
  std::vector<int> acknowledged;
  std::thread writer([&] {
    httplib::Client client("127.0.0.1", port);
    // Bounds the wait for a reply that never comes, so that the join below ends.
    client.set_read_timeout(2, 0);
    const httplib::Headers auth = {{"X-Player-Id", WriteRules::kOperator},
                                   {"X-Player-Token", engine::PlayerToken::Sign(kSecret, WriteRules::kOperator)}};
    for (int i = 0; !stop; ++i) {
      const std::string body = json({{"n", i}, {"pad", std::string(200, 'p')}}).dump();
      // Each write has its own key, so none hides the loss of an earlier one.
      auto res = client.Put(("/log/k" + std::to_string(i) + ".json").c_str(), auth, body, "application/json");
      if (!res) break;  // the node is gone
      // Only answered writes are recorded. The one in flight at the kill may be stored or not, and
      // the test asks nothing of it.
      if (res->status == 200) acknowledged.push_back(i);
    }
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  // The kill comes before stop is set, so the writer is still sending when it lands. Kill also
  // waits for the process to end, so the file and the port are released before they are used
  // again.
  node->Kill();
  stop = true;
  writer.join();
  ASSERT_GT(acknowledged.size(), 5u) << "too few writes before the kill to tell anything";

  // The file is a sound database.
  sqlite3* db = nullptr;
  // The spec is "sqlite:" and the path; substr(7) drops those seven characters.
  ASSERT_EQ(sqlite3_open(store.Spec().substr(7).c_str(), &db), SQLITE_OK);
  sqlite3_stmt* check = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
  // SQLite answers a single row "ok" for a sound file and describes the problems otherwise. The
  // text belongs to the statement, so it is read before the finalize.
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
  sqlite3_finalize(check);
  sqlite3_close(db);

  // A new node on the same file serves every acknowledged write.
  node = std::make_unique<TreedbProcess>(store.Spec(), port);
  ASSERT_TRUE(node->WaitReady());
  httplib::Client client("127.0.0.1", port);
  auto res = client.Get("/log.json");
  ASSERT_TRUE(res);
  const json log = json::parse(res->body, nullptr, false);
  ASSERT_TRUE(log.is_object());
  for (const int i : acknowledged) {
    const std::string key = "k" + std::to_string(i);
    ASSERT_TRUE(log.contains(key)) << "acknowledged write " << key << " is lost";
    // Looking up a missing key in a const json is undefined, so the contains check must come first
    // and be fatal.
    EXPECT_EQ(log[key]["n"], i);
  }
}

TEST(TreedbProcessTest, TwoNodesOnOnePostgresServeOneTree) {
  StoreUnderTest store(StoreKind::Postgres);
  TREEDB_SKIP_UNLESS_USABLE(store);
  // Both nodes are declared after the store and therefore stop before its schema is dropped.
  TreedbProcess a(store.Spec(), FreePort());
  TreedbProcess b(store.Spec(), FreePort());
  ASSERT_TRUE(a.WaitReady());
  ASSERT_TRUE(b.WaitReady());

  // A player's write through one node is read through the other.
  auto ann = GameClient(a.Url(), "ann");
  auto bob = GameClient(b.Url(), "bob");
  auto write = ann->SetRawJson(ann->Reference("Profile/ann"), R"({"id": "ann", "level": 12})");
  ASSERT_TRUE(AwaitTask(*ann, write));
  ASSERT_TRUE(write.IsCompleted()) << write.Error();
  auto read = bob->Read(bob->Reference("Profile/ann/level"));
  ASSERT_TRUE(AwaitTask(*bob, read));
  ASSERT_TRUE(read.IsCompleted()) << read.Error();
  EXPECT_EQ(read.Result()->value, json(12));
  // The write rules hold on either node: bob cannot write ann's profile through b.
  auto refused = bob->SetValue(bob->Reference("Profile/ann/level"), 60);
  ASSERT_TRUE(AwaitTask(*bob, refused));
  EXPECT_TRUE(refused.IsFailed());

  // Transactions through both nodes at once count every commit once.
  std::atomic<int> committed{0};
  std::vector<std::thread> threads;
  for (int i = 0; i < 16; ++i) {
    threads.emplace_back([&, i] {
      // Odd clients go through a and even ones through b, eight on each, with 5 transactions
      // apiece: at most 80 commits.
      auto client = GameClient(i % 2 ? a.Url() : b.Url(), WriteRules::kOperator);
      for (int n = 0; n < 5; ++n) {
        auto task = client->RunTransaction(client->Reference("Arena/counter"), [](const std::optional<json>& v) {
          return engine::CloudTransactionStep::Commit((v ? v->get<std::int64_t>() : 0) + 1);
        });
        if (AwaitTask(*client, task, 60000) && task.IsCompleted() && task.Result()->committed) ++committed;
      }
    });
  }
  for (auto& t : threads) t.join();
  auto total = ann->Read(ann->Reference("Arena/counter"));
  ASSERT_TRUE(AwaitTask(*ann, total));
  ASSERT_TRUE(total.IsCompleted() && total.Result()->value);
  // The total is read through a but includes the commits made through b. A comparison guarded only
  // within one process would lose increments here.
  EXPECT_EQ(total.Result()->value->get<std::int64_t>(), committed.load());
  EXPECT_GT(committed.load(), 0);
}

}  // namespace
}  // namespace treedb::testing
