/*
 * Keeps the tree in a PostgreSQL table, one row per non-object value, and runs each read and write
 * on a pooled connection. Read and Write borrow a connection with Take, wrap it in a session that
 * gives the shared logic in rows its SQL, and return it through Give, which decides whether it is
 * fit for reuse. The pool's state, idle_ and open_, is changed under poolMutex_. A write takes its
 * advisory locks right after BEGIN, before the planner's first read, so a check made under the
 * locked key still holds at the commit.
 */
#include "PostgresTreeStore.h"

#include <libpq-fe.h>

#include <cstdint>

namespace treedb {
namespace {

constexpr std::size_t kMaxConnections = 16;

class Result {
 public:
  explicit Result(PGresult* r) : r_(r) {}
  ~Result() { PQclear(r_); }
  // The source is emptied so that only one of the two objects clears the result.
  Result(Result&& other) noexcept : r_(other.r_) { other.r_ = nullptr; }
  Result(const Result&) = delete;
  Result& operator=(const Result&) = delete;
  PGresult* get() const { return r_; }

 private:
  PGresult* r_;
};

// Parameters travel as text without declared types, so the server infers them; that is why some
// statements cast with ::text[] or ::bigint. A null result reports a fatal status and so throws
// too.
Result Run(PGconn* conn, const char* sql, const std::vector<std::string>& params = {}) {
  std::vector<const char*> values;
  values.reserve(params.size());
  for (const auto& p : params) values.push_back(p.c_str());
  Result result(PQexecParams(conn, sql, static_cast<int>(values.size()), nullptr, values.data(), nullptr, nullptr, 0));
  const ExecStatusType status = PQresultStatus(result.get());
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
    throw StoreError(std::string("postgresql: ") + PQerrorMessage(conn));
  return result;
}

// A text[] literal of the given texts.
std::string ArrayLiteral(const std::vector<std::string>& items) {
  // Quoting each item keeps commas, braces and the word NULL literal: the items a and b"c give
  // {"a","b\"c"}, and no items give {}.
  std::string text = "{";
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i) text.push_back(',');
    text.push_back('"');
    for (const char c : items[i]) {
      if (c == '"' || c == '\\') text.push_back('\\');
      text.push_back(c);
    }
    text.push_back('"');
  }
  return text + "}";
}

// The advisory lock key of a top-level key (FNV-1a, folded to a positive 63-bit number; 0 is the root's).
std::string LockKey(const std::string& key) {
  std::uint64_t hash = 1469598103934665603ull;
  for (const char c : key) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  // Clearing the top bit keeps the number within bigint. Two keys that share a hash merely wait
  // for each other.
  hash &= 0x7fffffffffffffffull;
  if (hash == 0) hash = 1;
  return std::to_string(hash);
}

class PostgresSession : public rows::Session {
 public:
  explicit PostgresSession(PGconn* conn) : conn_(conn) {}

  // One SELECT fetches the rows below the path, the node's own row and its ancestors' rows, all
  // from one snapshot, so a plain read needs no explicit transaction.
  std::vector<rows::Row> Around(const CloudPath& path) override {
    const std::string text = path.ToString();
    Result result = Run(conn_,
                        "SELECT path, value FROM treedb_nodes WHERE (path >= $1 AND ($2 = '' OR path < $2)) OR path = ANY($3::text[]) "
                        "ORDER BY path",
                        {rows::Lower(text), rows::Upper(text), ArrayLiteral(rows::SelfAndAncestors(path))});
    std::vector<rows::Row> out;
    const int count = PQntuples(result.get());
    out.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
      out.push_back({PQgetvalue(result.get(), i, 0), PQgetvalue(result.get(), i, 1)});
    return out;
  }

  void Replace(const CloudPath& anchor, const std::vector<rows::Row>& rows) override {
    const std::string text = anchor.ToString();
    Run(conn_, "DELETE FROM treedb_nodes WHERE path = $1 OR (path >= $2 AND ($3 = '' OR path < $3))",
        {text, rows::Lower(text), rows::Upper(text)});
    // With no rows the DELETE above is the whole change: the node is removed.
    if (rows.empty()) return;
    std::vector<std::string> paths, values;
    for (const auto& row : rows) {
      paths.push_back(row.path);
      values.push_back(row.value);
    }
    // unnest pairs the two arrays by position, so paths and values must stay equally long and in
    // the same order.
    Run(conn_, "INSERT INTO treedb_nodes(path, value) SELECT * FROM unnest($1::text[], $2::text[])",
        {ArrayLiteral(paths), ArrayLiteral(values)});
  }

