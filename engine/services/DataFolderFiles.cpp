/*
 * Maps relative names onto files below one root folder. Each operation first asks FullPath, which
 * answers with an empty string for a name that IsSafeName refuses, and goes no further when it
 * gets one. Writing also creates the parent folders before AtomicFile stores the bytes.
 */
#include "engine/services/DataFolderFiles.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/services/AtomicFile.h"

namespace engine {

DataFolderFiles::DataFolderFiles() : DataFolderFiles(Paths::DataDir()) {}

// An empty root stays empty, which makes names relative to the working directory and not to "/".
DataFolderFiles::DataFolderFiles(std::string root) : root_(std::move(root)) {
  if (!root_.empty() && root_.back() != '/') root_.push_back('/');
}

bool DataFolderFiles::IsSafeName(const std::string& relative) {
  if (relative.empty() || relative.front() == '/') return false;
  if (relative.find('\0') != std::string::npos || relative.find('\\') != std::string::npos) return false;
  std::size_t start = 0;
  // Goes segment by segment, so "a/../b" is refused while "a..b" passes. After the last segment
  // start is size + 1, which ends the loop; a trailing '/' gives one more, empty segment first.
  while (start <= relative.size()) {
    std::size_t end = relative.find('/', start);
    if (end == std::string::npos) end = relative.size();
    if (relative.compare(start, end - start, "..") == 0 && end - start == 2) return false;
    start = end + 1;
  }
  return true;
}

std::string DataFolderFiles::FullPath(const std::string& relative) const {
  if (!IsSafeName(relative)) return {};
  return root_ + relative;
}

bool DataFolderFiles::CreateFolder(const std::string& relative) {
  const std::string path = FullPath(relative);
  if (path.empty()) {
    Log::Warning("refused folder name '" + relative + "'");
    return false;
  }
  return Paths::MakeDirs(path);
}

bool DataFolderFiles::Exists(const std::string& relative) const {
  const std::string path = FullPath(relative);
  // With an error_code a failed query is not thrown but counts as absent.
  std::error_code ec;
  return !path.empty() && std::filesystem::exists(path, ec);
}

std::optional<std::vector<std::uint8_t>> DataFolderFiles::ReadAllBytes(const std::string& relative) const {
  const std::string path = FullPath(relative);
  if (path.empty()) return std::nullopt;
  return AtomicFile::ReadAll(path);
}

bool DataFolderFiles::WriteAllBytes(const std::string& relative, std::span<const std::uint8_t> bytes) {
  const std::string path = FullPath(relative);
  if (path.empty()) {
    Log::Warning("refused file name '" + relative + "'");
    return false;
  }
  const std::string parent = std::filesystem::path(path).parent_path().string();
  if (!parent.empty() && !Paths::MakeDirs(parent)) {
    Log::Error("cannot create folder '" + parent + "'");
    return false;
  }
  std::string error;
  if (!AtomicFile::WriteAll(path, bytes, &error)) {
    Log::Error(error);
    return false;
  }
  return true;
}

bool DataFolderFiles::Delete(const std::string& relative) {
  const std::string path = FullPath(relative);
  // A missing file and a failed removal both give false.
  std::error_code ec;
  return !path.empty() && std::filesystem::remove(path, ec);
}

}  // namespace engine
