#pragma once
// The preference store on SQLite: one row per (key, kind), each setter its own
// committed statement. By default the file runs in WAL mode with
// synchronous=NORMAL: a commit is an append to the log without waiting for the
// disk, which survives a crash of the game (not a power cut in the last moment)
// and keeps a write far under a millisecond.
//
// The file is checked in full when it opens (PRAGMA integrity_check). A damaged
// store has its readable rows copied into a fresh store, which takes its place;
// the damaged file is renamed aside and kept. A file that is not a store at all
// (not a database, or another program's) is renamed aside too, and a fresh
// store starts. health() tells which happened.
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
  Health health() const override { return health_; }
  // Rows copied out of a damaged store when it opened.
  int salvagedRows() const { return salvagedRows_; }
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
  // One SQLite transaction, rolled back when a write fails or `writes` answers false.
  bool Batch(const std::function<bool()>& writes) override;

 private:
  enum class OpenResult { Ok, Damaged, Broken, Failed };
  OpenResult TryOpen(std::string* reason);
  // Copies the readable rows of the damaged store at path_ into a new store
  // file at `fresh`; the number of rows, or -1 when the new file cannot be made.
  int Salvage(const std::string& fresh) const;
  void MoveAsideWithLog(const std::string& reason) const;
  void CloseDb();
  bool Prepare();
  bool Step(sqlite3_stmt* stmt, const char* what) const;
  // The upsert statement with key and kind bound; the caller binds the value (3).
  sqlite3_stmt* BindUpsert(std::string_view key, PrefType type);
  // Binds key (and type) and steps the select; true when a row came back.
  bool SelectRow(std::string_view key, PrefType type) const;

  std::string path_;
  Durability durability_;
  Health health_ = Health::Sound;
  int salvagedRows_ = 0;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* hasAny_ = nullptr;
  sqlite3_stmt* deleteOne_ = nullptr;
  sqlite3_stmt* deleteKey_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
  bool inBatch_ = false;
  mutable bool batchFailed_ = false;
};

}  // namespace engine
