#pragma once
// Whole-file reads and crash-safe whole-file writes. A write goes to a temporary
// file beside the target, is flushed to disk, then renamed over the target, so a
// crash leaves either the old file or the new one, never a mix.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AtomicFile {
 public:
  // The whole file, or nothing when it is missing or unreadable.
  static std::optional<std::vector<std::uint8_t>> ReadAll(const std::string& path);
  static std::optional<std::string> ReadText(const std::string& path);

  // Replaces the file. False (with the reason in *error) when anything fails;
  // the old file is then untouched. `flush` false skips waiting for the disk:
  // other readers still see the old file or the new one whole, but after a
  // power cut the file may be empty or short (for files that are checked when
  // read and can be made again, such as caches).
  static bool WriteAll(const std::string& path, std::span<const std::uint8_t> bytes,
                       std::string* error = nullptr, bool flush = true);
  static bool WriteText(const std::string& path, std::string_view text, std::string* error = nullptr);

  // Renames a damaged file out of the way ("<path>.broken-<UTC stamp>[-n]") so
  // that nothing in it is lost, and logs where it went. Returns the new name,
  // or an empty string when the rename failed.
  static std::string MoveAside(const std::string& path, std::string_view reason);
};

}  // namespace engine
