#pragma once
// Where treedb keeps the tree: one row per leaf (a text, number, boolean or
// array) keyed by its path, so that a read of a node is one range scan and a
// write touches only its own subtree. Objects are not stored; a node exists
// while a leaf lies under it, so emptied parents vanish by themselves.
//
// Writes run inside one store transaction each, serialised with every other
// write under the same top-level key (on PostgreSQL across all service nodes),
// so a compare-and-set and the write rules read what they change without a race.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/services/CloudPath.h"

namespace treedb {

using json = nlohmann::json;
using engine::CloudPath;

// A fault of the database underneath (not of the request).
struct StoreError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads inside a write transaction.
class StoreReader {
 public:
  virtual ~StoreReader() = default;
  virtual std::optional<json> Get(const CloudPath& path) = 0;
};

// One change: the node at `path` becomes `value` (null removes it).
struct WriteOp {
  CloudPath path;
  json value;
};

// What a write decided: the changes to apply, or a refusal (status other than
// 200) that changes nothing.
struct WritePlan {
  int status = 200;
  std::string message;
  std::vector<WriteOp> ops;
  // Carried back to the caller (the node's value as the decision saw or left it).
  std::optional<json> value;
};

using WritePlanner = std::function<WritePlan(StoreReader&)>;

class TreeStore {
 public:
  virtual ~TreeStore() = default;
  // The node at `path` (the whole subtree); nothing when absent.
  virtual std::optional<json> Read(const CloudPath& path) = 0;
  // Runs `planner` in a write transaction holding the lock of `scope`'s
  // top-level key (all keys for the root), applies the plan's changes when it
  // accepts, and commits. Throws StoreError when the database fails.
  virtual WritePlan Write(const CloudPath& scope, const WritePlanner& planner) = 0;
  virtual std::string Describe() const = 0;
};

// "sqlite:FILE" or "postgresql:CONNINFO"; nothing (and the reason) otherwise.
std::unique_ptr<TreeStore> OpenStore(const std::string& spec, std::string* error);

// Shared by the stores: rows and the tree they make.
namespace rows {

struct Row {
  std::string path;
  std::string value;  // compact JSON of a leaf
};

// The key range of a node's descendants: [Lower, Upper); an empty Upper (the root's) bounds nothing.
std::string Lower(const std::string& path);
std::string Upper(const std::string& path);
// The path itself and each of its ancestors except the root, shortest first.
std::vector<std::string> SelfAndAncestors(const CloudPath& path);
// The leaves of `value` placed at `path` (value normalised; nothing when null).
std::vector<Row> Flatten(const CloudPath& path, const json& value);
// The node at `path` from the rows of its ancestors, itself and its descendants.
std::optional<json> Assemble(const CloudPath& path, const std::vector<Row>& rows);
// The node that a write at `path` replaces as a whole: the highest ancestor
// that is a leaf (a write below a leaf turns it into an object, or edits an
// array element), else `path` itself.
CloudPath Anchor(const CloudPath& path, const std::vector<Row>& rows);
// The rows of the anchor's subtree after `ops` (all at or below the anchor),
// given its rows before; applied with the tree's own rules.
std::vector<Row> Rewrite(const CloudPath& anchor, const std::vector<Row>& before, const std::vector<WriteOp>& ops);

// The statements a SQL store runs inside one transaction.
class Session {
 public:
  virtual ~Session() = default;
  // The rows of `path`'s ancestors, of itself and of its descendants.
  virtual std::vector<Row> Around(const CloudPath& path) = 0;
  // Deletes the rows of `anchor` and its descendants, then inserts `rows`.
  virtual void Replace(const CloudPath& anchor, const std::vector<Row>& rows) = 0;
};

// The node at `path` as the session sees it.
std::optional<json> ReadNode(Session& session, const CloudPath& path);
// Runs the planner on the session and applies its plan (no commit).
WritePlan RunPlan(Session& session, const WritePlanner& planner);

}  // namespace rows

}  // namespace treedb
