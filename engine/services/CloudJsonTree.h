#pragma once
// The cloud tree's data and its rules, apart from any transport: nodes by path,
// nulls and empty objects never stored, ordered queries. The in-process backend
// keeps one of these; a server can keep its store in the same form.
#include <nlohmann/json.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/CloudPath.h"

namespace engine {

class CloudJsonTree {
 public:
  // The largest value one write may carry, as compact JSON text (a backup
  // record is a few kilobytes; a server takes bodies of this size).
  static constexpr std::size_t kMaxValueBytes = std::size_t{1} << 20;
  // The largest whole tree, as compact JSON text (the tree's file). Held in
  // memory a tree takes several times its text.
  static constexpr std::size_t kMaxTreeBytes = std::size_t{32} << 20;

  // JSON text as a node value; nothing (and the reason) when it is longer than
  // `maxBytes`, is not valid JSON, nests deeper than `maxDepth` or has a refused
  // key or text.
  static std::optional<nlohmann::json> ParseValue(std::string_view text, std::string* error,
                                                  std::size_t maxDepth = CloudPath::kMaxDepth,
                                                  std::size_t maxBytes = kMaxValueBytes);
  // The reason a value may not be stored, or an empty string: a refused key, a
  // text that is not valid UTF-8, a number that is not finite, deeper nesting
  // than `maxDepth`, or more than `maxBytes` of JSON text.
  static std::string ValueProblem(const nlohmann::json& value, std::size_t maxDepth = CloudPath::kMaxDepth,
                                  std::size_t maxBytes = kMaxValueBytes);
  // The reason nothing may be written or removed at the path, or an empty
  // string. Writing the root would replace, and removing it would wipe, every
  // record in the tree at once; no caller means that.
  static std::string WriteProblem(const CloudPath& path);
  // The length of the value's compact JSON text, counted without writing it;
  // counting stops once it passes `stopAbove`.
  static std::size_t TextSize(const nlohmann::json& value, std::size_t stopAbove = SIZE_MAX);
  // The value without nulls in objects, without nulls at the end of arrays and
  // without empty objects or arrays; null when nothing is left.
  static nlohmann::json Normalised(nlohmann::json value);
  // Compact JSON; invalid UTF-8 in texts is replaced rather than refused.
  static std::string Dump(const nlohmann::json& value);

  // The node, or nullptr when absent.
  const nlohmann::json* Find(const CloudPath& path) const;
  std::optional<nlohmann::json> Get(const CloudPath& path) const;
  // The elements of the arrays met on the way to the node (a write there may
  // turn them into objects keyed by their indices).
  std::size_t ArrayElementsOnPath(const CloudPath& path) const;
  // Sets the node (normalised; null removes it and prunes emptied parents).
  // Arrays are maps of indices: a segment that is an index of an array names
  // that element, and the other elements stay. Writing just past the end
  // appends; removing an element before the last one leaves a null hole, so the
  // later ones keep their indices; writing further on, or a key that is not an
  // index, turns the array into an object keyed by the indices. Other nodes on the way that are
  // not objects become objects. False, and nothing changed, when WriteProblem
  // refuses the path.
  bool Set(const CloudPath& path, nlohmann::json value);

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
