#pragma once
// Files under one root folder (the data folder in the game). Names are relative,
// with '/' between folders; a name that is absolute or climbs out of the root
// ("..") is refused, since names are sometimes built from outside data.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

class IFileStore {
 public:
  virtual ~IFileStore() = default;
  // Creates the folder and its parents; true when it exists afterwards.
  virtual bool CreateFolder(const std::string& relative) = 0;
  virtual bool Exists(const std::string& relative) const = 0;
  virtual std::optional<std::vector<std::uint8_t>> ReadAllBytes(const std::string& relative) const = 0;
  // Replaces the file whole (temporary file + rename); creates missing folders.
  virtual bool WriteAllBytes(const std::string& relative, std::span<const std::uint8_t> bytes) = 0;
  virtual bool Delete(const std::string& relative) = 0;
  // The absolute path of a name, or empty when the name is refused.
  virtual std::string FullPath(const std::string& relative) const = 0;
};

}  // namespace engine
