// Cloud paths, and cloud trees as a file or a server's snapshot hands them
// over, followed by writes and queries on them.
#include <string>

#include <engine/services/CloudJsonTree.h>
#include <engine/services/CloudPath.h>

#include "FuzzTarget.h"

namespace fuzz {

using nlohmann::json;

void CloudPaths(Bytes input) {
  const std::string_view text = Text(input);
  std::string error;
  const auto path = engine::CloudPath::Parse(text, &error);
  if (!path) {
    FUZZ_CHECK(!error.empty());
    return;
  }
  // The folded form names the same node, and every key in it is one the tree keeps.
  const auto again = engine::CloudPath::Parse(path->ToString());
  FUZZ_CHECK(again && *again == *path);
  for (const auto& key : path->Segments()) {
    FUZZ_CHECK(engine::CloudPath::KeyProblem(key).empty());
    FUZZ_CHECK(engine::CloudJsonTree::Dump(json(key)) == json(key).dump());  // survives the file as it is
  }
  if (auto child = path->Child(text)) FUZZ_CHECK(child->Segments().size() == 2 * path->Segments().size());
}

namespace {

// Saving and loading the tree gives the same tree.
void CheckSavedForm(const engine::CloudJsonTree& tree) {
  const std::string saved = engine::CloudJsonTree::Dump(tree.Root());
  FUZZ_CHECK(engine::CloudJsonTree::TextSize(tree.Root()) == saved.size());
  std::string error;
  const auto loaded = engine::CloudJsonTree::ParseValue(saved, &error, 2 * engine::CloudPath::kMaxDepth + 1,
                                                        engine::CloudJsonTree::kMaxTreeBytes);
  FUZZ_CHECK(loaded.has_value());
  FUZZ_CHECK(*loaded == tree.Root());
}

// A path of two levels from a small set of keys, array indices among them.
engine::CloudPath PathOf(std::uint8_t selector) {
  static constexpr const char* kKeys[] = {"a", "b", "0", "1", "2", "3", "10", "01"};
  std::string text = kKeys[selector & 7u];
  if (selector & 8u) text += std::string("/") + kKeys[(selector >> 4) & 7u];
  return *engine::CloudPath::Parse(text);
}

json ValueOf(std::uint8_t selector) {
  switch (selector % 6) {
    case 0: return nullptr;
    case 1: return selector;
    case 2: return "t" + std::to_string(selector);
    case 3: return json::array({selector, "x"});
    case 4: return json({{"k", selector}, {"0", true}});
    default: return json::object();
  }
}

}  // namespace

void CloudTree(Bytes input) {
  // A tree's text up to the first zero byte, then writes and queries of three bytes each.
  std::size_t split = 0;
  while (split < input.size() && input[split] != 0) ++split;
  const std::string_view text = Text(input.first(split));
  std::string error;
  const auto root = engine::CloudJsonTree::ParseValue(text, &error, 2 * engine::CloudPath::kMaxDepth + 1,
                                                      engine::CloudJsonTree::kMaxTreeBytes);
  if (!root) FUZZ_CHECK(!error.empty());
  engine::CloudJsonTree tree;
  if (root) tree.SetRoot(*root);
  CheckSavedForm(tree);
  const Bytes ops = split < input.size() ? input.subspan(split + 1) : Bytes{};
  for (std::size_t i = 0; i + 3 <= ops.size() && i < 3 * 64; i += 3) {
    const engine::CloudPath path = PathOf(ops[i + 1]);
    if (ops[i] & 1u) {
      const json value = ValueOf(ops[i + 2]);
      FUZZ_CHECK(tree.Set(path, value));
      const json stored = engine::CloudJsonTree::Normalised(value);
      if (!stored.is_null()) FUZZ_CHECK(tree.Get(path) == stored);
      else FUZZ_CHECK(!tree.Get(path));
    } else {
      const auto orderBy = ops[i + 2] & 1u ? std::optional(PathOf(ops[i + 2] >> 1)) : std::nullopt;
      const auto result = tree.Query(path, orderBy, ops[i + 2] & 2u ? std::optional<std::size_t>(ops[i + 2] >> 2) : std::nullopt);
      if (result) FUZZ_CHECK(!result->is_null());
    }
    CheckSavedForm(tree);
  }
}

}  // namespace fuzz
