#pragma once
#include <cstddef>
#include <string_view>

namespace engine {

// Nesting depth of JSON text, counted before parsing so that hostile input
// cannot make a parser or a later recursive walk run out of stack.
std::size_t JsonNestingDepth(std::string_view text);

}  // namespace engine
