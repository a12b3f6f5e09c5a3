#pragma once
// The client of the gift codes: reading a code, and recording a redemption.
//
// A redemption is one transaction on the code's "received" map: it adds the
// player's id only while the map lacks it and holds fewer than `max` entries,
// checked again on the map as it stands at the commit. So players redeeming
// at the same moment never pass the limit together, and one player on two
// devices redeems once.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <engine/services/CloudTransaction.h>

#include "Scripts/Others/Cloud/GiftCode.h"

class GiftCodeAPI {
 public:
  static inline const std::string path = "GiftCode/";

  enum class Receipt {
    granted,   // the id was added: the player gets the rewards
    received,  // the player's id was there already
    expired,   // the code's receipts reached its limit
    failed,    // the request failed (offline, refused, lost)
  };

  // Whether a typed code (or a player id) is one key of the tree; anything
  // else ('/', '.', '#', '$', '[' or ']', empty) names no node.
  static bool IsKey(std::string_view text);

  // Shows the busy indicator while reading; nothing for an empty code or one
  // that is no key (at once, without a request), a missing node, a node that
  // is no gift code, or offline.
  static void Get(const std::string& codeId, std::function<void(std::optional<GiftCode>)> complete);
  // Records the redemption of `codeId` (the key the code was read under) by
  // `id`, with the busy indicator up while it runs.
  static void InsertId(const std::string& codeId, const std::string& id, std::int32_t max,
                       std::function<void(Receipt)> complete);

  // The transaction's update on "received": each run writes its verdict to
  // `verdict` (the last run's is the one that counts).
  static engine::CloudUpdateFunction Receive(std::string id, std::int32_t max, std::shared_ptr<Receipt> verdict);
};
