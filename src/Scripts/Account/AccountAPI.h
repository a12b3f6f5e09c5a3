#pragma once
// The operator's ban list at "PlayerBanned/": player id -> true (banned).
// Clients only read it.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

class AccountAPI {
 public:
  static constexpr const char* path = "PlayerBanned/";

  // The ids set to true, in the node's order; empty when the node is missing,
  // is not an object, or the read failed (nobody counts as banned then).
  static void GetListBanned(std::function<void(std::vector<std::string>)> callback);

  static bool IsBanned(const std::vector<std::string>& banned, const std::string& id) {
    return std::find(banned.begin(), banned.end(), id) != banned.end();
  }
  // Drops the banned players' entries from a map keyed by player id (the
  // tournament's entries and places as clients download them).
  template <typename Map>
  static void RemoveBanned(Map& byId, const std::vector<std::string>& banned) {
    for (const std::string& id : banned) byId.erase(id);
  }
};
