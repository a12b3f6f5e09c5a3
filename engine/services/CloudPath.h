#pragma once
// A node's place in the cloud tree: segments between '/'. Empty segments (a
// leading, trailing or doubled '/') are folded away, so "a//b/" is "a/b". The
// root is the path without segments. A segment may not contain '.', '#', '$',
// '[' or ']' nor control characters, must be valid UTF-8, and is at most
// kMaxKeyBytes long.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class CloudPath {
 public:
  static constexpr std::size_t kMaxKeyBytes = 768;
  static constexpr std::size_t kMaxDepth = 32;

  CloudPath() = default;  // the root
  // Nothing (and the reason in *error) when the text is not a valid path.
  static std::optional<CloudPath> Parse(std::string_view text, std::string* error = nullptr);
  // The reason a single key is refused, or an empty string when it is allowed.
  static std::string KeyProblem(std::string_view key);

  const std::vector<std::string>& Segments() const { return segments_; }
  bool IsRoot() const { return segments_.empty(); }
  // The last segment; empty for the root.
  std::string Key() const { return segments_.empty() ? std::string() : segments_.back(); }
  std::string ToString() const;
  // This path with `relative` (itself a path) appended; nothing when refused.
  std::optional<CloudPath> Child(std::string_view relative, std::string* error = nullptr) const;

  bool operator==(const CloudPath&) const = default;

 private:
  std::vector<std::string> segments_;
};

}  // namespace engine
