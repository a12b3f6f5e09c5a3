#pragma once
// A transaction on one node: the update function gets the node's current value
// (nothing when absent) and answers with the value to commit, or aborts. It may
// run several times, each time on the then current value, until its answer
// commits on an unchanged node. Returning the value it was given commits that
// value unchanged; only Abort() gives up.
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

namespace engine {

struct CloudTransactionStep {
  bool abort = false;
  nlohmann::json value;  // null removes the node

  static CloudTransactionStep Commit(nlohmann::json v) { return {false, std::move(v)}; }
  static CloudTransactionStep Abort() { return {true, nullptr}; }
};

using CloudUpdateFunction = std::function<CloudTransactionStep(const std::optional<nlohmann::json>& current)>;

struct CloudTransactionResult {
  bool committed = false;
  // The node's value after the commit (or, after an abort, as last seen); nothing when absent.
  std::optional<nlohmann::json> value;
};

}  // namespace engine
