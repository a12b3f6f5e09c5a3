#pragma once
#include "engine/services/IFileStore.h"

namespace engine {

class DataFolderFiles : public IFileStore {
 public:
  // `root` defaults to the data folder (Paths::DataDir()).
  DataFolderFiles();
  explicit DataFolderFiles(std::string root);

  bool CreateFolder(const std::string& relative) override;
  bool Exists(const std::string& relative) const override;
  std::optional<std::vector<std::uint8_t>> ReadAllBytes(const std::string& relative) const override;
  bool WriteAllBytes(const std::string& relative, std::span<const std::uint8_t> bytes) override;
  bool Delete(const std::string& relative) override;
  std::string FullPath(const std::string& relative) const override;

  // True for a relative name that stays inside the root.
  static bool IsSafeName(const std::string& relative);

 private:
  std::string root_;  // with a trailing '/'
};

}  // namespace engine
