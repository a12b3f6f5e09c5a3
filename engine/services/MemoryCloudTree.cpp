#include "engine/services/MemoryCloudTree.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/MemoryCloudClient.h"

namespace engine {

std::shared_ptr<MemoryCloudTree> MemoryCloudTree::Create(std::string filePath, std::size_t maxTreeBytes) {
  return std::shared_ptr<MemoryCloudTree>(new MemoryCloudTree(std::move(filePath), maxTreeBytes));
}

std::shared_ptr<MemoryCloudTree> MemoryCloudTree::CreateInDataFolder(const std::string& fileName) {
  return Create(Paths::DataFile(fileName));
}

MemoryCloudTree::MemoryCloudTree(std::string filePath, std::size_t maxTreeBytes)
    : filePath_(std::move(filePath)), maxTreeBytes_(maxTreeBytes) {
  Load();
}

MemoryCloudTree::~MemoryCloudTree() {
  if (unsaved_) Save();
}

std::unique_ptr<MemoryCloudClient> MemoryCloudTree::Connect() {
  return std::unique_ptr<MemoryCloudClient>(new MemoryCloudClient(shared_from_this()));
}

void MemoryCloudTree::Load() {
  if (filePath_.empty()) return;
  std::error_code ec;
  const auto fileBytes = std::filesystem::file_size(filePath_, ec);
  if (!ec && fileBytes > maxTreeBytes_) {
    // Not even read: parsing it would take several times its size in memory.
    AtomicFile::MoveAside(filePath_, "cloud tree file of " + std::to_string(fileBytes) + " bytes is over the limit of " +
                                         std::to_string(maxTreeBytes_));
    return;
  }
  const auto text = AtomicFile::ReadText(filePath_);
  if (!text) return;  // no file yet
  std::string error;
  // Paths and values each nest up to the limit, so the whole tree may nest twice as deep.
  auto root = CloudJsonTree::ParseValue(*text, &error, 2 * CloudPath::kMaxDepth + 1, maxTreeBytes_);
  if (root && !root->is_object() && !root->is_null()) error = "the top is not an object";
  if (!root || !error.empty()) {
    AtomicFile::MoveAside(filePath_, "not a cloud tree: " + error);
    return;
  }
  data_.SetRoot(std::move(*root));
  textBytes_ = CloudJsonTree::TextSize(data_.Root());
}

namespace {
// An upper bound of what writing `value` at `path` adds to the tree's text:
// the value and every key on the way, as if none were there yet, and a key of
// at most 12 bytes ("123456789":) for every element of an array on the way
// that the write may turn into an object.
std::size_t Growth(const CloudJsonTree& tree, const CloudPath& path, const nlohmann::json& value,
                   std::size_t stopAbove) {
  const std::size_t keys = path.ToString().size() + 4 * path.Segments().size() + 12 * tree.ArrayElementsOnPath(path);
  return keys + (value.is_null() ? 4 : CloudJsonTree::TextSize(value, stopAbove));  // a removal may leave a null hole
}
}  // namespace

std::string MemoryCloudTree::FitProblem(const CloudPath& path, const nlohmann::json& value) {
  if (value.is_null()) return {};  // a removal takes more than the hole it may leave
  const std::size_t limit = maxTreeBytes_;
  const auto fits = [&] {
    const std::size_t room = textBytes_ < limit ? limit - textBytes_ : 0;
    const nlohmann::json* old = data_.Find(path);
    const std::size_t freed = old ? CloudJsonTree::TextSize(*old) : 0;
    return Growth(data_, path, value, room + freed) <= room + freed;
  };
  if (fits()) return {};
  // The running count only ever overestimates; count exactly before refusing.
  textBytes_ = CloudJsonTree::TextSize(data_.Root());
  if (fits()) return {};
  return "the tree would grow past its limit of " + std::to_string(limit) + " bytes";
}

void MemoryCloudTree::Apply(const CloudPath& path, nlohmann::json value) {
  const nlohmann::json* old = data_.Find(path);
  const std::size_t freed = old ? CloudJsonTree::TextSize(*old) : 0;
  const std::size_t added = Growth(data_, path, value, SIZE_MAX);
  textBytes_ = textBytes_ + added > freed ? textBytes_ + added - freed : 2;
  data_.Set(path, std::move(value));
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
  const std::string text = CloudJsonTree::Dump(data_.Root());
  textBytes_ = text.size();
  if (!AtomicFile::WriteText(filePath_, text, &error)) {
    Log::Error("cloud tree: not saved: " + error);
    return false;
  }
  unsaved_ = false;
  return true;
}

}  // namespace engine
