/*
 * Keeps one JSON tree in root_ and reads, writes and sorts its nodes by path. ParseValue and
 * ValueProblem check a value, and Set does not repeat those checks, so a caller has to run one of
 * them first; Set itself refuses only what WriteProblem names. Values pass through Normalised on
 * their way in, which keeps empty objects and arrays out of the tree, and a removal prunes the
 * parents it empties. Find, Get and Query treat a null at the path, such as a hole in an array, as
 * absent.
 */
#include "engine/services/CloudJsonTree.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Utf8.h"
#include "engine/services/JsonNesting.h"

namespace engine {
// Counts open brackets without parsing, so that a text can be turned away before a tree is built
// from it. Brackets inside strings do not count, and a backslash shields the character after it:
// {"a":["[\""]} gives 2.
std::size_t JsonNestingDepth(std::string_view text) {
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

namespace {

using json = nlohmann::json;

// Searches depth first and returns the first problem, or an empty string. The value itself is
// level 0, and the depth test comes before the descent, so the recursion stops one level past
// maxDepth.
std::string ProblemAt(const json& value, std::size_t depth, std::size_t maxDepth) {
  if (depth > maxDepth) return "value nests deeper than " + std::to_string(maxDepth);
  if (value.is_object()) {
    for (const auto& [key, child] : value.items()) {
      if (std::string p = CloudPath::KeyProblem(key); !p.empty()) return p + " (" + CloudJsonTree::Dump(key) + ")";
      if (std::string p = ProblemAt(child, depth + 1, maxDepth); !p.empty()) return p;
    }
  } else if (value.is_array()) {
    for (const auto& child : value)
      if (std::string p = ProblemAt(child, depth + 1, maxDepth); !p.empty()) return p;
  } else if (value.is_string()) {
    // Saved or sent, such a text would come back changed.
    if (!IsValidUtf8(value.get_ref<const std::string&>())) return "text is not valid UTF-8";
  } else if (value.is_number_float() && !std::isfinite(value.get<double>())) {
    // JSON has no form for infinity or NaN; the library would write null, and the number would be
    // gone after a reload.
    return "number is not finite";
  } else if (value.is_binary() || value.is_discarded()) {
    return "not a JSON value";
  }
  return {};
}

// Has to match what Dump writes, quotes included: a tab takes 2 bytes, a control character without
// a short escape 6, and the bytes of a non-ASCII character one each, since Dump does not escape
// them.
std::size_t QuotedSize(const std::string& text) {
  std::size_t n = 2;
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\' || c == '\b' || c == '\f' || c == '\n' || c == '\r' || c == '\t') n += 2;
    else if (c < 0x20) n += 6;  // a six-character escape
    else ++n;
  }
  return n;
}

// Adds brackets, commas and colons by arithmetic: {"a":[1,null]} is 2 for the braces, 3 + 1 for
// key and colon, 2 + 1 for the array's brackets and comma, then 1 and 4, 14 in all. The walk ends
// once total passes stopAbove, so a result above that limit says only that the limit is passed.
void AddTextSize(const json& value, std::size_t& total, std::size_t stopAbove) {
  if (total > stopAbove) return;
  switch (value.type()) {
    case json::value_t::object:
      total += 2 + (value.empty() ? 0 : value.size() - 1);
      for (auto it = value.begin(); it != value.end() && total <= stopAbove; ++it) {
        total += QuotedSize(it.key()) + 1;
        AddTextSize(it.value(), total, stopAbove);
      }
      return;
    case json::value_t::array:
      total += 2 + (value.empty() ? 0 : value.size() - 1);
      for (auto it = value.begin(); it != value.end() && total <= stopAbove; ++it) AddTextSize(*it, total, stopAbove);
      return;
    case json::value_t::string:
      total += QuotedSize(value.get_ref<const std::string&>());
      return;
    case json::value_t::boolean:
      total += value.get<bool>() ? 4u : 5u;
      return;
    case json::value_t::null:
      total += 4;
      return;
    default:
      total += value.dump().size();  // a number
      return;
  }
}

// An array index as the tree writes it: digits without a leading zero.
bool IndexOf(const std::string& segment, std::size_t& index) {
  // Nine digits at most, so the number fits in 32 bits. "01" is refused and stays a plain key,
  // since index 1 is not written that way.
  if (segment.empty() || segment.size() > 9 || (segment.size() > 1 && segment[0] == '0')) return false;
  index = 0;
  for (const char c : segment) {
    if (c < '0' || c > '9') return false;
    index = index * 10 + static_cast<std::size_t>(c - '0');
  }
  return true;
}

// The array as the map of indices it stands for.
json IndexMap(const json& array) {
  // Holes are left out: [5,null,7] becomes {"0":5,"2":7}.
  json map = json::object();
  for (std::size_t i = 0; i < array.size(); ++i)
    if (!array[i].is_null()) map[std::to_string(i)] = array[i];
  return map;
}

// The existing child named by `key`, or nullptr.
json* ChildOf(json& node, const std::string& key) {
  if (node.is_object()) {
    auto it = node.find(key);
    return it == node.end() ? nullptr : &*it;
  }
  std::size_t index = 0;
  if (node.is_array() && IndexOf(key, index) && index < node.size()) return &node[index];
  return nullptr;
}

// The child named by `key`, made when absent.
json& ChildForWrite(json& node, const std::string& key) {
  if (node.is_array()) {
    std::size_t index = 0;
    const bool isIndex = IndexOf(key, index);
    if (isIndex && index < node.size()) return node[index];
    if (isIndex && index == node.size()) return node.emplace_back();
    // With 3 elements, index 3 appends above, while index 7 or the key "x" ends here; the old
    // elements stay reachable under "0" to "2".
    node = IndexMap(node);
  } else if (!node.is_object()) {
    // A number, text or other leaf in the way is replaced, and its value is lost.
    node = json::object();
  }
  return node[key];
}

void DropTrailingNulls(json& array) {
  while (!array.empty() && array.back().is_null()) array.erase(array.size() - 1);
}

void EraseChild(json& node, const std::string& key) {
  if (node.is_object()) {
    node.erase(key);
    return;
  }
  std::size_t index = 0;
  if (!node.is_array() || !IndexOf(key, index) || index >= node.size()) return;
  // A hole, so that the elements after it keep their indices.
  node[index] = nullptr;
  DropTrailingNulls(node);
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
      // Signs are settled first, because -1 read as an unsigned number would be
      // 18446744073709551615 and sort last.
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

// node may become nullptr inside the loop, and the next round then returns. An empty path gives
// the start node itself. A null at the end is reported as absent, so callers get a real value or
// nullptr.
const json* Descend(const json* node, const CloudPath& path) {
  for (const auto& segment : path.Segments()) {
    if (!node) return nullptr;
    if (node->is_object()) {
      auto it = node->find(segment);
      node = it == node->end() ? nullptr : &*it;
    } else if (node->is_array()) {
      std::size_t index = 0;
      if (!IndexOf(segment, index)) return nullptr;
      node = index < node->size() ? &(*node)[index] : nullptr;
    } else {
      return nullptr;
    }
  }
  return node && !node->is_null() ? node : nullptr;
}

}  // namespace

std::optional<json> CloudJsonTree::ParseValue(std::string_view text, std::string* error, std::size_t maxDepth,
                                              std::size_t maxBytes) {
  if (text.size() > maxBytes) {
    if (error) *error = "JSON text longer than " + std::to_string(maxBytes) + " bytes";
    return std::nullopt;
  }
  // Looser by one than ProblemAt: an empty array at level maxDepth is allowed and has maxDepth + 1
  // brackets open. A number inside that array passes here too, and ProblemAt then refuses it.
  if (JsonNestingDepth(text) > maxDepth + 1) {
    if (error) *error = "JSON nests deeper than " + std::to_string(maxDepth);
    return std::nullopt;
  }
  json value = json::parse(text.begin(), text.end(), nullptr, false);
  if (value.is_discarded()) {
    if (error) *error = "not valid JSON";
    return std::nullopt;
  }
  if (std::string problem = ProblemAt(value, 0, maxDepth); !problem.empty()) {
    if (error) *error = problem;
    return std::nullopt;
  }
  return value;
}

std::string CloudJsonTree::ValueProblem(const json& value, std::size_t maxDepth, std::size_t maxBytes) {
  if (std::string problem = ProblemAt(value, 0, maxDepth); !problem.empty()) return problem;
  if (TextSize(value, maxBytes) > maxBytes) return "value longer than " + std::to_string(maxBytes) + " bytes of JSON";
  return {};
}

std::string CloudJsonTree::WriteProblem(const CloudPath& path) {
  if (path.IsRoot()) return "the root of the tree cannot be written or removed";
  return {};
}

std::size_t CloudJsonTree::TextSize(const json& value, std::size_t stopAbove) {
  std::size_t total = 0;
  AddTextSize(value, total, stopAbove);
  return total;
}

// Children are done before their parent, so emptiness travels up: in {"a":{"b":null}} b is erased,
// the empty object under a becomes null, a is erased too, and the result is null. [1,null,2,null]
// becomes [1,null,2].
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
    // Nulls inside stay as holes that keep the indices after them.
    for (auto& element : value) element = Normalised(std::move(element));
    DropTrailingNulls(value);
    return value.empty() ? json(nullptr) : value;
  }
  return value;
}

