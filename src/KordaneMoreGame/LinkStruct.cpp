/*
 * Turns JSON text into a list of links in one pass, and gives up the whole list at the first
 * malformed entry rather than return part of it.
 */
#include "KordaneMoreGame/LinkStruct.h"

#include <nlohmann/json.hpp>

namespace moreGame {

std::optional<std::vector<LinkStruct>> LinkStruct::ReadList(std::string_view json) {
  // With exceptions switched off, bad text gives a discarded value, which is no array and so fails
  // the next test.
  const auto parsed = nlohmann::json::parse(json, nullptr, false);
  if (!parsed.is_array()) return std::nullopt;
  std::vector<LinkStruct> list;
  for (const auto& entry : parsed) {
    if (!entry.is_object()) return std::nullopt;
    LinkStruct link;
    for (auto [name, field] : {std::pair{"title", &link.title}, std::pair{"imageUrl", &link.imageUrl},
                               std::pair{"storeLink", &link.storeLink}}) {
      const auto it = entry.find(name);
      if (it == entry.end() || it->is_null()) continue;
      if (!it->is_string()) return std::nullopt;
      *field = it->get<std::string>();
    }
    list.push_back(std::move(link));
  }
  return list;
}

}  // namespace moreGame
