#pragma once
// The tree in a PostgreSQL table, shared by any number of treedb nodes. Each
// write is one transaction that first takes an advisory lock on its top-level
// key (and a shared lock that a root write takes exclusively), so writes that
// could see each other's effects are serialised across every node while the
// rest run side by side. Connections are pooled and re-opened after a fault.
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "TreeStore.h"

typedef struct pg_conn PGconn;

namespace treedb {

class PostgresTreeStore : public TreeStore {
 public:
  explicit PostgresTreeStore(std::string conninfo);  // throws StoreError
  ~PostgresTreeStore() override;

  std::optional<json> Read(const CloudPath& path) override;
  WritePlan Write(const CloudPath& scope, const WritePlanner& planner) override;
  std::string Describe() const override { return "postgresql"; }

 private:
  PGconn* Take();
  void Give(PGconn* conn, bool healthy);
  PGconn* Open();

  std::string conninfo_;
  std::mutex poolMutex_;
  std::condition_variable poolReady_;
  std::vector<PGconn*> idle_;
  std::size_t open_ = 0;
};

}  // namespace treedb
