#pragma once
// The in-process cloud tree: one JSON tree shared by any number of client
// handles (Connect), optionally kept in a file in the data folder. The file is
// rewritten whole (temporary file + rename) after each poll that changed the
// tree; a file that does not hold a tree, or is longer than the tree's limit
// (CloudJsonTree::kMaxTreeBytes unless given), is moved aside and the tree starts empty. A
// write that would take the tree past that size is refused, so that what is
// saved can always be read back.
#include <cstddef>
#include <memory>
#include <string>

#include "engine/services/CloudJsonTree.h"

namespace engine {

class MemoryCloudClient;

class MemoryCloudTree : public std::enable_shared_from_this<MemoryCloudTree> {
 public:
  // An empty `filePath` keeps the tree in memory only. `maxTreeBytes` bounds
  // the tree's JSON text (the file, and so what a write may add).
  static std::shared_ptr<MemoryCloudTree> Create(std::string filePath = {},
                                                 std::size_t maxTreeBytes = CloudJsonTree::kMaxTreeBytes);
  // The embedded default: the tree in `fileName` in the data folder.
  static std::shared_ptr<MemoryCloudTree> CreateInDataFolder(const std::string& fileName = "cloud-tree.json");
  ~MemoryCloudTree();

  // A new client handle on this tree, online, with a latency of one poll.
  std::unique_ptr<MemoryCloudClient> Connect();

  CloudJsonTree& Data() { return data_; }
  const CloudJsonTree& Data() const { return data_; }
  const std::string& FilePath() const { return filePath_; }

  // Why the write may not be applied (the tree would outgrow its limit), or an
  // empty string.
  std::string FitProblem(const CloudPath& path, const nlohmann::json& value);
  // Applies a write that FitProblem allowed.
  void Apply(const CloudPath& path, nlohmann::json value);
  // The tree's size as JSON text: exact after a load or a save, an upper
  // bound between them.
  std::size_t TextBytes() const { return textBytes_; }

  // Called by clients after they changed the tree; saves when there is a file.
  void Changed();
  bool Save();

 private:
  MemoryCloudTree(std::string filePath, std::size_t maxTreeBytes);
  void Load();

  std::string filePath_;
  std::size_t maxTreeBytes_;
  CloudJsonTree data_;
  bool unsaved_ = false;
  std::size_t textBytes_ = 2;  // "{}"
};

}  // namespace engine
