#pragma once
// What the treedb tests share: a store of either kind holding an empty tree
// (SQLite in a temporary folder, PostgreSQL in a schema of its own on the
// cluster that $TREEDB_TEST_POSTGRES names), a service on a loopback port,
// game clients on it, and a treedb process for the tests that kill one.
//
// Without $TREEDB_TEST_POSTGRES the PostgreSQL tests are skipped with a
// message, unless $TREEDB_REQUIRE_POSTGRES is set (CI sets it): then they fail.
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "ServiceTestSupport.h"
#include "TreeService.h"
#include "TreeStore.h"
#include "WriteRules.h"
#include "engine/services/HttpCloudTree.h"
#include "engine/services/PlayerToken.h"

namespace treedb::testing {

inline constexpr const char* kSecret = "treedb-test-secret";

inline std::string RandomName(const std::string& prefix) {
  std::random_device device;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string name = prefix;
  for (int i = 0; i < 12; ++i) name.push_back(kHex[device() & 15u]);
  return name;
}

// The cluster's connection string, or nothing (and why) when there is none.
inline std::optional<std::string> PostgresCluster(std::string* why) {
  if (const char* conninfo = std::getenv("TREEDB_TEST_POSTGRES"); conninfo && *conninfo) return std::string(conninfo);
  *why = "no PostgreSQL for the tests: $TREEDB_TEST_POSTGRES is not set (make test starts one)";
  return std::nullopt;
}
inline bool PostgresRequired() {
  const char* required = std::getenv("TREEDB_REQUIRE_POSTGRES");
  return required && *required && std::string(required) != "0";
}

// A schema of its own on the test cluster, dropped at the end.
class PostgresSchema {
 public:
  explicit PostgresSchema(const std::string& cluster) : cluster_(cluster), name_(RandomName("t_")) {
    Exec("CREATE SCHEMA " + name_);
  }
  ~PostgresSchema() { Exec("DROP SCHEMA IF EXISTS " + name_ + " CASCADE"); }
  PostgresSchema(const PostgresSchema&) = delete;
  PostgresSchema& operator=(const PostgresSchema&) = delete;
  // The connection string that makes the store's table live in this schema.
  std::string Conninfo() const { return cluster_ + " options='-csearch_path=" + name_ + "'"; }

 private:
  void Exec(const std::string& sql) {
    PGconn* conn = PQconnectdb(cluster_.c_str());
    if (PQstatus(conn) != CONNECTION_OK) {
      ADD_FAILURE() << "cannot reach the test PostgreSQL: " << PQerrorMessage(conn);
    } else {
      PGresult* r = PQexec(conn, ("SET client_min_messages = warning; " + sql).c_str());
      if (PQresultStatus(r) != PGRES_COMMAND_OK) ADD_FAILURE() << sql << ": " << PQerrorMessage(conn);
      PQclear(r);
    }
    PQfinish(conn);
  }
  std::string cluster_;
  std::string name_;
};

enum class StoreKind { Sqlite, Postgres };

inline const char* NameOf(StoreKind kind) { return kind == StoreKind::Sqlite ? "sqlite" : "postgresql"; }

// One empty tree in a store of the given kind.
class StoreUnderTest {
 public:
  explicit StoreUnderTest(StoreKind kind) : kind_(kind) {
    if (kind == StoreKind::Sqlite) {
      spec_ = "sqlite:" + dir_.File("tree.sqlite");
    } else if (auto cluster = PostgresCluster(&unavailable_)) {
      schema_ = std::make_unique<PostgresSchema>(*cluster);
      spec_ = "postgresql:" + schema_->Conninfo();
    }
  }
  // Why the store cannot be had here; empty when it can (or when it must, and is missing: then it fails).
  std::string Unavailable() const {
    if (unavailable_.empty()) return {};
    if (PostgresRequired()) {
      ADD_FAILURE() << unavailable_ << ", and $TREEDB_REQUIRE_POSTGRES says it must be there";
      return "missing";
    }
    return unavailable_;
  }
  bool Usable() const { return unavailable_.empty(); }
  const std::string& Spec() const { return spec_; }
  std::shared_ptr<TreeStore> Open() const {
    std::string error;
    std::shared_ptr<TreeStore> store = OpenStore(spec_, &error);
    if (!store) ADD_FAILURE() << "cannot open " << spec_ << ": " << error;
    return store;
  }
  const engine::testing::TempDir& Dir() const { return dir_; }

 private:
  StoreKind kind_;
  engine::testing::TempDir dir_;
  std::unique_ptr<PostgresSchema> schema_;
  std::string spec_;
  std::string unavailable_;
};

#define TREEDB_SKIP_UNLESS_USABLE(store)                              \
  do {                                                                \
    if (std::string why = (store).Unavailable(); !why.empty()) GTEST_SKIP() << why; \
  } while (0)

// A service on a loopback port over a store.
class ServiceUnderTest {
 public:
  explicit ServiceUnderTest(std::shared_ptr<TreeStore> store, ServiceOptions options = DefaultOptions())
      : service_(std::move(store), std::move(options)) {
    port_ = service_.Start("127.0.0.1", 0);
    if (port_ < 0) ADD_FAILURE() << "the service did not bind a port";
  }
  static ServiceOptions DefaultOptions() {
    ServiceOptions options;
    options.secret = kSecret;
    options.threads = 96;
    return options;
  }
  int Port() const { return port_; }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  TreeService service_;
  int port_ = -1;
};

inline engine::CloudCredentials CredentialsOf(const std::string& player) {
  return {player, engine::PlayerToken::Sign(kSecret, player)};
}

inline std::unique_ptr<engine::HttpCloudTree> GameClient(const std::string& url, const std::string& player) {
  engine::HttpCloudTreeSettings settings;
  settings.baseUrl = url;
  settings.credentials = [player] { return CredentialsOf(player); };
  return std::make_unique<engine::HttpCloudTree>(settings);
}

// Polls the client until the task ends (within a few seconds).
template <typename T>
bool AwaitTask(engine::ICloudTree& client, const engine::Task<T>& task, int maxMs = 10000) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMs);
  while (!task.IsDone() && std::chrono::steady_clock::now() < until) {
    client.Poll();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return task.IsDone();
}

// A treedb process, stopped (SIGTERM) at the end unless killed before.
class TreedbProcess {
 public:
  TreedbProcess(const std::string& storeSpec, int port) : port_(port) {
    pid_ = fork();
    if (pid_ == 0) {
      setenv("TREEDB_SECRET", kSecret, 1);
      const std::string listen = "127.0.0.1:" + std::to_string(port);
      execl(TREEDB_EXECUTABLE, "treedb", "--listen", listen.c_str(), "--store", storeSpec.c_str(),
            static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~TreedbProcess() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  TreedbProcess(const TreedbProcess&) = delete;
  TreedbProcess& operator=(const TreedbProcess&) = delete;

  // Waits until the node answers a read.
  bool WaitReady(int maxMs = 10000) const;
  void Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  pid_t pid_ = -1;
  int port_;
};

// Sends `bytes` as they are on a new loopback connection and reads the
// reply's status; nothing when the server closed without a reply or none came
// within `timeoutMs`. With `closeAfterSend` the client vanishes right away.
std::optional<int> RawRequest(int port, const std::string& bytes, int timeoutMs = 5000, bool closeAfterSend = false);

// A free loopback port (bound and released; good enough for a test that binds it at once).
int FreePort();

}  // namespace treedb::testing
