#include "engine/services/CloudJsonTree.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

using json = nlohmann::json;

// Nesting depth of JSON text, counted before parsing so that hostile input
// cannot make the parser or the later recursive walks run out of stack.
std::size_t NestingDepth(std::string_view text) {
  std::size_t depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (const char c : text) {
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') inString = true;
    else if (c == '{' || c == '[') deepest = std::max(deepest, ++depth);
    else if ((c == '}' || c == ']') && depth > 0) --depth;
  }
  return deepest;
}

std::string ProblemAt(const json& value, std::size_t depth, std::size_t maxDepth) {
  if (depth > maxDepth) return "value nests deeper than " + std::to_string(maxDepth);
  if (value.is_object()) {
    for (const auto& [key, child] : value.items()) {
      if (std::string p = CloudPath::KeyProblem(key); !p.empty()) return p + " ('" + key + "')";
      if (std::string p = ProblemAt(child, depth + 1, maxDepth); !p.empty()) return p;
    }
  } else if (value.is_array()) {
    for (const auto& child : value)
      if (std::string p = ProblemAt(child, depth + 1, maxDepth); !p.empty()) return p;
  } else if (value.is_number_float() && !std::isfinite(value.get<double>())) {
    return "number is not finite";
  } else if (value.is_binary() || value.is_discarded()) {
    return "not a JSON value";
  }
  return {};
}

int TypeRank(const json* v) {
  if (!v || v->is_null()) return 0;
  if (v->is_boolean()) return v->get<bool>() ? 2 : 1;
  if (v->is_number()) return 3;
  if (v->is_string()) return 4;
  return 5;
}

// -1, 0, 1 for a before, equal to, after b.
int CompareNumbers(const json& a, const json& b) {
  // Integers compare exactly; mixed with floats they compare as doubles.
  if (a.is_number_integer() && b.is_number_integer()) {
    if (a.is_number_unsigned() || b.is_number_unsigned()) {
      const bool aNeg = !a.is_number_unsigned() && a.get<std::int64_t>() < 0;
      const bool bNeg = !b.is_number_unsigned() && b.get<std::int64_t>() < 0;
      if (aNeg != bNeg) return aNeg ? -1 : 1;
      if (aNeg) {
        const auto x = a.get<std::int64_t>(), y = b.get<std::int64_t>();
        return x < y ? -1 : (x > y ? 1 : 0);
      }
      const auto x = a.get<std::uint64_t>(), y = b.get<std::uint64_t>();
      return x < y ? -1 : (x > y ? 1 : 0);
    }
    const auto x = a.get<std::int64_t>(), y = b.get<std::int64_t>();
    return x < y ? -1 : (x > y ? 1 : 0);
  }
  const double x = a.get<double>(), y = b.get<double>();
  return x < y ? -1 : (x > y ? 1 : 0);
}

int CompareValues(const json* a, const json* b) {
  const int ra = TypeRank(a), rb = TypeRank(b);
  if (ra != rb) return ra < rb ? -1 : 1;
  if (ra == 3) return CompareNumbers(*a, *b);
  if (ra == 4) {
    const int c = a->get_ref<const std::string&>().compare(b->get_ref<const std::string&>());
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
  }
  return 0;  // nulls, equal booleans, and objects are equal among themselves
}

const json* Descend(const json* node, const CloudPath& path) {
  for (const auto& segment : path.Segments()) {
    if (!node) return nullptr;
    if (node->is_object()) {
      auto it = node->find(segment);
      node = it == node->end() ? nullptr : &*it;
    } else if (node->is_array()) {
      // Arrays are stored whole; their elements are reachable by index for reads.
      std::size_t index = 0;
      bool digits = !segment.empty() && segment.size() < 10;
      for (const char c : segment) digits = digits && c >= '0' && c <= '9';
      if (!digits) return nullptr;
      index = static_cast<std::size_t>(std::stoul(segment));
      node = index < node->size() ? &(*node)[index] : nullptr;
    } else {
      return nullptr;
    }
  }
  return node && !node->is_null() ? node : nullptr;
}

}  // namespace