std::string CloudJsonTree::Dump(const json& value) {
  return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

const json* CloudJsonTree::Find(const CloudPath& path) const { return Descend(&root_, path); }

// Counts an array only when a segment leads on from it: for a/1/b with an array of 3 objects at a
// the sum is 3, and an array at b itself adds nothing. Where the path breaks off, the sum so far
// is returned.
std::size_t CloudJsonTree::ArrayElementsOnPath(const CloudPath& path) const {
  std::size_t count = 0;
  const json* node = &root_;
  for (const auto& segment : path.Segments()) {
    if (node->is_array()) count += node->size();
    node = ChildOf(const_cast<json&>(*node), segment);
    if (!node) break;
  }
  return count;
}

std::optional<json> CloudJsonTree::Get(const CloudPath& path) const {
  const json* node = Find(path);
  if (!node) return std::nullopt;
  return *node;
}

void CloudJsonTree::SetRoot(json root) {
  root = Normalised(std::move(root));
  // A root that is not an object, or that normalises to null, becomes an empty object, so root_
  // stays an object.
  root_ = root.is_object() ? std::move(root) : json::object();
}

bool CloudJsonTree::Set(const CloudPath& path, json value) {
  if (!WriteProblem(path).empty()) return false;
  value = Normalised(std::move(value));
  const auto& segments = path.Segments();
  if (value.is_null()) {
    // Walk down as far as the path exists, remove the node, then prune parents
    // that were left empty.
    std::vector<json*> chain{&root_};
    // chain[i] is the child of chain[i - 1] under segments[i - 1], with the root at 0; the pruning
    // below relies on that.
    for (std::size_t i = 0; i + 1 < segments.size(); ++i) {
      json* child = ChildOf(*chain.back(), segments[i]);
      if (!child) return true;  // already absent
      chain.push_back(child);
    }
    EraseChild(*chain.back(), segments.back());
    // If c is the only leaf in a/b/c, its removal empties b and then a, and both go, deepest
    // first; i > 0 keeps the root. The loop stops at the first parent that still holds something.
    for (std::size_t i = chain.size() - 1; i > 0 && (chain[i]->is_object() || chain[i]->is_array()) &&
                                           chain[i]->empty();
         --i)
      EraseChild(*chain[i - 1], segments[i - 1]);
    return true;
  }
  json* node = &root_;
  for (const auto& segment : segments) node = &ChildForWrite(*node, segment);
  *node = std::move(value);
  return true;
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
    // orderBy is followed from each child, not from the root; a child without that value gets
    // nullptr and sorts first.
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
  // The last ones in order are kept: of 5 entries with a limit of 2, first is 3. A limit of 0
  // leaves nothing.
  if (limit && *limit < entries.size()) first = entries.size() - *limit;
  json result = json::object();
  // The object holds its members by key, so the sort decides which children are returned, not the
  // order they come back in.
  for (std::size_t i = first; i < entries.size(); ++i) result[*entries[i].key] = *entries[i].value;
  if (result.empty()) return std::nullopt;
  return result;
}

}  // namespace engine
