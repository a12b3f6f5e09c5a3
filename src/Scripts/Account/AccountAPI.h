#pragma once
// The operator's ban list at "PlayerBanned/": player id -> true (banned).
// Clients only read it.
#include <functional>
#include <string>
#include <vector>

class AccountAPI {
 public:
  static constexpr const char* path = "PlayerBanned/";

  // The ids set to true, in the node's order; empty when the node is missing,
  // is not an object, or the read failed (nobody counts as banned then).
  static void GetListBanned(std::function<void(std::vector<std::string>)> callback);
};
