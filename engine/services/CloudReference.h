#pragma once
// A handle on a node of the cloud tree, optionally narrowed to a query: the
// node's children ordered by one child key, the last N of them. A reference
// taken on a refused path is invalid; every operation on it fails at once with
// Error().
#include <cstddef>
#include <optional>
#include <string>

#include "engine/services/CloudPath.h"

namespace engine {

class CloudReference {
 public:
  CloudReference() = default;  // the root
  explicit CloudReference(CloudPath path) : path_(std::move(path)) {}
  static CloudReference Invalid(std::string error) {
    CloudReference r;
    r.error_ = std::move(error);
    return r;
  }
  // Takes a reference on `text`; invalid (and logged) when the path is refused.
  static CloudReference At(std::string_view text);

  bool IsValid() const { return error_.empty(); }
  const std::string& Error() const { return error_; }
  const CloudPath& Path() const { return path_; }
  std::string Key() const { return path_.Key(); }

  CloudReference Child(std::string_view relative) const;
  // The children ordered by the value under `childKey` (itself a relative path).
  CloudReference OrderByChild(std::string_view childKey) const;
  CloudReference LimitToLast(std::size_t count) const;

  bool IsQuery() const { return orderBy_.has_value() || limitToLast_.has_value(); }

  enum class Change { Write, Transaction };
  // Why a change of this node must be refused ("" when it may go ahead): an
  // invalid reference, a query, or a node no write may target (the root).
  std::string ChangeRefusal(Change change) const;
  const std::optional<CloudPath>& OrderBy() const { return orderBy_; }
  const std::optional<std::size_t>& Limit() const { return limitToLast_; }

 private:
  CloudPath path_;
  std::string error_;
  std::optional<CloudPath> orderBy_;
  std::optional<std::size_t> limitToLast_;
};

}  // namespace engine
