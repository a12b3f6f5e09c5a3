#include "engine/services/MemoryCloudTree.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/MemoryCloudClient.h"

namespace engine {

std::shared_ptr<MemoryCloudTree> MemoryCloudTree::Create(std::string filePath) {
  return std::shared_ptr<MemoryCloudTree>(new MemoryCloudTree(std::move(filePath)));
}

std::shared_ptr<MemoryCloudTree> MemoryCloudTree::CreateInDataFolder(const std::string& fileName) {
  return Create(Paths::DataFile(fileName));
}

MemoryCloudTree::MemoryCloudTree(std::string filePath) : filePath_(std::move(filePath)) { Load(); }

MemoryCloudTree::~MemoryCloudTree() {
  if (unsaved_) Save();
}

std::unique_ptr<MemoryCloudClient> MemoryCloudTree::Connect() {
  return std::unique_ptr<MemoryCloudClient>(new MemoryCloudClient(shared_from_this()));
}

void MemoryCloudTree::Load() {
  if (filePath_.empty()) return;
  const auto text = AtomicFile::ReadText(filePath_);
  if (!text) return;  // no file yet
  std::string error;
  // Paths and values each nest up to the limit, so the whole tree may nest twice as deep.
  auto root = CloudJsonTree::ParseValue(*text, &error, 2 * CloudPath::kMaxDepth + 1);
  if (root && !root->is_object() && !root->is_null()) error = "the top is not an object";
  if (!root || !error.empty()) {
    AtomicFile::MoveAside(filePath_, "not a cloud tree: " + error);
    return;
  }
  data_.SetRoot(std::move(*root));
}

void MemoryCloudTree::Changed() {
  unsaved_ = true;
  Save();
}

bool MemoryCloudTree::Save() {
  if (filePath_.empty()) {
    unsaved_ = false;
    return true;
  }
  std::string error;
  if (!AtomicFile::WriteText(filePath_, CloudJsonTree::Dump(data_.Root()), &error)) {
    Log::Error("cloud tree: not saved: " + error);
    return false;
  }
  unsaved_ = false;
  return true;
}

}  // namespace engine
