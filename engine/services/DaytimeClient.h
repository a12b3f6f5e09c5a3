#pragma once
// Network time over TCP: connect, read until the server closes (or the size cap),
// with a bounded wait at every step: name lookup and connect share one time-out,
// the read has its own.
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/services/INetworkTime.h"

namespace engine {

struct DaytimeSettings {
  std::string host = "time.nist.gov";
  std::uint16_t port = 13;
  int connectTimeoutMs = 2000;  // name lookup and connect
  int readTimeoutMs = 2000;     // from connected to the end of the reply
  std::size_t maxReplyBytes = 256;
};

class DaytimeClient : public INetworkTime {
 public:
  explicit DaytimeClient(DaytimeSettings settings = {});
  ~DaytimeClient() override;  // waits for reads still running (bounded by their time-outs)
  DaytimeClient(const DaytimeClient&) = delete;
  DaytimeClient& operator=(const DaytimeClient&) = delete;

  std::optional<std::string> ReadBlocking(std::string* error = nullptr) override;
  Task<std::string> ReadAsync(Callback callback = {}) override;
  void Poll() override;

  // One read with these settings, on the calling thread.
  static std::optional<std::string> Read(const DaytimeSettings& settings, std::string* error);

 private:
  struct Pending {
    Task<std::string> task;
    Callback callback;
    std::thread worker;
    bool finished = false;  // guarded by mutex_
    std::optional<std::string> reply;
    std::string error;
  };
  DaytimeSettings settings_;
  std::mutex mutex_;
  std::vector<std::unique_ptr<Pending>> pending_;
};

}  // namespace engine
