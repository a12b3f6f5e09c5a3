#pragma once
// The in-process cloud tree: one JSON tree shared by any number of client
// handles (Connect), optionally kept in a file in the data folder. The file is
// rewritten whole (temporary file + rename) after each poll that changed the
// tree; a file that does not hold a tree is moved aside and the tree starts empty.
#include <memory>
#include <string>

#include "engine/services/CloudJsonTree.h"

namespace engine {

class MemoryCloudClient;

class MemoryCloudTree : public std::enable_shared_from_this<MemoryCloudTree> {
 public:
  // An empty `filePath` keeps the tree in memory only.
  static std::shared_ptr<MemoryCloudTree> Create(std::string filePath = {});
  // The embedded default: the tree in `fileName` in the data folder.
  static std::shared_ptr<MemoryCloudTree> CreateInDataFolder(const std::string& fileName = "cloud-tree.json");
  ~MemoryCloudTree();

  // A new client handle on this tree, online, with a latency of one poll.
  std::unique_ptr<MemoryCloudClient> Connect();

  CloudJsonTree& Data() { return data_; }
  const CloudJsonTree& Data() const { return data_; }
  const std::string& FilePath() const { return filePath_; }

  // Called by clients after they changed the tree; saves when there is a file.
  void Changed();
  bool Save();

 private:
  explicit MemoryCloudTree(std::string filePath);
  void Load();

  std::string filePath_;
  CloudJsonTree data_;
  bool unsaved_ = false;
};

}  // namespace engine
