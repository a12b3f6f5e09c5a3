/*
 * Stores and reloads blocks of bytes by folder and name, and turns a stored picture into a
 * texture. LoadImage builds on LoadDatas, so a missing file ends both with nothing, while a file
 * that does not decode is also logged.
 */
#include "Scripts/Others/StreamingAssets.h"

#include <engine/core/Log.h>
#include <engine/services/DataFolderFiles.h>
#include <engine/services/ImageDecoder.h>

bool StreamingAssets::SaveDatas(const std::string& folder, const std::string& name,
                                const std::vector<std::uint8_t>& datas) {
  engine::DataFolderFiles files;
  // The folder has to be there before the write; when it cannot be created the save ends here and
  // no file is written.
  if (!files.Exists(folder) && !files.CreateFolder(folder)) return false;
  return files.WriteAllBytes(folder + "/" + name, datas);
}

std::optional<std::vector<std::uint8_t>> StreamingAssets::LoadDatas(const std::string& folder,
                                                                   const std::string& name) {
  engine::DataFolderFiles files;
  const std::string path = folder + "/" + name;
  if (!files.Exists(path)) return std::nullopt;
  return files.ReadAllBytes(path);
}

std::optional<engine::TextureId> StreamingAssets::LoadImage(const std::string& folder, const std::string& name) {
  const auto bytes = LoadDatas(folder, name);
  if (!bytes) return std::nullopt;
  std::string error;
  const auto image = engine::ImageDecoder::Decode(*bytes, &error);
  if (!image) {
    engine::Log::Warning(folder + "/" + name + ": " + error);
    return std::nullopt;
  }
  const engine::TextureId id = engine::Textures::Create(name, image->width, image->height);
  engine::TextureData* texture = engine::Textures::Get(id);
  if (!texture) return std::nullopt;
  const auto& p = image->pixels;
  // The decoded pixels take four bytes each, so pixel i starts at byte i * 4: pixel 2 is bytes 8
  // to 11. Both sides are widened before the multiplication so that a large image does not
  // overflow int.
  for (std::size_t i = 0, n = static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height); i < n; ++i)
    texture->pixels[i] = engine::Textures::Pack(p[i * 4], p[i * 4 + 1], p[i * 4 + 2], p[i * 4 + 3]);
  texture->Touch();
  return id;
}
