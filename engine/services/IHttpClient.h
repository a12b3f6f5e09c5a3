#pragma once
// HTTP GET without blocking the frame: a request moves on only when the client
// is polled (once per frame), and reports its progress between polls.
//
// The request's task completes with the reply for a status in 200..299. Any
// other status fails the task ("HTTP 404 ..."), with the status still readable
// from the request; no connection, a time-out or a reply over the size cap fail
// it too. Cancel() cancels it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "engine/services/Pollable.h"

namespace engine {

struct HttpOptions {
  int connectTimeoutMs = 10'000;
  int totalTimeoutMs = 30'000;
  std::size_t maxBodyBytes = 16u << 20;
};

struct HttpResponse {
  long status = 0;
  std::vector<std::uint8_t> body;
  std::string Text() const { return std::string(body.begin(), body.end()); }
};

class HttpRequest {
 public:
  const std::string& Url() const { return url_; }
  // 0..1 of the announced length; 0 while the length is unknown, 1 once done.
  float Progress() const;
  std::uint64_t BytesReceived() const { return received_; }
  // The announced length, or 0 when the server did not say.
  std::uint64_t BytesExpected() const { return expected_; }
  // The status once the reply's headers came, else 0.
  long Status() const { return status_; }
  const Task<HttpResponse>& Result() const { return task_; }
  bool IsDone() const { return task_.IsDone(); }

 private:
  friend class CurlHttpClient;
  std::string url_;
  std::uint64_t received_ = 0;
  std::uint64_t expected_ = 0;
  long status_ = 0;
  Task<HttpResponse> task_;
};

class IHttpClient : public Pollable {
 public:
  virtual std::shared_ptr<HttpRequest> Get(const std::string& url, const HttpOptions& options = {}) = 0;
  // Stops the transfer; its task ends as cancelled. No effect on an ended request.
  virtual void Cancel(const std::shared_ptr<HttpRequest>& request) = 0;
  virtual std::size_t ActiveCount() const = 0;
};

}  // namespace engine
