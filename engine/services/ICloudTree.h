#pragma once
// A client of the cloud JSON-tree database. Every operation returns a pending
// request that ends on a later poll, never inside the call, except that an
// invalid reference, and a read while offline, fail at once.
//
// - One client's writes (set, replace, remove, transactions) are applied in the
//   order they were issued, and a read sees the writes issued before it.
// - Offline: reads fail at once; writes and transactions wait in order and are
//   applied once the client is online again.
// - Nulls and empty objects are not stored: setting one removes the node, and a
//   node whose last child goes is gone too. Removing an absent node succeeds.
// - Integers keep all 64 bits.
// - There is no local cache: every read asks the tree.
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/core/Task.h"
#include "engine/services/CloudReference.h"
#include "engine/services/CloudSnapshot.h"
#include "engine/services/CloudTransaction.h"
#include "engine/services/Pollable.h"

namespace engine {

class ICloudTree : public Pollable {
 public:
  // Refused paths give an invalid reference (see CloudReference).
  CloudReference Reference(std::string_view path) const { return CloudReference::At(path); }

  // Reads the node once, or the query when the reference is one.
  virtual Task<CloudSnapshot> Read(const CloudReference& ref) = 0;
  // Replaces the node with the JSON text; objects become child nodes. Text
  // that does not parse, or parses to a value the tree does not keep, fails.
  Task<Unit> SetRawJson(const CloudReference& ref, std::string_view json);
  // Sets the node to a text, number, boolean, array or map; null removes it.
  virtual Task<Unit> SetValue(const CloudReference& ref, const nlohmann::json& value) = 0;
  virtual Task<Unit> Remove(const CloudReference& ref) = 0;
  virtual Task<CloudTransactionResult> RunTransaction(const CloudReference& ref, CloudUpdateFunction update) = 0;

  virtual void SetOnline(bool online) = 0;
  virtual bool IsOnline() const = 0;
  // Operations issued and not yet ended.
  virtual std::size_t PendingCount() const = 0;
};

}  // namespace engine
