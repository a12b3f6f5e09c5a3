#pragma once
// The preference store on SQLite: one row per (key, kind), each setter its own
// committed statement. By default the file runs in WAL mode with
// synchronous=NORMAL: a commit is an append to the log without waiting for the
// disk, which survives a crash of the game (not a power cut in the last moment)
// and keeps a write far under a millisecond.
//
// A file that is not a valid store (not a database, damaged, or another schema)
// is renamed aside and kept, and a fresh store starts in its place.
//
// One thread only (the main thread): the connection is opened without a mutex.
#include <string>

#include "engine/services/IPrefStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlitePrefStore : public IPrefStore {
 public:
  enum class Durability {
    Fast,           // WAL, synchronous=NORMAL (the game's setting)
    SqliteDefault,  // rollback journal, synchronous=FULL (the baseline of the benchmark)
  };

  // Opens or creates the store file. Check IsOpen(): when even a fresh file
  // cannot be made, the store keeps values in memory only for this run.
  explicit SqlitePrefStore(std::string path, Durability durability = Durability::Fast);
  ~SqlitePrefStore() override;
  SqlitePrefStore(const SqlitePrefStore&) = delete;
  SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;

  bool IsOpen() const { return db_ != nullptr; }
  const std::string& Path() const { return path_; }

  bool SetInt(std::string_view key, std::int64_t value) override;
  bool SetFloat(std::string_view key, double value) override;
  bool SetString(std::string_view key, std::string_view value) override;
  std::optional<std::int64_t> FindInt(std::string_view key) const override;
  std::optional<double> FindFloat(std::string_view key) const override;
  std::optional<std::string> FindString(std::string_view key) const override;
  bool Has(std::string_view key) const override;
  bool Has(std::string_view key, PrefType type) const override;
  bool Delete(std::string_view key) override;
  bool Delete(std::string_view key, PrefType type) override;
  bool DeleteAll() override;

 private:
  enum class OpenResult { Ok, Broken, Failed };
  OpenResult TryOpen(std::string* reason);
  void CloseDb();
  bool Prepare();
  bool Step(sqlite3_stmt* stmt, const char* what) const;
  // The upsert statement with key and kind bound; the caller binds the value (3).
  sqlite3_stmt* BindUpsert(std::string_view key, PrefType type);
  // Binds key (and type) and steps the select; true when a row came back.
  bool SelectRow(std::string_view key, PrefType type) const;

  std::string path_;
  Durability durability_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* hasAny_ = nullptr;
  sqlite3_stmt* deleteOne_ = nullptr;
  sqlite3_stmt* deleteKey_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
};

}  // namespace engine
