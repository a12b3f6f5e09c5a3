// The treedb service on loopback: reads and compare-and-set increments per
// second with 1, 8 and 50 clients, on SQLite and (when $TREEDB_TEST_POSTGRES
// names a cluster) on PostgreSQL, with the 99th percentile of a request's
// time. The baseline beside them is the in-process tree doing the same
// increments through its client.
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "TreeService.h"
#include "TreeStore.h"
#include "WriteRules.h"
#include "engine/services/MemoryCloudClient.h"
#include "engine/services/MemoryCloudTree.h"
#include "engine/services/PlayerToken.h"

namespace {

using Clock = std::chrono::steady_clock;
using treedb::json;
// Used both in the service's options and to sign the operator's token below; the two must agree.
constexpr const char* kSecret = "bench-secret";
constexpr double kSeconds = 2.0;

// perSecond is already a rate, while failures is a plain count that the caller divides by
// kSeconds. p99Ms times whole steps, not single requests: a CAS step is a read and a write.
struct Figures {
  double perSecond = 0;
  double p99Ms = 0;
  long failures = 0;
};

// Sorts the caller's vector in place. The index is rounded down: 150 samples give 148.5, so entry
// 148, the second largest.
double P99(std::vector<double>& ms) {
  if (ms.empty()) return 0;
  std::sort(ms.begin(), ms.end());
  return ms[std::min(ms.size() - 1, static_cast<std::size_t>(static_cast<double>(ms.size()) * 0.99))];
}

// Runs `clients` threads doing `step` until the time is up; a step answers how many operations it completed.
template <typename Step>
Figures Drive(int clients, int port, Step step) {
  std::atomic<bool> stop{false};
  std::atomic<long> done{0}, failed{0};
  // One list per thread, sized before the threads start, so each thread appends to its own without
  // a lock.
  std::vector<std::vector<double>> latencies(static_cast<std::size_t>(clients));
  std::vector<std::thread> threads;
  for (int i = 0; i < clients; ++i) {
    threads.emplace_back([&, i] {
      httplib::Client client("127.0.0.1", port);
      client.set_keep_alive(true);
      client.set_tcp_nodelay(true);
      client.set_read_timeout(10, 0);
      // The flag is read only between steps: a step under way when the time is up is finished and
      // counted.
      while (!stop) {
        const auto start = Clock::now();
        const int ok = step(client);
        // Failed steps are timed too, so the p99 includes lost races.
        latencies[static_cast<std::size_t>(i)].push_back(
            std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (ok > 0) done += ok;
        else ++failed;
      }
    });
  }
  std::this_thread::sleep_for(std::chrono::duration<double>(kSeconds));
  stop = true;
  // The lists are plain vectors, so they may be read only once the threads have ended.
  for (auto& t : threads) t.join();
  std::vector<double> all;
  for (auto& l : latencies) all.insert(all.end(), l.begin(), l.end());
  return {static_cast<double>(done) / kSeconds, P99(all), failed};
}

void RunStore(const std::string& name, const std::string& spec) {
  std::string error;
  std::shared_ptr<treedb::TreeStore> store = treedb::OpenStore(spec, &error);
  if (!store) {
    std::printf("%s: cannot open: %s\n", name.c_str(), error.c_str());
    return;
  }
  treedb::ServiceOptions options;
  options.secret = kSecret;
  // Above the 50 clients of the largest round.
  options.threads = 96;
  treedb::TreeService service(store, options);
  // Port 0 lets the system pick a free one; the clients use the port Start returns.
  const int port = service.Start("127.0.0.1", 0);
  const httplib::Headers auth = {{"X-Player-Id", treedb::WriteRules::kOperator},
                                 {"X-Player-Token", engine::PlayerToken::Sign(kSecret, treedb::WriteRules::kOperator)}};
  {
    // Both values must exist before the timing: the steps count any answer but 200 as a failure.
    // The block ends the seeding client before the measured ones start.
    httplib::Client seed("127.0.0.1", port);
    seed.Put("/bench/profile.json", auth,
             R"({"id": "p1", "playerName": "Ann", "level": 12, "heroes": [{"Item1": 1, "Item2": 7}], "gold": 123456})",
             "application/json");
    seed.Put("/bench/counter.json", auth, "0", "application/json");
  }
  // The clients of a round all raise the same counter, so the rounds of 8 and 50 measure
  // contention. The counter isn't reset and goes on from round to round.
  for (const int clients : {1, 8, 50}) {
    const Figures reads = Drive(clients, port, [](httplib::Client& c) {
      auto res = c.Get("/bench/profile.json");
      return res && res->status == 200 ? 1 : 0;
    });
    // One compare-and-set increment: read the counter and its ETag, write it back one higher under If-Match;
    // a lost race (412) counts as a failed attempt.
    const Figures cas = Drive(clients, port, [&auth](httplib::Client& c) {
      auto read = c.Get("/bench/counter.json");
      if (!read || read->status != 200) return 0;
      const std::int64_t n = json::parse(read->body, nullptr, false).get<std::int64_t>();
      httplib::Headers headers = auth;
      headers.emplace("If-Match", read->get_header_value("ETag"));
      auto write = c.Put("/bench/counter.json", headers, std::to_string(n + 1), "application/json");
      return write && write->status == 200 ? 1 : 0;
    });
    std::printf("%-10s %2d clients: reads %8.0f/s p99 %6.2f ms | CAS commits %7.0f/s (lost %6.0f/s) p99 %6.2f ms\n",
                name.c_str(), clients, reads.perSecond, reads.p99Ms, cas.perSecond,
                static_cast<double>(cas.failures) / kSeconds, cas.p99Ms);
    std::fflush(stdout);
  }
}

void RunBaseline() {
  auto tree = engine::MemoryCloudTree::Create();
  auto client = tree->Connect();
  long commits = 0;
  const auto until = Clock::now() + std::chrono::duration<double>(kSeconds);
  // One transaction at a time: Poll runs until the task is done before the next one starts.
  while (Clock::now() < until) {
    // Nothing seeds the counter here: an absent value counts as 0, so a first commit on it writes
    // 1.
    auto task = client->RunTransaction(client->Reference("bench/counter"), [](const std::optional<json>& v) {
      return engine::CloudTransactionStep::Commit((v ? v->get<std::int64_t>() : 0) + 1);
    });
    while (!task.IsDone()) client->Poll();
    ++commits;
  }
  std::printf("%-10s  1 client : transactions %8.0f/s (baseline, no network, no disk)\n", "in-process",
              static_cast<double>(commits) / kSeconds);
}

}  // namespace

int main() {
  RunBaseline();
  // The process id keeps two runs at once in separate folders.
  const auto dir = std::filesystem::temp_directory_path() / ("treedb-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  RunStore("sqlite", "sqlite:" + (dir / "tree.sqlite").string());
  std::filesystem::remove_all(dir);
  // An empty variable counts as unset.
  if (const char* pg = std::getenv("TREEDB_TEST_POSTGRES"); pg && *pg)
    RunStore("postgresql", std::string("postgresql:") + pg);
  else
    std::printf("postgresql: skipped ($TREEDB_TEST_POSTGRES names no cluster; run under scripts/with-test-postgres.sh)\n");
  return 0;
}