std::optional<json> CloudJsonTree::ParseValue(std::string_view text, std::string* error, std::size_t maxDepth) {
  if (NestingDepth(text) > maxDepth + 1) {
    if (error) *error = "JSON nests deeper than " + std::to_string(maxDepth);
    return std::nullopt;
  }
  json value = json::parse(text.begin(), text.end(), nullptr, false);
  if (value.is_discarded()) {
    if (error) *error = "not valid JSON";
    return std::nullopt;
  }
  if (std::string problem = ValueProblem(value, maxDepth); !problem.empty()) {
    if (error) *error = problem;
    return std::nullopt;
  }
  return value;
}

std::string CloudJsonTree::ValueProblem(const json& value, std::size_t maxDepth) {
  return ProblemAt(value, 0, maxDepth);
}

json CloudJsonTree::Normalised(json value) {
  if (value.is_object()) {
    for (auto it = value.begin(); it != value.end();) {
      *it = Normalised(std::move(*it));
      if (it->is_null()) it = value.erase(it);
      else ++it;
    }
    return value.empty() ? json(nullptr) : value;
  }
  if (value.is_array()) {
    for (auto& element : value) element = Normalised(std::move(element));
    return value.empty() ? json(nullptr) : value;
  }
  return value;
}

std::string CloudJsonTree::Dump(const json& value) {
  return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

const json* CloudJsonTree::Find(const CloudPath& path) const { return Descend(&root_, path); }

std::optional<json> CloudJsonTree::Get(const CloudPath& path) const {
  const json* node = Find(path);
  if (!node) return std::nullopt;
  return *node;
}

void CloudJsonTree::SetRoot(json root) {
  root = Normalised(std::move(root));
  root_ = root.is_object() ? std::move(root) : json::object();
}

void CloudJsonTree::Set(const CloudPath& path, json value) {
  value = Normalised(std::move(value));
  if (path.IsRoot()) {
    SetRoot(std::move(value));
    return;
  }
  const auto& segments = path.Segments();
  if (value.is_null()) {
    // Walk down as far as the path exists, remove the node, then prune parents
    // that were left empty.
    std::vector<json*> chain{&root_};
    for (std::size_t i = 0; i + 1 < segments.size(); ++i) {
      json* node = chain.back();
      if (!node->is_object()) return;
      auto it = node->find(segments[i]);
      if (it == node->end()) return;
      chain.push_back(&*it);
    }
    if (!chain.back()->is_object()) return;
    chain.back()->erase(segments.back());
    for (std::size_t i = chain.size() - 1; i > 0 && chain[i]->empty(); --i)
      chain[i - 1]->erase(segments[i - 1]);
    return;
  }
  json* node = &root_;
  for (std::size_t i = 0; i + 1 < segments.size(); ++i) {
    if (!node->is_object()) *node = json::object();
    node = &(*node)[segments[i]];
  }
  if (!node->is_object()) *node = json::object();
  (*node)[segments.back()] = std::move(value);
}

std::optional<json> CloudJsonTree::Query(const CloudPath& path, const std::optional<CloudPath>& orderBy,
                                         std::optional<std::size_t> limit) const {
  const json* node = Find(path);
  if (!node) return std::nullopt;
  if (!node->is_object()) {
    // A leaf has no children to order; it reads as itself unless the limit takes all away.
    if (limit && *limit == 0) return std::nullopt;
    return *node;
  }
  struct Entry {
    const std::string* key;
    const json* value;
    const json* sortValue;
  };
  std::vector<Entry> entries;
  entries.reserve(node->size());
  for (auto it = node->begin(); it != node->end(); ++it) {
    const json* sortValue = orderBy ? Descend(&it.value(), *orderBy) : nullptr;
    entries.push_back({&it.key(), &it.value(), sortValue});
  }
  if (orderBy) {
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
      const int c = CompareValues(a.sortValue, b.sortValue);
      return c != 0 ? c < 0 : *a.key < *b.key;
    });
  }  // else the object's own order, which is by key
  std::size_t first = 0;
  if (limit && *limit < entries.size()) first = entries.size() - *limit;
  json result = json::object();
  for (std::size_t i = first; i < entries.size(); ++i) result[*entries[i].key] = *entries[i].value;
  if (result.empty()) return std::nullopt;
  return result;
}

}  // namespace engine