 private:
  PGconn* conn_;
};

}  // namespace

PostgresTreeStore::PostgresTreeStore(std::string conninfo) : conninfo_(std::move(conninfo)) {
  PGconn* conn = Open();
  try {
    // Two nodes starting at once may both try to create the table: the lock makes one wait for the other.
    Run(conn, "BEGIN");
    Run(conn, "SELECT pg_advisory_xact_lock(0)");
    // The "C" collation compares bytes, which the range bounds from rows::Lower and rows::Upper
    // depend on.
    Run(conn, "CREATE TABLE IF NOT EXISTS treedb_nodes (path TEXT COLLATE \"C\" PRIMARY KEY, value TEXT NOT NULL)");
    Run(conn, "COMMIT");
  } catch (...) {
    PQfinish(conn);
    throw;
  }
  Give(conn, true);
}

PostgresTreeStore::~PostgresTreeStore() {
  for (PGconn* conn : idle_) PQfinish(conn);
}

PGconn* PostgresTreeStore::Open() {
  PGconn* conn = PQconnectdb(conninfo_.c_str());
  if (!conn || PQstatus(conn) != CONNECTION_OK) {
    // The message is copied first because its buffer belongs to the connection that PQfinish
    // frees.
    std::string message = conn ? PQerrorMessage(conn) : "out of memory";
    PQfinish(conn);
    throw StoreError("postgresql: cannot connect: " + message);
  }
  PQclear(PQexec(conn, "SET client_min_messages = warning"));
  {
    // Counted only once connected, so a failed attempt leaves open_ as it was.
    std::lock_guard lock(poolMutex_);
    ++open_;
  }
  return conn;
}

PGconn* PostgresTreeStore::Take() {
  {
    std::unique_lock lock(poolMutex_);
    if (idle_.empty() && open_ >= kMaxConnections) poolReady_.wait(lock, [&] { return !idle_.empty(); });
    if (!idle_.empty()) {
      PGconn* conn = idle_.back();
      idle_.pop_back();
      return conn;
    }
  }
  // Called after the lock's scope has ended: Open locks poolMutex_ itself, and connecting may be
  // slow.
  return Open();
}

void PostgresTreeStore::Give(PGconn* conn, bool healthy) {
  std::lock_guard lock(poolMutex_);
  // A connection still inside a transaction is closed, or the next borrower would inherit its
  // state and locks.
  if (healthy && PQstatus(conn) == CONNECTION_OK && PQtransactionStatus(conn) == PQTRANS_IDLE) {
    idle_.push_back(conn);
  } else {
    PQfinish(conn);
    --open_;
  }
  poolReady_.notify_one();
}

std::optional<json> PostgresTreeStore::Read(const CloudPath& path) {
  PGconn* conn = Take();
  try {
    PostgresSession session(conn);
    auto value = rows::ReadNode(session, path);
    Give(conn, true);
    return value;
  } catch (...) {
    Give(conn, false);
    throw;
  }
}

WritePlan PostgresTreeStore::Write(const CloudPath& scope, const WritePlanner& planner) {
  PGconn* conn = Take();
  try {
    Run(conn, "BEGIN");
    // A root write excludes all other writes; a keyed write shares lock 0 and then holds its own
    // key, so a/x and a/y queue while a/x and b/y normally overlap. Transaction-level locks end
    // with the commit or rollback.
    if (scope.IsRoot()) {
      Run(conn, "SELECT pg_advisory_xact_lock(0)");
    } else {
      Run(conn, "SELECT pg_advisory_xact_lock_shared(0)");
      Run(conn, "SELECT pg_advisory_xact_lock($1::bigint)", {LockKey(scope.Segments().front())});
    }
    PostgresSession session(conn);
    WritePlan plan = rows::RunPlan(session, planner);
    Run(conn, plan.status == 200 ? "COMMIT" : "ROLLBACK");
    Give(conn, true);
    return plan;
  } catch (...) {
    Give(conn, false);  // a failed transaction is not reused; closing it rolls it back
    throw;
  }
}

}  // namespace treedb
