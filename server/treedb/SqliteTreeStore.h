#pragma once
// The tree in one SQLite file: WAL, full sync at each commit (an acknowledged
// write survives a crash of the process or the machine), one writer at a time
// (BEGIN IMMEDIATE, so several processes may share the file), readers beside it.
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "TreeStore.h"

struct sqlite3;

namespace treedb {

class SqliteTreeStore : public TreeStore {
 public:
  explicit SqliteTreeStore(std::string file);  // throws StoreError
  ~SqliteTreeStore() override;

  std::optional<json> Read(const CloudPath& path) override;
  WritePlan Write(const CloudPath& scope, const WritePlanner& planner) override;
  std::string Describe() const override { return "sqlite:" + file_; }

 private:
  sqlite3* Take();
  void Give(sqlite3* db);
  sqlite3* Open();

  std::string file_;
  std::mutex poolMutex_;
  std::condition_variable poolReady_;
  std::vector<sqlite3*> idle_;
  std::vector<sqlite3*> all_;
  std::mutex writeMutex_;
};

}  // namespace treedb
