#pragma once
// The cloud tree over HTTP, in the REST form of the treedb service (any host
// that speaks it will do): GET/PUT/DELETE <base>/<path>.json, queries as
// orderBy and limitToLast, transactions by compare-and-set (the ETag of a read
// sent back as If-Match; a 412 brings the node's new value and the update
// function runs again on it).
//
// Requests go out one at a time, in issue order, on libcurl's multi interface,
// and move on only when the client is polled (once per frame): so one client's
// writes reach the tree in order and a read sees the writes issued before it.
// Every request has a connect and a total time-out and ends in failure when
// one passes; nothing waits for ever. Offline, reads fail at once and writes
// wait in the queue until the client is online again.
//
// Writes name the signed-in player and its token (Credentials, asked at each
// write); the service decides what that player may write.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/services/ICloudTree.h"

namespace engine {

struct CloudCredentials {
  std::string playerId;
  std::string token;
};

struct HttpCloudTreeSettings {
  std::string baseUrl;  // http://HOST:PORT, optionally with a path prefix
  int connectTimeoutMs = 3'000;
  int requestTimeoutMs = 10'000;
  std::size_t maxReplyBytes = 16u << 20;
  // A transaction gives up (fails) after this many runs of its update function.
  int maxTransactionRuns = 25;
  std::function<CloudCredentials()> credentials;
};

class HttpCloudTree : public ICloudTree {
 public:
  explicit HttpCloudTree(HttpCloudTreeSettings settings);
  ~HttpCloudTree() override;  // cancels what is still queued or in flight
  HttpCloudTree(const HttpCloudTree&) = delete;
  HttpCloudTree& operator=(const HttpCloudTree&) = delete;

  Task<CloudSnapshot> Read(const CloudReference& ref) override;
  Task<Unit> SetValue(const CloudReference& ref, const nlohmann::json& value) override;
  Task<Unit> Remove(const CloudReference& ref) override;
  Task<CloudTransactionResult> RunTransaction(const CloudReference& ref, CloudUpdateFunction update) override;
  void SetOnline(bool online) override { online_ = online; }
  bool IsOnline() const override { return online_; }
  std::size_t PendingCount() const override { return queue_.size(); }
  void Poll() override;

  // The address of a node ("<base>/<path>.json"), with the query when the reference is one.
  std::string UrlOf(const CloudReference& ref) const;

 private:
  struct Op;
  struct Transfer;
  Task<Unit> EnqueueWrite(const CloudReference& ref, nlohmann::json value);
  void Send(Op& op);
  void Send(Op& op, const std::string& method, const std::string& url, const std::string& body,
            const std::string& ifMatch);
  // Handles the reply to the head's request; true when the head ended.
  bool Receive(Op& op, long status, const std::string& body, const std::string& etag, const std::string& failure);
  bool RunUpdate(Op& op, std::optional<nlohmann::json> current, std::string etag);
  void DropTransfer();

  HttpCloudTreeSettings settings_;
  void* multi_ = nullptr;  // CURLM*
  std::unique_ptr<Transfer> transfer_;  // the head's request in flight
  std::deque<std::unique_ptr<Op>> queue_;
  bool online_ = true;
};

}  // namespace engine
