#include "engine/services/SqlitePrefStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/services/AtomicFile.h"

namespace engine {
namespace {

// Marks a file as ours, so that another program's database is not taken for a store.
constexpr int kApplicationId = 0x54445052;  // "TDPR"

constexpr const char* kSchema =
    "CREATE TABLE prefs(key TEXT NOT NULL, type INTEGER NOT NULL, value NOT NULL,"
    " PRIMARY KEY(key, type)) WITHOUT ROWID";

int QueryInt(sqlite3* db, const char* sql, int fallback) {
  sqlite3_stmt* stmt = nullptr;
  int result = fallback;
  if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
    result = sqlite3_column_int(stmt, 0);
  sqlite3_finalize(stmt);
  return result;
}

std::string QueryText(sqlite3* db, const char* sql) {
  sqlite3_stmt* stmt = nullptr;
  std::string result;
  if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
    if (const unsigned char* text = sqlite3_column_text(stmt, 0)) result = reinterpret_cast<const char*>(text);
  } else {
    result = std::string("error: ") + sqlite3_errmsg(db);
  }
  sqlite3_finalize(stmt);
  return result;
}

bool FileExists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

}  // namespace

SqlitePrefStore::SqlitePrefStore(std::string path, Durability durability)
    : path_(std::move(path)), durability_(durability) {
  std::string reason;
  OpenResult result = TryOpen(&reason);
  if (result == OpenResult::Broken) {
    CloseDb();
    AtomicFile::MoveAside(path_, "not a valid preference store: " + reason);
    // The log belongs to the old file; keep it beside it rather than replay it into the new one.
    for (const char* suffix : {"-wal", "-shm"}) {
      const std::string side = path_ + suffix;
      if (FileExists(side)) AtomicFile::MoveAside(side, "belongs to the damaged preference store");
    }
    result = TryOpen(&reason);
  }
  if (result != OpenResult::Ok) {
    CloseDb();
    Log::Error("preference store '" + path_ + "' cannot be opened (" + reason +
               "); settings are kept in memory for this run only");
    path_ = ":memory:";
    if (TryOpen(&reason) != OpenResult::Ok) {
      CloseDb();
      Log::Error("in-memory preference store failed: " + reason);
    }
  }
}

SqlitePrefStore::~SqlitePrefStore() { CloseDb(); }

