#pragma once
// Member-by-member reading of records stored by other clients: a member that
// is missing, of the wrong type or out of range leaves the target unchanged.
#include <cstdint>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

namespace JsonMembers {

inline const nlohmann::json* Member(const nlohmann::json& node, const char* name) {
  if (!node.is_object()) return nullptr;
  auto it = node.find(name);
  return it == node.end() ? nullptr : &*it;
}

// A whole number within 32 bits.
inline bool Int32(const nlohmann::json* v, std::int32_t& out) {
  if (!v || !v->is_number_integer()) return false;
  if (v->is_number_unsigned()) {
    const auto n = v->get<std::uint64_t>();
    if (n > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return false;
    out = static_cast<std::int32_t>(n);
    return true;
  }
  const auto n = v->get<std::int64_t>();
  if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max()) return false;
  out = static_cast<std::int32_t>(n);
  return true;
}

inline bool ReadInt(const nlohmann::json& node, const char* name, std::int32_t& out) {
  return Int32(Member(node, name), out);
}

template <typename E>
void ReadEnum(const nlohmann::json& node, const char* name, E& out) {
  auto value = static_cast<std::int32_t>(out);
  if (ReadInt(node, name, value)) out = static_cast<E>(value);
}

inline void ReadText(const nlohmann::json& node, const char* name, std::string& out) {
  if (const nlohmann::json* v = Member(node, name); v && v->is_string()) out = v->get<std::string>();
}

}  // namespace JsonMembers
