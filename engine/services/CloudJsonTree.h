#pragma once
// The cloud tree's data and its rules, apart from any transport: nodes by path,
// nulls and empty objects never stored, ordered queries. The in-process backend
// keeps one of these; a server can keep its store in the same form.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/CloudPath.h"

namespace engine {

class CloudJsonTree {
 public:
  // JSON text as a node value; nothing (and the reason) when it is not valid
  // JSON, nests deeper than `maxDepth` or has a refused key.
  static std::optional<nlohmann::json> ParseValue(std::string_view text, std::string* error,
                                                  std::size_t maxDepth = CloudPath::kMaxDepth);
  // The reason a value may not be stored, or an empty string.
  static std::string ValueProblem(const nlohmann::json& value, std::size_t maxDepth = CloudPath::kMaxDepth);
  // The value without nulls in objects and without empty objects or arrays;
  // null when nothing is left.
  static nlohmann::json Normalised(nlohmann::json value);
  // Compact JSON; invalid UTF-8 in texts is replaced rather than refused.
  static std::string Dump(const nlohmann::json& value);

  // The node, or nullptr when absent.
  const nlohmann::json* Find(const CloudPath& path) const;
  std::optional<nlohmann::json> Get(const CloudPath& path) const;
  // Sets the node (normalised; null removes it and prunes emptied parents).
  // Nodes on the way that are not objects become objects.
  void Set(const CloudPath& path, nlohmann::json value);

  // The children of the node ordered by the value under `orderBy` (by key when
  // not given), the last `limit` of them (all when not given), as an object.
  // Order of values: absent or null, false, true, numbers, texts, objects;
  // equal values by key. Nothing when no child is left.
  std::optional<nlohmann::json> Query(const CloudPath& path, const std::optional<CloudPath>& orderBy,
                                      std::optional<std::size_t> limit) const;

  const nlohmann::json& Root() const { return root_; }
  void SetRoot(nlohmann::json root);

 private:
  nlohmann::json root_ = nlohmann::json::object();
};

}  // namespace engine
