#pragma once
// Member names of the game's enumerations. Save keys embed them
// ("LevelHero{0}" for raphen is LevelHeroraphen), so a name must never change.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

template <typename E, std::size_t N>
using EnumNameTable = std::array<std::pair<E, std::string_view>, N>;

// The member name; the decimal number for a value that is no member.
template <typename E, std::size_t N>
std::string EnumName(const EnumNameTable<E, N>& table, E value) {
  for (const auto& [member, name] : table)
    if (member == value) return std::string(name);
  return std::to_string(static_cast<long long>(value));
}

template <typename E, std::size_t N>
std::optional<E> EnumParse(const EnumNameTable<E, N>& table, std::string_view name) {
  for (const auto& [member, text] : table)
    if (text == name) return member;
  return std::nullopt;
}