void SqlitePrefStore::CloseDb() {
  for (sqlite3_stmt** stmt : {&upsert_, &select_, &hasAny_, &deleteOne_, &deleteKey_, &deleteAll_}) {
    sqlite3_finalize(*stmt);
    *stmt = nullptr;
  }
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

SqlitePrefStore::OpenResult SqlitePrefStore::TryOpen(std::string* reason) {
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
    *reason = db_ ? sqlite3_errmsg(db_) : "out of memory";
    return OpenResult::Failed;
  }
  sqlite3_extended_result_codes(db_, 1);
  // Another instance of the game may hold the file for a moment.
  sqlite3_busy_timeout(db_, 200);

  // The first read of the file tells whether it is a database at all.
  const std::string check = QueryText(db_, "PRAGMA quick_check");
  if (check != "ok") {
    const int code = sqlite3_errcode(db_);
    // quick_check lists every fault on its own line; the first says enough.
    *reason = check.substr(0, check.find('\n'));
    if (reason->size() > 160) reason->resize(160);
    if (code == SQLITE_CANTOPEN || code == SQLITE_PERM || code == SQLITE_READONLY || code == SQLITE_IOERR ||
        (code & 0xff) == SQLITE_IOERR || (code & 0xff) == SQLITE_CANTOPEN)
      return OpenResult::Failed;
    return OpenResult::Broken;
  }

  const int tables = QueryInt(db_, "SELECT count(*) FROM sqlite_schema", -1);
  if (tables < 0) {
    *reason = sqlite3_errmsg(db_);
    return OpenResult::Broken;
  }
  if (tables == 0) {
    const std::string init = std::string(kSchema) + "; PRAGMA application_id=" + std::to_string(kApplicationId);
    char* message = nullptr;
    if (sqlite3_exec(db_, init.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
      *reason = message ? message : "cannot create the table";
      sqlite3_free(message);
      return OpenResult::Failed;
    }
  } else {
    const int appId = QueryInt(db_, "PRAGMA application_id", 0);
    const int columns = QueryInt(db_,
                                 "SELECT count(*) FROM pragma_table_info('prefs') WHERE name IN "
                                 "('key','type','value')",
                                 0);
    if (appId != kApplicationId || columns != 3) {
      *reason = "holds other data (application id " + std::to_string(appId) + ")";
      return OpenResult::Broken;
    }
  }

  const char* pragmas = durability_ == Durability::Fast
                            ? "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                            : "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL;";
  char* message = nullptr;
  if (path_ != ":memory:" && sqlite3_exec(db_, pragmas, nullptr, nullptr, &message) != SQLITE_OK) {
    *reason = message ? message : "cannot set the journal mode";
    sqlite3_free(message);
    return OpenResult::Failed;
  }
  if (!Prepare()) {
    *reason = sqlite3_errmsg(db_);
    return OpenResult::Broken;
  }
  return OpenResult::Ok;
}

bool SqlitePrefStore::Prepare() {
  struct {
    sqlite3_stmt** stmt;
    const char* sql;
  } const statements[] = {
      {&upsert_, "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                 "ON CONFLICT(key, type) DO UPDATE SET value = excluded.value"},
      {&select_, "SELECT value FROM prefs WHERE key = ?1 AND type = ?2"},
      {&hasAny_, "SELECT 1 FROM prefs WHERE key = ?1 LIMIT 1"},
      {&deleteOne_, "DELETE FROM prefs WHERE key = ?1 AND type = ?2"},
      {&deleteKey_, "DELETE FROM prefs WHERE key = ?1"},
      {&deleteAll_, "DELETE FROM prefs"},
  };
  for (const auto& s : statements) {
    if (sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.stmt, nullptr) != SQLITE_OK) return false;
  }
  return true;
}

bool SqlitePrefStore::Step(sqlite3_stmt* stmt, const char* what) const {
  const int rc = sqlite3_step(stmt);
  const bool ok = rc == SQLITE_DONE || rc == SQLITE_ROW;
  if (!ok) Log::Error(std::string("preference store: ") + what + " failed: " + sqlite3_errmsg(db_));
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return ok;
}

sqlite3_stmt* SqlitePrefStore::BindUpsert(std::string_view key, PrefType type) {
  if (!upsert_) return nullptr;
  sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  sqlite3_bind_int(upsert_, 2, static_cast<int>(type));
  return upsert_;
}

bool SqlitePrefStore::SetInt(std::string_view key, std::int64_t value) {
  Changed();
  sqlite3_stmt* stmt = BindUpsert(key, PrefType::Int);
  if (!stmt) return false;
  sqlite3_bind_int64(stmt, 3, value);
  return Step(stmt, "saving an integer");
}

bool SqlitePrefStore::SetFloat(std::string_view key, double value) {
  Changed();
  if (std::isnan(value)) {
    // SQLite would store NaN as NULL; keep the old value instead.
    Log::Warning("preference store: refused NaN for '" + std::string(key) + "'");
    return false;
  }
  sqlite3_stmt* stmt = BindUpsert(key, PrefType::Float);
  if (!stmt) return false;
  sqlite3_bind_double(stmt, 3, value);
  return Step(stmt, "saving a float");
}

bool SqlitePrefStore::SetString(std::string_view key, std::string_view value) {
  Changed();
  sqlite3_stmt* stmt = BindUpsert(key, PrefType::String);
  if (!stmt) return false;
  sqlite3_bind_text(stmt, 3, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
  return Step(stmt, "saving a text");
}

bool SqlitePrefStore::SelectRow(std::string_view key, PrefType type) const {
  if (!select_) return false;
  sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  sqlite3_bind_int(select_, 2, static_cast<int>(type));
  const int rc = sqlite3_step(select_);
  if (rc == SQLITE_ROW) return true;
  if (rc != SQLITE_DONE) Log::Error(std::string("preference store: reading failed: ") + sqlite3_errmsg(db_));
  sqlite3_reset(select_);
  sqlite3_clear_bindings(select_);
  return false;
}

std::optional<std::int64_t> SqlitePrefStore::FindInt(std::string_view key) const {
  if (!SelectRow(key, PrefType::Int)) return std::nullopt;
  std::optional<std::int64_t> result;
  if (sqlite3_column_type(select_, 0) == SQLITE_INTEGER) result = sqlite3_column_int64(select_, 0);
  sqlite3_reset(select_);
  sqlite3_clear_bindings(select_);
  return result;
}

std::optional<double> SqlitePrefStore::FindFloat(std::string_view key) const {
  if (!SelectRow(key, PrefType::Float)) return std::nullopt;
  std::optional<double> result;
  const int type = sqlite3_column_type(select_, 0);
  // SQLite keeps a REAL that is a whole number as REAL; an INTEGER here was put
  // in by hand and still means that number.
  if (type == SQLITE_FLOAT || type == SQLITE_INTEGER) result = sqlite3_column_double(select_, 0);
  sqlite3_reset(select_);
  sqlite3_clear_bindings(select_);
  return result;
}

std::optional<std::string> SqlitePrefStore::FindString(std::string_view key) const {
  if (!SelectRow(key, PrefType::String)) return std::nullopt;
  std::optional<std::string> result;
  if (sqlite3_column_type(select_, 0) == SQLITE_TEXT) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select_, 0));
    result.emplace(text, static_cast<std::size_t>(sqlite3_column_bytes(select_, 0)));
  }
  sqlite3_reset(select_);
  sqlite3_clear_bindings(select_);
  return result;
}

bool SqlitePrefStore::Has(std::string_view key) const {
  if (!hasAny_) return false;
  sqlite3_bind_text(hasAny_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  const bool found = sqlite3_step(hasAny_) == SQLITE_ROW;
  sqlite3_reset(hasAny_);
  sqlite3_clear_bindings(hasAny_);
  return found;
}

bool SqlitePrefStore::Has(std::string_view key, PrefType type) const {
  if (!SelectRow(key, type)) return false;
  sqlite3_reset(select_);
  sqlite3_clear_bindings(select_);
  return true;
}

bool SqlitePrefStore::Delete(std::string_view key) {
  Changed();
  if (!deleteKey_) return false;
  sqlite3_bind_text(deleteKey_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  return Step(deleteKey_, "deleting a key");
}

bool SqlitePrefStore::Delete(std::string_view key, PrefType type) {
  Changed();
  if (!deleteOne_) return false;
  sqlite3_bind_text(deleteOne_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  sqlite3_bind_int(deleteOne_, 2, static_cast<int>(type));
  return Step(deleteOne_, "deleting a value");
}

bool SqlitePrefStore::DeleteAll() {
  Changed();
  if (!deleteAll_) return false;
  return Step(deleteAll_, "deleting all values");
}

}  // namespace engine
