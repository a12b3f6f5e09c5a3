/*
 * The building calls return a new value and leave the reference they start from alone. A path that
 * does not parse is logged once and becomes an invalid reference, which later building calls hand
 * on as it is, so a chain keeps its first error and needs one check at the end.
 */
#include "engine/services/CloudReference.h"

#include "engine/core/Log.h"
#include "engine/services/CloudJsonTree.h"

namespace engine {

CloudReference CloudReference::At(std::string_view text) {
  std::string error;
  auto path = CloudPath::Parse(text, &error);
  if (!path) {
    Log::Warning("cloud tree: " + error);
    return Invalid(error);
  }
  return CloudReference(std::move(*path));
}

std::string CloudReference::ChangeRefusal(Change change) const {
  if (!IsValid()) return error_;
  const bool write = change == Change::Write;
  if (IsQuery())
    return write ? "cloud tree: cannot write to a query" : "cloud tree: cannot run a transaction on a query";
  if (std::string problem = CloudJsonTree::WriteProblem(path_); !problem.empty())
    return (write ? "cloud tree: refused write: " : "cloud tree: refused transaction: ") + problem;
  return {};
}

// Starts again from the bare path: an ordering or limit set on this reference is not carried over
// to the child.
CloudReference CloudReference::Child(std::string_view relative) const {
  if (!IsValid()) return *this;
  std::string error;
  auto path = path_.Child(relative, &error);
  if (!path) {
    Log::Warning("cloud tree: " + error);
    return Invalid(error);
  }
  return CloudReference(std::move(*path));
}

CloudReference CloudReference::OrderByChild(std::string_view childKey) const {
  if (!IsValid()) return *this;
  std::string error;
  auto key = CloudPath::Parse(childKey, &error);
  // Text such as "/" parses as the root and names no child, so it is refused here with its own
  // message.
  if (!key || key->IsRoot()) {
    const std::string message = key ? "order by an empty child key" : error;
    Log::Warning("cloud tree: " + message);
    return Invalid(message);
  }
  CloudReference r = *this;
  r.orderBy_ = std::move(*key);
  return r;
}

CloudReference CloudReference::LimitToLast(std::size_t count) const {
  if (!IsValid()) return *this;
  CloudReference r = *this;
  r.limitToLast_ = count;
  return r;
}

}  // namespace engine
