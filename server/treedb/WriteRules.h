#pragma once
// Who may write what. Every write names the signed-in player; a player writes
// its own nodes, and the shared nodes of the online modes only in the ways
// their protocols do (the table is in the README, section "treedb"). The
// operator (the id kOperator, which no player can have since '$' is refused
// in keys) writes anything. A write that no rule allows is refused.
#include <string>

#include "TreeStore.h"

namespace treedb {

class WriteRules {
 public:
  static constexpr const char* kOperator = "$operator";

  // The reason the write of `value` (normalised; null removes) at `path` by
  // `player` is refused, or an empty text when a rule allows it. `tree` reads
  // the tree inside the write's transaction.
  static std::string Check(const std::string& player, const CloudPath& path, const json& value, StoreReader& tree);
};

}  // namespace treedb
