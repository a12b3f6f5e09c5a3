/*
 * Runs HTTP GETs side by side on one multi handle without blocking the caller. Get only prepares
 * an easy handle and registers it; bytes move when Poll runs, so someone has to keep polling until
 * the task settles. During a poll curl calls OnBody and OnProgress, which fill the body and the
 * counters, then Finish settles the task and Drop releases the transfer.
 */
#include "engine/services/CurlHttpClient.h"

#include <curl/curl.h>

#include <mutex>
#include <type_traits>

#include "engine/core/AppIdentity.h"
#include "engine/core/Log.h"

namespace engine {

// While the length is unknown (expected_ is 0) the result stays 0 until the task is done. With 250
// of 1000 bytes it is 0.25; the cap at 1 covers a reply longer than announced.
float HttpRequest::Progress() const {
  if (task_.IsDone()) return 1.0f;
  if (expected_ == 0) return 0.0f;
  const double p = static_cast<double>(received_) / static_cast<double>(expected_);
  return static_cast<float>(p < 1.0 ? p : 1.0);
}

// OnProgress is declared with std::int64_t so that the header needs no curl types. curl calls it
// with curl_off_t, so both must be the same type.
static_assert(std::is_same_v<curl_off_t, std::int64_t>, "progress callback signature");

// curl keeps raw pointers to this object and to errorText, so it must not move while the easy
// handle lives; transfers_ therefore holds it by unique_ptr.
struct CurlHttpClient::Transfer {
  std::shared_ptr<HttpRequest> request;
  CURL* easy = nullptr;
  std::vector<std::uint8_t> body;
  std::size_t maxBody = 0;
  bool overCap = false;
  char errorText[CURL_ERROR_SIZE] = {};
};

// The cap is tested before the copy, so body never outgrows maxBody: with a cap of 1000 and 900
// bytes held, a chunk of 200 is refused whole.
std::size_t CurlHttpClient::OnBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const std::size_t bytes = size * count;
  if (t->body.size() + bytes > t->maxBody) {
    t->overCap = true;
    return 0;  // makes curl stop with a write error
  }
  t->body.insert(t->body.end(), data, data + bytes);
  return bytes;
}

int CurlHttpClient::OnProgress(void* user, std::int64_t total, std::int64_t now, std::int64_t, std::int64_t) {
  auto* t = static_cast<Transfer*>(user);
  t->request->expected_ = total > 0 ? static_cast<std::uint64_t>(total) : 0;
  t->request->received_ = now > 0 ? static_cast<std::uint64_t>(now) : 0;
  return 0;
}

CurlHttpClient::CurlHttpClient() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  multi_ = curl_multi_init();
  if (!multi_) Log::Error("http: curl_multi_init failed; every request will fail");
}

CurlHttpClient::~CurlHttpClient() {
  // Each task is cancelled before Drop destroys its transfer, and all easy handles leave the multi
  // handle before that is cleaned up.
  while (!transfers_.empty()) {
    transfers_.back()->request->task_.Cancel();
    Drop(transfers_.size() - 1);
  }
  if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

std::shared_ptr<HttpRequest> CurlHttpClient::Get(const std::string& url, const HttpOptions& options) {
  auto request = std::make_shared<HttpRequest>();
  request->url_ = url;
  if (!multi_) {
    request->task_.Fail("http: no transfer engine");
    return request;
  }
  auto transfer = std::make_unique<Transfer>();
  transfer->request = request;
  transfer->maxBody = options.maxBodyBytes;
  CURL* easy = curl_easy_init();
  if (!easy) {
    request->task_.Fail("http: curl_easy_init failed");
    return request;
  }
  transfer->easy = easy;
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
  curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeoutMs));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options.totalTimeoutMs));
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &OnProgress);
  curl_easy_setopt(easy, CURLOPT_XFERINFODATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
  curl_easy_setopt(easy, CURLOPT_USERAGENT, App::UserAgent().c_str());
  if (curl_multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
    curl_easy_cleanup(easy);
    request->task_.Fail("http: cannot start " + url);
    return request;
  }
  // Only accepted handles enter the list; Drop relies on each entry being attached to multi_.
  transfers_.push_back(std::move(transfer));
  return request;
}

void CurlHttpClient::Drop(std::size_t index) {
  Transfer& t = *transfers_[index];
  curl_multi_remove_handle(static_cast<CURLM*>(multi_), t.easy);
  curl_easy_cleanup(t.easy);
  transfers_.erase(transfers_.begin() + static_cast<std::ptrdiff_t>(index));
}

// A request that is no longer in the list, because it has finished or was cancelled, is left as it
// is.
void CurlHttpClient::Cancel(const std::shared_ptr<HttpRequest>& request) {
  for (std::size_t i = 0; i < transfers_.size(); ++i) {
    if (transfers_[i]->request == request) {
      request->task_.Cancel();
      Drop(i);
      return;
    }
  }
}

void CurlHttpClient::Finish(Transfer& t, int code) {
  HttpRequest& request = *t.request;
  long status = 0;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
  request.status_ = status;
  request.received_ = t.body.size();
  if (code != CURLE_OK) {
    std::string reason;
    // A stop by OnBody arrives here as a general write error, so overCap is needed to name the
    // real reason.
    if (t.overCap || code == CURLE_FILESIZE_EXCEEDED)
      reason = "reply larger than " + std::to_string(t.maxBody) + " bytes";
    else if (code == CURLE_OPERATION_TIMEDOUT)
      reason = std::string("timed out") + (t.errorText[0] ? std::string(" (") + t.errorText + ")" : "");
    else
      reason = t.errorText[0] ? t.errorText : curl_easy_strerror(static_cast<CURLcode>(code));
    request.task_.Fail("HTTP GET " + request.url_ + ": " + reason);
    return;
  }
  // To curl a 404 is a successful transfer, so the status needs its own check; the body of such a
  // reply is not passed on.
  if (status < 200 || status > 299) {
    request.task_.Fail("HTTP " + std::to_string(status) + " from " + request.url_);
    return;
  }
  request.task_.Complete(HttpResponse{status, std::move(t.body)});
}

void CurlHttpClient::Poll() {
  if (transfers_.empty()) return;
  CURLM* multi = static_cast<CURLM*>(multi_);
  int running = 0;
  curl_multi_perform(multi, &running);
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    for (std::size_t i = 0; i < transfers_.size(); ++i) {
      if (transfers_[i]->easy == message->easy_handle) {
        // Keep the request alive across Drop; its task is what callers hold.
        std::shared_ptr<HttpRequest> keep = transfers_[i]->request;
        // Finish comes first because it reads the easy handle and the body; removing the handle in
        // Drop also invalidates message. The break is needed since the erase shifts the indices.
        Finish(*transfers_[i], message->data.result);
        Drop(i);
        break;
      }
    }
  }
}

}  // namespace engine
