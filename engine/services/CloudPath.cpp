/*
 * Turns text into a list of checked path segments and back. Parse runs KeyProblem on each segment,
 * and Child parses its relative part the same way before joining, so a joined path keeps the same
 * rules on keys and depth. A failure gives no path and, when error is not null, the reason in it.
 */
#include "engine/services/CloudPath.h"

#include "engine/core/Utf8.h"

namespace engine {

std::string CloudPath::KeyProblem(std::string_view key) {
  if (key.empty()) return "empty key";
  if (key.size() > kMaxKeyBytes) return "key longer than " + std::to_string(kMaxKeyBytes) + " bytes";
  for (const char c : key) {
    switch (c) {
      case '.':
      case '#':
      case '$':
      case '[':
      case ']':
      case '/':
        return std::string("key contains '") + c + "'";
      default:
        // The cast matters where char is signed: bytes from 0x80 up would be negative and count as
        // control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return "key contains a control character";
    }
  }
  // A key that is not UTF-8 could not be written to the tree's file or sent as JSON.
  if (!IsValidUtf8(key)) return "key is not valid UTF-8";
  return {};
}

std::optional<CloudPath> CloudPath::Parse(std::string_view text, std::string* error) {
  CloudPath path;
  std::size_t start = 0;
  // Empty segments are skipped, so "/a//b/" gives a and b, and an empty text gives no segments.
  // After the last segment start is size + 1, which ends the loop.
  while (start <= text.size()) {
    std::size_t end = text.find('/', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view segment = text.substr(start, end - start);
    if (!segment.empty()) {
      if (std::string problem = KeyProblem(segment); !problem.empty()) {
        if (error) *error = "invalid path '" + std::string(text) + "': " + problem;
        return std::nullopt;
      }
      path.segments_.emplace_back(segment);
    }
    start = end + 1;
  }
  if (path.segments_.size() > kMaxDepth) {
    if (error) *error = "invalid path '" + std::string(text) + "': deeper than " + std::to_string(kMaxDepth);
    return std::nullopt;
  }
  return path;
}

std::string CloudPath::ToString() const {
  std::string text;
  for (const auto& s : segments_) {
    if (!text.empty()) text.push_back('/');
    text += s;
  }
  return text;
}

std::optional<CloudPath> CloudPath::Child(std::string_view relative, std::string* error) const {
  auto tail = Parse(relative, error);
  if (!tail) return std::nullopt;
  CloudPath joined = *this;
  joined.segments_.insert(joined.segments_.end(), tail->segments_.begin(), tail->segments_.end());
  // Each part may be within the limit while the two together are not.
  if (joined.segments_.size() > kMaxDepth) {
    if (error) *error = "invalid path '" + ToString() + "/" + std::string(relative) + "': too deep";
    return std::nullopt;
  }
  return joined;
}

}  // namespace engine
