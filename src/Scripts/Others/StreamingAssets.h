#pragma once
// A file cache in the persistent data folder: {data}/{folder}/{name}. Folder
// and name are checked by the file store (no "..", no absolute paths), so a
// name taken from outside cannot reach a file elsewhere.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <engine/render/Texture.h>

class StreamingAssets {
 public:
  // Creates the folder when missing and replaces the file; false when refused or not written.
  static bool SaveDatas(const std::string& folder, const std::string& name, const std::vector<std::uint8_t>& datas);
  // The whole file, or nothing when there is none (nothing is created).
  static std::optional<std::vector<std::uint8_t>> LoadDatas(const std::string& folder, const std::string& name);
  // The file's PNG or JPEG as a new texture named `name`; nothing when there is
  // no file or it is not such an image.
  static std::optional<engine::TextureId> LoadImage(const std::string& folder, const std::string& name);
};
