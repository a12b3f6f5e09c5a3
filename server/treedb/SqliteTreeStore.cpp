/*
 * Keeps the tree in a SQLite file, one row per non-object value, through a pool of connections
 * that stay open until the store is destroyed. Read and Write borrow a connection with Take, run
 * the shared logic in rows over a SqliteSession, and return it with Give on success and failure
 * alike. poolMutex_ guards the lists of idle and opened connections, while writeMutex_ is held for
 * the whole of a write. A write's reads and changes share one transaction, which commits only when
 * the plan's status is 200.
 */
#include "SqliteTreeStore.h"

#include <sqlite3.h>

namespace treedb {
namespace {

constexpr std::size_t kMaxConnections = 16;

[[noreturn]] void Fail(sqlite3* db, const std::string& what) {
  throw StoreError("sqlite: " + what + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}

void Exec(sqlite3* db, const char* sql) {
  char* message = nullptr;
  // On failure SQLite allocates the message, so it is copied and then released before the throw.
  if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
    std::string text = message ? message : "error";
    sqlite3_free(message);
    throw StoreError(std::string("sqlite: ") + sql + ": " + text);
  }
}

// Owns one prepared statement. Parameters are bound from index 1, while result columns count from
// 0.
class Statement {
 public:
  Statement(sqlite3* db, const std::string& sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &stmt_, nullptr) != SQLITE_OK)
      Fail(db, "prepare");
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  void Bind(int index, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so callers may bind temporaries such as
    // rows::Lower(text).
    if (sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK)
      Fail(db_, "bind");
  }
  bool Step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    Fail(db_, "step");
  }
  // A stepped statement must be reset before it takes new bindings; Replace does so after each
  // row.
  void Reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }
  std::string Text(int column) const {
    // The text is fetched before its byte count, since the fetch may convert the value and change
    // its length.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
  }

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

class SqliteSession : public rows::Session {
 public:
  explicit SqliteSession(sqlite3* db) : db_(db) {}

  std::vector<rows::Row> Around(const CloudPath& path) override {
    std::vector<rows::Row> out;
    const std::string text = path.ToString();
    const auto exact = rows::SelfAndAncestors(path);
    std::string sql = "SELECT path, value FROM nodes WHERE (path >= ?1 AND (?2 = '' OR path < ?2))";
    // Placeholders 1 and 2 are the range bounds, so the exact paths start at 3: a/b has the paths
    // a and a/b and yields ?3,?4. The root has none, and its range already covers all rows.
    if (!exact.empty()) {
      sql += " OR path IN (";
      for (std::size_t i = 0; i < exact.size(); ++i) sql += (i ? ",?" : "?") + std::to_string(i + 3);
      sql += ")";
    }
    sql += " ORDER BY path";
    Statement select(db_, sql);
    select.Bind(1, rows::Lower(text));
    select.Bind(2, rows::Upper(text));
    for (std::size_t i = 0; i < exact.size(); ++i) select.Bind(static_cast<int>(i + 3), exact[i]);
    while (select.Step()) out.push_back({select.Text(0), select.Text(1)});
    return out;
  }

  void Replace(const CloudPath& anchor, const std::vector<rows::Row>& rows) override {
    const std::string text = anchor.ToString();
    // Clears the anchor's own row and all below it first, so the inserts cannot collide with old
    // rows on the primary key.
    Statement erase(db_, "DELETE FROM nodes WHERE path = ?1 OR (path >= ?2 AND (?3 = '' OR path < ?3))");
    erase.Bind(1, text);
    erase.Bind(2, rows::Lower(text));
    erase.Bind(3, rows::Upper(text));
    erase.Step();
    Statement insert(db_, "INSERT INTO nodes(path, value) VALUES (?1, ?2)");
    for (const auto& row : rows) {
      insert.Bind(1, row.path);
      insert.Bind(2, row.value);
      insert.Step();
      insert.Reset();
    }
  }

 private:
  sqlite3* db_;
};

}  // namespace

SqliteTreeStore::SqliteTreeStore(std::string file) : file_(std::move(file)) {
  sqlite3* db = Open();
  Exec(db, "CREATE TABLE IF NOT EXISTS nodes (path TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID");
  Give(db);
}

SqliteTreeStore::~SqliteTreeStore() {
  // Closes from all_, which records every opened connection, rather than from idle_, which holds
  // just those not borrowed.
  for (sqlite3* db : all_) sqlite3_close_v2(db);
}

sqlite3* SqliteTreeStore::Open() {
  sqlite3* db = nullptr;
  // NOMUTEX leaves out SQLite's own locking per connection, so a connection must serve one thread
  // at a time; the pool hands each to a single borrower.
  if (sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                      nullptr) != SQLITE_OK) {
    std::string message = db ? sqlite3_errmsg(db) : "out of memory";
    // A failed open can still leave a handle that must be closed, after its message has been
    // copied.
    sqlite3_close_v2(db);
    throw StoreError("sqlite: cannot open " + file_ + ": " + message);
  }
  sqlite3_busy_timeout(db, 10000);
  try {
    Exec(db, "PRAGMA journal_mode=WAL");
    Exec(db, "PRAGMA synchronous=FULL");
  } catch (...) {
    sqlite3_close_v2(db);
    throw;
  }
  std::lock_guard lock(poolMutex_);
  all_.push_back(db);
  return db;
}

sqlite3* SqliteTreeStore::Take() {
  {
    std::unique_lock lock(poolMutex_);
    if (idle_.empty() && all_.size() >= kMaxConnections) poolReady_.wait(lock, [&] { return !idle_.empty(); });
    if (!idle_.empty()) {
      sqlite3* db = idle_.back();
      idle_.pop_back();
      return db;
    }
  }
  return Open();
}

void SqliteTreeStore::Give(sqlite3* db) {
  std::lock_guard lock(poolMutex_);
  idle_.push_back(db);
  poolReady_.notify_one();
}

std::optional<json> SqliteTreeStore::Read(const CloudPath& path) {
  sqlite3* db = Take();
  try {
    SqliteSession session(db);
    auto value = rows::ReadNode(session, path);
    Give(db);
    return value;
  } catch (...) {
    Give(db);
    throw;
  }
}

WritePlan SqliteTreeStore::Write(const CloudPath&, const WritePlanner& planner) {
  // One writer: SQLite serialises writers anyway; the mutex keeps this
  // process's writers from spinning on the busy handler.
  std::lock_guard writer(writeMutex_);
  // Borrowed only after writeMutex_ is held, so queued writers do not tie up connections that
  // readers could use.
  sqlite3* db = Take();
  try {
    // Takes the write lock before the planner reads. A plain BEGIN would upgrade at the first
    // change and could fail if another process had written in between.
    Exec(db, "BEGIN IMMEDIATE");
    SqliteSession session(db);
    WritePlan plan = rows::RunPlan(session, planner);
    Exec(db, plan.status == 200 ? "COMMIT" : "ROLLBACK");
    Give(db);
    return plan;
  } catch (...) {
    // The result is ignored on purpose: if BEGIN itself failed there is nothing to roll back, and
    // the first exception is the one to report.
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    Give(db);
    throw;
  }
}

}  // namespace treedb
