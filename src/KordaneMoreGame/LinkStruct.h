#pragma once
// One game of the cross-promotion list: {"title", "imageUrl", "storeLink"}.
// Other members are ignored; a missing member reads as empty.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace moreGame {

struct LinkStruct {
  std::string title;
  std::string imageUrl;
  std::string storeLink;

  // The list: a JSON array of such objects. Nothing for a text that is not
  // one (not JSON, not an array, an entry that is no object, a member that
  // is no text).
  static std::optional<std::vector<LinkStruct>> ReadList(std::string_view json);
};

}  // namespace moreGame
