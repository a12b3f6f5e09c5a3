#pragma once
// A gift code of the operator, at "GiftCode/" + code: what it grants, how many
// players may redeem it, and who has (one entry per player, the id as key and
// value).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class GiftCode {
 public:
  struct Action {
    std::string key;    // "gold" or "gem"; other keys grant nothing
    std::string value;  // the amount, a decimal integer
  };

  std::string codeId;
  std::vector<Action> actions;
  std::int32_t max = 0;
  std::map<std::string, std::string> received;

  // Nothing when the text is not a gift code. Missing members read as the
  // record's defaults (no max: 0; no receipts); a member of the wrong kind
  // makes the whole text unreadable.
  static std::optional<GiftCode> FromJson(std::string_view json);
};
