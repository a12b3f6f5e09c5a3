/*
 * Turns a downloaded node's JSON text into a GiftCode, checking each known member's kind before
 * reading it. An absent member keeps its default, and the first bad one abandons the whole record,
 * so a caller never gets a half-read code.
 */
#include "Scripts/Others/Cloud/GiftCode.h"

#include <limits>

#include <nlohmann/json.hpp>

std::optional<GiftCode> GiftCode::FromJson(std::string_view json) {
  // Malformed text yields a discarded value instead of an exception, and the object test refuses
  // it.
  const auto parsed = nlohmann::json::parse(json, nullptr, false);
  if (!parsed.is_object()) return std::nullopt;
  GiftCode code;
  if (const auto it = parsed.find("codeId"); it != parsed.end()) {
    if (!it->is_string()) return std::nullopt;
    code.codeId = it->get<std::string>();
  }
  if (const auto it = parsed.find("actions"); it != parsed.end()) {
    // The tree keeps a list as a map of its indexes.
    if (!it->is_array() && !it->is_object()) return std::nullopt;
    // Iterating a JSON object visits its values, so one loop serves both shapes. A null element is
    // refused like other non-objects.
    for (const auto& action : *it) {
      if (!action.is_object()) return std::nullopt;
      Action a;
      const auto key = action.find("key");
      const auto value = action.find("value");
      // An action lacking its key or value is still kept, with that text empty.
      if (key != action.end()) {
        if (!key->is_string()) return std::nullopt;
        a.key = key->get<std::string>();
      }
      if (value != action.end()) {
        if (!value->is_string()) return std::nullopt;
        a.value = value->get<std::string>();
      }
      code.actions.push_back(std::move(a));
    }
  }
  if (const auto it = parsed.find("max"); it != parsed.end()) {
    if (!it->is_number_integer()) return std::nullopt;
    // Read as 64 bits so the range is checked before narrowing: 3000000000 is refused, not
    // wrapped.
    const auto max = it->get<std::int64_t>();
    if (max < std::numeric_limits<std::int32_t>::min() || max > std::numeric_limits<std::int32_t>::max())
      return std::nullopt;
    code.max = static_cast<std::int32_t>(max);
  }
  if (const auto it = parsed.find("received"); it != parsed.end()) {
    if (!it->is_object()) return std::nullopt;
    for (const auto& [player, id] : it->items()) {
      if (!id.is_string()) return std::nullopt;
      code.received.emplace(player, id.get<std::string>());
    }
  }
  return code;
}
