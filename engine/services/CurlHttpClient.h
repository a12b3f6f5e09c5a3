#pragma once
// IHttpClient on the libcurl multi interface. Only http and https are allowed,
// also for redirects (at most 5).
#include <cstdint>
#include <vector>

#include "engine/services/IHttpClient.h"

namespace engine {

class CurlHttpClient : public IHttpClient {
 public:
  CurlHttpClient();
  ~CurlHttpClient() override;  // cancels what is still running
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  std::shared_ptr<HttpRequest> Get(const std::string& url, const HttpOptions& options = {}) override;
  void Cancel(const std::shared_ptr<HttpRequest>& request) override;
  std::size_t ActiveCount() const override { return transfers_.size(); }
  void Poll() override;

 private:
  struct Transfer;
  static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user);
  static int OnProgress(void* user, std::int64_t total, std::int64_t now, std::int64_t, std::int64_t);
  void Finish(Transfer& transfer, int curlCode);
  void Drop(std::size_t index);

  void* multi_ = nullptr;  // CURLM*
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace engine
