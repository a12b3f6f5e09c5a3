#pragma once
// The HTTP face of the tree, the REST form that the game's HttpCloudTree speaks:
//   GET    /<path>.json[?orderBy="<child>"&limitToLast=N]   the node (null when absent), its ETag
//   PUT    /<path>.json   body: JSON            replace the node
//   PATCH  /<path>.json   body: JSON object     set each named child (keys may be relative paths)
//   DELETE /<path>.json                         remove the node
// A write may carry If-Match: <ETag>; when the node has changed since, nothing
// is written and the answer is 412 with the node's current value and ETag.
// Writes carry the player's id (X-Player-Id) and its token (X-Player-Token);
// WriteRules decide what that player may write.
//
// Faults of the request answer 4xx and change nothing: 400 for a malformed
// path, query or body (bad JSON, refused keys, too deep), 401 for a missing or
// wrong token, 403 for a write no rule allows, 405 for other methods, 412 for a
// lost compare-and-set, 413 for a body over the size cap, 414 for a too long
// path. A fault of the store answers 503.
#include <cstddef>
#include <memory>
#include <string>
#include <thread>

#include "TreeStore.h"
#include "engine/services/CloudJsonTree.h"

namespace httplib {
class Server;
}

namespace treedb {

struct ServiceOptions {
  std::string secret;                     // the key of the players' tokens; required
  std::size_t maxBodyBytes = engine::CloudJsonTree::kMaxValueBytes;  // larger bodies are refused (413)
  std::size_t maxDepth = CloudPath::kMaxDepth;  // nesting of a written value (400 deeper)
  int readTimeoutMs = 5000;               // a client that stalls mid-request is dropped
  int writeTimeoutMs = 5000;
  int keepAliveSeconds = 5;
  std::size_t threads = 64;
};

class TreeService {
 public:
  TreeService(std::shared_ptr<TreeStore> store, ServiceOptions options);
  ~TreeService();  // stops serving
  TreeService(const TreeService&) = delete;
  TreeService& operator=(const TreeService&) = delete;

  // Binds `host`:`port` (0: any free port) and serves on a background thread;
  // the bound port, or -1 when binding failed.
  int Start(const std::string& host, int port);
  // Serves on the calling thread until Stop; false when binding failed.
  bool Run(const std::string& host, int port);
  void Stop();

  // ETag of a node's value (nothing: an absent node).
  static std::string ETagOf(const std::optional<json>& value);

 private:
  void Install();

  std::shared_ptr<TreeStore> store_;
  ServiceOptions options_;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
};

}  // namespace treedb
