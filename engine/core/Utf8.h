#pragma once
// Strict UTF-8 validation: the shortest form of each code point, no surrogate
// halves, nothing above U+10FFFF. Text that passes survives a JSON round trip
// unchanged.
#include <string_view>

namespace engine {

bool IsValidUtf8(std::string_view text);

}  // namespace engine
