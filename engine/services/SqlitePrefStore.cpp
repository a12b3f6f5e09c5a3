#include "engine/services/SqlitePrefStore.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/SqlitePageScan.h"

namespace engine {
namespace {

// Marks a file as ours, so that another program's database is not taken for a store.
constexpr std::uint32_t kApplicationId = 0x54445052;  // "TDPR"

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

std::int64_t FileSize(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? static_cast<std::int64_t>(st.st_size) : -1;
}

// The application id in the database header of the file (bytes 68 to 71, big-endian); nothing when the
// file has no database header.
std::optional<std::uint32_t> FileApplicationId(const std::string& path) {
  unsigned char header[72] = {};
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return std::nullopt;
  const bool read = std::fread(header, 1, sizeof header, f) == sizeof header;
  std::fclose(f);
  if (!read || std::memcmp(header, "SQLite format 3", 16) != 0) return std::nullopt;
  return (std::uint32_t{header[68]} << 24) | (std::uint32_t{header[69]} << 16) | (std::uint32_t{header[70]} << 8) |
         std::uint32_t{header[71]};
}

// Why the store file at `path` is shorter than its pages; empty when it is not.
// Without a log to replay, the file holds every page the store counts; with
// one, the pages of the log may not have reached the file yet.
std::string CutShort(sqlite3* db, const std::string& path) {
  if (path == ":memory:") return {};
  const std::int64_t size = FileSize(path);
  const std::int64_t page = QueryInt(db, "PRAGMA page_size", 0);
  if (size <= 0 || page <= 0) return {};
  if (size % page != 0) return "the file is cut short (" + std::to_string(size) + " bytes, not whole pages)";
  const std::int64_t log = FileSize(path + "-wal");
  const std::int64_t pages = QueryInt(db, "PRAGMA page_count", 0);
  if (log <= 0 && pages * page > size)
    return "the file is cut short (" + std::to_string(size / page) + " of " + std::to_string(pages) + " pages)";
  return {};
}

// A record found page by page that has the shape of a row of the store: a key, a kind and a value of
// that kind. Its texts are UTF-8 without a zero byte, as the store's writers make them: bytes damaged
// inside a text rarely leave it so, while the record around them still decodes.
bool IsStoreRow(const SqlitePageScan::Record& record) {
  using Kind = SqlitePageScan::Value::Kind;
  if (record.size() != 3 || record[0].kind != Kind::Text || record[1].kind != Kind::Int) return false;
  const auto sound = [](const std::string& text) {
    return text.find('\0') == std::string::npos && IsValidUtf8(text);
  };
  if (!sound(record[0].bytes)) return false;
  switch (record[1].integer) {
    case static_cast<int>(PrefType::Int): return record[2].kind == Kind::Int;
    case static_cast<int>(PrefType::Float): return record[2].kind == Kind::Real || record[2].kind == Kind::Int;
    case static_cast<int>(PrefType::String): return record[2].kind == Kind::Text && sound(record[2].bytes);
    default: return false;
  }
}

}  // namespace

SqlitePrefStore::SqlitePrefStore(std::string path, Durability durability)
    : path_(std::move(path)), durability_(durability) {
  std::string reason;
  OpenResult result = TryOpen(&reason);
  if (result == OpenResult::Damaged || result == OpenResult::Broken) {
    CloseDb();
    // Our own store with damage in it still holds rows worth keeping. A file whose header is lost cannot
    // say whose it is, and rows of the store's shape in its pages say it; a header naming another
    // program keeps that program's rows out of the store.
    const bool damaged = result == OpenResult::Damaged;
    const std::optional<std::uint32_t> id = FileApplicationId(path_);
    const std::string fresh = path_ + ".salvage";
    salvagedRows_ = damaged || !id || *id == kApplicationId ? Salvage(fresh) : -1;
    MoveAsideWithLog(damaged ? "damaged preference store (" + reason + ")" : "not a valid preference store: " + reason);
    if (salvagedRows_ >= (damaged ? 0 : 1) && std::rename(fresh.c_str(), path_.c_str()) == 0) {
      Log::Warning("preference store: " + std::to_string(salvagedRows_) + " readable values kept from the damaged file");
    } else {
      for (const char* suffix : {"", "-wal", "-shm", "-journal"}) std::remove((fresh + suffix).c_str());
      salvagedRows_ = 0;
    }
    health_ = Health::Damaged;
    result = TryOpen(&reason);
  }
  if (result != OpenResult::Ok) {
    CloseDb();
    Log::Error("preference store '" + path_ + "' cannot be opened (" + reason +
               "); settings are kept in memory for this run only");
    path_ = ":memory:";
    health_ = Health::MemoryOnly;
    if (TryOpen(&reason) != OpenResult::Ok) {
      CloseDb();
      Log::Error("in-memory preference store failed: " + reason);
    }
  }
}

void SqlitePrefStore::MoveAsideWithLog(const std::string& reason) const {
  AtomicFile::MoveAside(path_, reason);
  // The log belongs to the old file; keep it beside it rather than replay it into the new one.
  for (const char* suffix : {"-wal", "-shm"}) {
    const std::string side = path_ + suffix;
    if (FileExists(side)) AtomicFile::MoveAside(side, "belongs to the damaged preference store");
  }
}

int SqlitePrefStore::Salvage(const std::string& fresh) const {
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) std::remove((fresh + suffix).c_str());
  sqlite3* out = nullptr;
  const std::string init = std::string(kSchema) + "; PRAGMA application_id=" + std::to_string(kApplicationId) + ";";
  if (sqlite3_open_v2(fresh.c_str(), &out, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK ||
      sqlite3_exec(out, init.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    sqlite3_close_v2(out);
    return -1;
  }
  sqlite3* in = nullptr;
  sqlite3_open_v2(path_.c_str(), &in, SQLITE_OPEN_READWRITE, nullptr);
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(out, "INSERT OR IGNORE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", -1, &insert, nullptr);
  sqlite3_exec(out, "BEGIN", nullptr, nullptr, nullptr);
  int rows = 0;
  // A scan stops at the first damaged page; scanning from both ends reaches the
  // rows on either side of it.
  for (const char* sql : {"SELECT key, type, value FROM prefs ORDER BY key, type",
                          "SELECT key, type, value FROM prefs ORDER BY key DESC, type DESC"}) {
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(in, sql, -1, &select, nullptr) != SQLITE_OK) continue;
    while (sqlite3_step(select) == SQLITE_ROW) {
      if (sqlite3_column_type(select, 0) != SQLITE_TEXT || sqlite3_column_type(select, 2) == SQLITE_NULL) continue;
      // Our texts never hold a zero byte; one that does was read from a lost part of the file.
      if (sqlite3_column_type(select, 2) == SQLITE_TEXT) {
        const void* text = sqlite3_column_blob(select, 2);
        if (text && std::memchr(text, 0, static_cast<std::size_t>(sqlite3_column_bytes(select, 2)))) continue;
      }
      for (int c = 0; c < 3; ++c) sqlite3_bind_value(insert, c + 1, sqlite3_column_value(select, c));
      if (sqlite3_step(insert) == SQLITE_DONE && sqlite3_changes(out) > 0) ++rows;
      sqlite3_reset(insert);
    }
    sqlite3_finalize(select);
  }
  sqlite3_close_v2(in);
  // Then page by page: the rows beyond a damaged inner page, and every row when the table list on the
  // first page cannot be read. Rows the queries read stay as they read them.
  for (const SqlitePageScan::Record& record : SqlitePageScan::Scan(path_).records) {
    if (!IsStoreRow(record)) continue;
    sqlite3_bind_text(insert, 1, record[0].bytes.data(), static_cast<int>(record[0].bytes.size()), SQLITE_STATIC);
    sqlite3_bind_int64(insert, 2, record[1].integer);
    const SqlitePageScan::Value& value = record[2];
    if (value.kind == SqlitePageScan::Value::Kind::Int) sqlite3_bind_int64(insert, 3, value.integer);
    else if (value.kind == SqlitePageScan::Value::Kind::Real) sqlite3_bind_double(insert, 3, value.real);
    else sqlite3_bind_text(insert, 3, value.bytes.data(), static_cast<int>(value.bytes.size()), SQLITE_STATIC);
    if (sqlite3_step(insert) == SQLITE_DONE && sqlite3_changes(out) > 0) ++rows;
    sqlite3_reset(insert);
    sqlite3_clear_bindings(insert);
  }
  const bool committed = sqlite3_exec(out, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_finalize(insert);
  sqlite3_close_v2(out);
  return committed ? rows : -1;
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

  // The first read of the file tells whether it is a database at all. The
  // full check, not the quick one: a file cut short passes quick_check, and
  // writes to its damaged rows would be acknowledged and lost.
  const std::string check = QueryText(db_, "PRAGMA integrity_check(20)");
  if (check != "ok") {
    const int code = sqlite3_errcode(db_);
    // integrity_check lists every fault on its own line after a heading; the first says enough.
    std::string_view first = check;
    if (first.starts_with("*** ") && first.find('\n') != std::string_view::npos) first.remove_prefix(first.find('\n') + 1);
    *reason = std::string(first.substr(0, first.find('\n')));
    if (reason->size() > 160) reason->resize(160);
    if (code == SQLITE_CANTOPEN || code == SQLITE_PERM || code == SQLITE_READONLY || code == SQLITE_IOERR ||
        (code & 0xff) == SQLITE_IOERR || (code & 0xff) == SQLITE_CANTOPEN)
      return OpenResult::Failed;
    // Our own store with damage in it still holds rows worth keeping.
    // The header is read from the file itself: with damage, SQLite may not read even that.
    return FileApplicationId(path_) == kApplicationId ? OpenResult::Damaged : OpenResult::Broken;
  }
  // SQLite writes whole pages, and reads past the end of a file cut short as
  // zeros, which no check notices: the length of the file tells.
  if (const std::string cut = CutShort(db_, path_); !cut.empty()) {
    *reason = cut;
    return OpenResult::Damaged;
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
    const auto appId = static_cast<std::uint32_t>(QueryInt(db_, "PRAGMA application_id", 0));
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
  if (!ok) {
    Log::Error(std::string("preference store: ") + what + " failed: " + sqlite3_errmsg(db_));
    batchFailed_ = true;
  }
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

bool SqlitePrefStore::Batch(const std::function<bool()>& writes) {
  if (inBatch_) return writes();
  if (!db_ || sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
    Log::Error(std::string("preference store: cannot begin a batch: ") + (db_ ? sqlite3_errmsg(db_) : "no file"));
    return false;
  }
  inBatch_ = true;
  batchFailed_ = false;
  bool ok = writes() && !batchFailed_;
  inBatch_ = false;
  if (ok && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
    Log::Error(std::string("preference store: committing a batch failed: ") + sqlite3_errmsg(db_));
    ok = false;
  }
  if (!ok) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  // Whatever readers kept from inside the batch is stale now.
  Changed();
  return ok;
}

}  // namespace engine
