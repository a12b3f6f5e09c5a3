/*
 * Opens the store a spec names and holds the row logic both databases share. The tree is stored as
 * rows of path and JSON text for its non-object values; objects exist only as path prefixes. Reads
 * gather the rows around a node through a Session and assemble them, while RunPlan asks the
 * planner for operations and rewrites the affected rows. It neither begins nor commits a
 * transaction, so the caller must wrap it in one for the reads and changes to stand together.
 */
#include "TreeStore.h"

#include "PostgresTreeStore.h"
#include "SqliteTreeStore.h"
#include "engine/services/CloudJsonTree.h"

namespace treedb {

using engine::CloudJsonTree;

std::unique_ptr<TreeStore> OpenStore(const std::string& spec, std::string* error) {
  auto fail = [&](std::string message) -> std::unique_ptr<TreeStore> {
    if (error) *error = std::move(message);
    return nullptr;
  };
  try {
    // rfind from position 0 tests for a prefix; the 7 and 11 cut off "sqlite:" and "postgresql:".
    if (spec.rfind("sqlite:", 0) == 0) {
      const std::string file = spec.substr(7);
      if (file.empty()) return fail("sqlite: needs a file name (sqlite:FILE)");
      return std::make_unique<SqliteTreeStore>(file);
    }
    if (spec.rfind("postgresql:", 0) == 0) return std::make_unique<PostgresTreeStore>(spec.substr(11));
  } catch (const StoreError& e) {
    return fail(e.what());
  }
  return fail("unknown store '" + spec + "' (sqlite:FILE or postgresql:CONNINFO)");
}

namespace rows {

// The slash keeps siblings out: for a/b the range runs from a/b/ up to a/b0, which includes a/b/c
// but neither a/bc nor a/b-c.
std::string Lower(const std::string& path) { return path.empty() ? std::string() : path + "/"; }

std::string Upper(const std::string& path) {
  // '0' follows '/' in byte order, so every descendant sorts below path + "0".
  // The root's descendants have no upper bound: an empty text stands for none.
  return path.empty() ? std::string() : path + "0";
}

// For a/b/c this gives a, a/b and a/b/c; for the root, nothing.
std::vector<std::string> SelfAndAncestors(const CloudPath& path) {
  std::vector<std::string> paths;
  std::string text;
  for (const auto& segment : path.Segments()) {
    if (!text.empty()) text.push_back('/');
    text += segment;
    paths.push_back(text);
  }
  return paths;
}

namespace {

void FlattenInto(std::string& prefix, const json& value, std::vector<Row>& out) {
  if (value.is_object()) {
    for (auto it = value.begin(); it != value.end(); ++it) {
      // The one prefix buffer serves the whole recursion, so it is cut back to its old length
      // after each child.
      const std::size_t size = prefix.size();
      if (!prefix.empty()) prefix.push_back('/');
      prefix += it.key();
      FlattenInto(prefix, it.value(), out);
      prefix.resize(size);
    }
    return;
  }
  // Nulls and empty objects leave no row, so they read back as absent.
  if (value.is_null()) return;
  out.push_back({prefix, CloudJsonTree::Dump(value)});
}

CloudJsonTree TreeOf(const std::vector<Row>& rows) {
  CloudJsonTree tree;
  for (const Row& row : rows) {
    auto path = CloudPath::Parse(row.path);
    json value = json::parse(row.value, nullptr, false);
    // A damaged row fails the whole operation rather than being dropped, since a rewrite would
    // then lose it for good.
    if (!path || path->IsRoot() || value.is_discarded()) throw StoreError("corrupt row '" + row.path + "'");
    tree.Set(*path, std::move(value));
  }
  return tree;
}

}  // namespace

std::vector<Row> Flatten(const CloudPath& path, const json& value) {
  std::vector<Row> out;
  std::string prefix = path.ToString();
  FlattenInto(prefix, CloudJsonTree::Normalised(value), out);
  return out;
}

std::optional<json> Assemble(const CloudPath& path, const std::vector<Row>& rows) {
  return TreeOf(rows).Get(path);
}

// Finds the topmost proper ancestor that has a row of its own. If a holds 5 and a/b is written,
// the anchor is a, so the old row for a is replaced too.
CloudPath Anchor(const CloudPath& path, const std::vector<Row>& rows) {
  const auto& segments = path.Segments();
  std::string text;
  for (std::size_t i = 0; i + 1 < segments.size(); ++i) {
    if (!text.empty()) text.push_back('/');
    text += segments[i];
    for (const Row& row : rows) {
      if (row.path == text) return *CloudPath::Parse(text);
    }
  }
  return path;
}

std::vector<Row> Rewrite(const CloudPath& anchor, const std::vector<Row>& before, const std::vector<WriteOp>& ops) {
  CloudJsonTree tree = TreeOf(before);
  for (const WriteOp& op : ops) tree.Set(op.path, op.value);
  const std::optional<json> after = tree.Get(anchor);
  // Nothing left at the anchor means no rows, and Replace then only deletes.
  if (!after) return {};
  return Flatten(anchor, *after);
}

std::optional<json> ReadNode(Session& session, const CloudPath& path) {
  return Assemble(path, session.Around(path));
}

WritePlan RunPlan(Session& session, const WritePlanner& planner) {
  struct Reader : StoreReader {
    Session& session;
    explicit Reader(Session& s) : session(s) {}
    std::optional<json> Get(const CloudPath& path) override { return ReadNode(session, path); }
  } reader(session);
  WritePlan plan = planner(reader);
  if (plan.status != 200) return plan;
  // Rows are read afresh for each operation, so a later one sees the changes of those before it.
  for (const WriteOp& op : plan.ops) {
    std::vector<Row> around = session.Around(op.path);
    const CloudPath anchor = Anchor(op.path, around);
    if (!(anchor == op.path)) around = session.Around(anchor);
    session.Replace(anchor, Rewrite(anchor, around, {op}));
  }
  return plan;
}

}  // namespace rows
}  // namespace treedb
