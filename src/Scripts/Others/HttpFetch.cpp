/*
 * Sends one GET, polls it once per frame until it is done, and then lets IsUsable decide whether
 * the callback gets the response or nullopt.
 */
#include "Scripts/Others/HttpFetch.h"

#include <memory>

namespace http_fetch {

bool IsUsable(const engine::HttpRequest& request) {
  const engine::HttpResponse* response = request.Result().Result();
  if (!response || response->body.empty()) return false;
  const std::string text = response->Text();
  return text.find("<!DOCTYPE") == std::string::npos;
}

// The url and both callbacks come by value because the coroutine frame has to own them across the
// waits; a reference to a caller's temporary would dangle.
engine::Routine IEDownload(engine::IHttpClient& client, std::string url, ProcessCallback onProcess,
                           ResponseCallback callBack) {
  const std::shared_ptr<engine::HttpRequest> request = client.Get(url);
  while (!request->IsDone()) {
    if (onProcess) onProcess(request->Progress());
    co_await engine::Wait::NextFrame();
  }
  if (!callBack) co_return;
  if (IsUsable(*request))
    callBack(*request->Result().Result());
  else
    callBack(std::nullopt);
}

}  // namespace http_fetch
