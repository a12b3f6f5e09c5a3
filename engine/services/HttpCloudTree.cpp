/*
 * Turns tree operations into queued Ops and drives them over HTTP from Poll. The public calls only
 * check their input and queue an Op. Poll advances the one Transfer, hands its finished reply to
 * Receive for the Op at the head, and then sends the next. The head stays in the queue while its
 * request runs, so transfer_ always belongs to queue_.front(). A transaction can hold the head
 * through several requests: a read, then a conditional write that is tried again when it loses a
 * race.
 */
#include "engine/services/HttpCloudTree.h"

#include <curl/curl.h>

#include <exception>
#include <mutex>

#include "engine/core/AppIdentity.h"
#include "engine/services/CloudJsonTree.h"

namespace engine {

using json = nlohmann::json;

// One queued operation. Its kind decides which fields are used and which one of the three tasks
// was handed to the caller.
struct HttpCloudTree::Op {
  enum class Kind { Read, Write, Transaction } kind;
  CloudReference ref;
  json value;  // Write: the new value (null removes)
  CloudUpdateFunction update;
  Task<CloudSnapshot> readTask;
  Task<Unit> writeTask;
  Task<CloudTransactionResult> transactionTask;
  // Transactions: the value proposed by the last run of the update function, once sent.
  bool proposed = false;
  json proposal;
  int runs = 0;

  // Ends all three tasks, so callers need not look at kind; the two that were not handed out have
  // nobody waiting on them.
  void Fail(const std::string& message) {
    readTask.Fail(message);
    writeTask.Fail(message);
    transactionTask.Fail(message);
  }
  void Cancel() {
    readTask.Cancel();
    writeTask.Cancel();
    transactionTask.Cancel();
  }
};

// One request and its reply buffers. libcurl holds raw pointers to this object, its errorText and
// its requestBody, so it must stay at one address until DropTransfer has released the handle.
struct HttpCloudTree::Transfer {
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string method;
  std::string url;
  std::string requestBody;
  std::string reply;
  std::string etag;
  std::size_t maxReply = 0;
  bool overCap = false;
  char errorText[CURL_ERROR_SIZE] = {};

  static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // A reply of exactly maxReply bytes still passes. Beyond that, returning 0 instead of the byte
    // count makes libcurl abort the transfer, and overCap lets Poll name the real reason.
    if (t->reply.size() + bytes > t->maxReply) {
      t->overCap = true;
      return 0;
    }
    t->reply.append(data, bytes);
    return bytes;
  }
  static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // libcurl passes one header line per call, without a terminating null, so the length has to be
    // given.
    std::string line(data, bytes);
    if (line.size() > 5 && (line[0] == 'E' || line[0] == 'e') && (line[1] == 'T' || line[1] == 't') &&
        (line[2] == 'a' || line[2] == 'A') && (line[3] == 'g' || line[3] == 'G') && line[4] == ':') {
      // Only the line ending and outer spaces go. The quotes stay, because the value is sent back
      // unchanged as If-Match: a line ETag: "a1" gives "a1" with its quotes.
      std::string value = line.substr(5);
      while (!value.empty() && (value.back() == '\r' || value.back() == '\n' || value.back() == ' ')) value.pop_back();
      while (!value.empty() && value.front() == ' ') value.erase(value.begin());
      t->etag = value;
    }
    return bytes;
  }
};

namespace {

std::string ErrorOf(long status, const std::string& body) {
  // With exceptions off, a body that is not JSON gives a discarded value, which is no object, so
  // only the status is reported. Status 403 with {"error":"denied"} gives "HTTP 403: denied".
  const json reply = json::parse(body, nullptr, false);
  std::string text = "HTTP " + std::to_string(status);
  if (reply.is_object() && reply.contains("error") && reply["error"].is_string())
    text += ": " + reply["error"].get<std::string>();
  return text;
}

// A node's value from a reply body: nothing for null; false when the body is not JSON.
bool ParseNode(const std::string& body, std::optional<json>& out) {
  // Paths and values each nest up to the limit, so a node may nest twice as deep.
  auto value = CloudJsonTree::ParseValue(body, nullptr, 2 * CloudPath::kMaxDepth + 1);
  if (!value) return false;
  // An absent node must be an empty optional, not one holding a JSON null, since RunUpdate and the
  // snapshot test the optional itself.
  out.reset();
  if (!value->is_null()) out = std::move(*value);
  return true;
}

}  // namespace

HttpCloudTree::HttpCloudTree(HttpCloudTreeSettings settings) : settings_(std::move(settings)) {
  static std::once_flag once;
  // libcurl's global set-up is per process, so it runs once however many trees are made.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  while (!settings_.baseUrl.empty() && settings_.baseUrl.back() == '/') settings_.baseUrl.pop_back();
  multi_ = curl_multi_init();
}

HttpCloudTree::~HttpCloudTree() {
  // The easy handle must leave the multi handle before that is cleaned up. The head Op is still in
  // the queue, so the loop below cancels it too.
  DropTransfer();
  for (auto& op : queue_) op->Cancel();
  if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

std::string HttpCloudTree::UrlOf(const CloudReference& ref) const {
  std::string url = settings_.baseUrl + "/";
  bool first = true;
  // Escapes one piece at a time, so that the '/' put between segments remains a separator.
  auto escape = [](const std::string& text) {
    char* escaped = curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size()));
    std::string out = escaped ? escaped : "";
    curl_free(escaped);
    return out;
  };
  for (const auto& segment : ref.Path().Segments()) {
    if (!first) url.push_back('/');
    first = false;
    url += escape(segment);
  }
  url += ".json";
  char separator = '?';
  if (ref.OrderBy()) {
    // The order goes out as a JSON string, quotes included. Path a/b ordered by "score" with a
    // limit of 10 ends in /a/b.json?orderBy=%22score%22&limitToLast=10; with the limit alone, the
    // query starts at ?limitToLast=10.
    url += separator + std::string("orderBy=") + escape(json(ref.OrderBy()->ToString()).dump());
    separator = '&';
  }
  if (ref.Limit()) url += separator + std::string("limitToLast=") + std::to_string(*ref.Limit());
  return url;
}

Task<CloudSnapshot> HttpCloudTree::Read(const CloudReference& ref) {
  if (!ref.IsValid()) return Task<CloudSnapshot>::FromError(ref.Error());
  // Checked only when the read is issued. A read queued before the client went offline waits with
  // the writes.
  if (!online_) return Task<CloudSnapshot>::FromError("cloud tree: offline");
  auto op = std::make_unique<Op>();
  op->kind = Op::Kind::Read;
  op->ref = ref;
  // Copied out first, because op is empty once it has moved into the queue.
  Task<CloudSnapshot> task = op->readTask;
  queue_.push_back(std::move(op));
  return task;
}

// The shared path of SetValue and Remove, where Remove passes null. A refused reference or value
// fails here and never takes a place in the queue.
Task<Unit> HttpCloudTree::EnqueueWrite(const CloudReference& ref, json value) {
  if (std::string why = ref.ChangeRefusal(CloudReference::Change::Write); !why.empty())
    return Task<Unit>::FromError(why);
  if (std::string problem = CloudJsonTree::ValueProblem(value); !problem.empty())
    return Task<Unit>::FromError("cloud tree: refused value for '" + ref.Path().ToString() + "': " + problem);
  auto op = std::make_unique<Op>();
  op->kind = Op::Kind::Write;
  op->ref = ref;
  op->value = CloudJsonTree::Normalised(std::move(value));
  Task<Unit> task = op->writeTask;
  queue_.push_back(std::move(op));
  return task;
}

Task<Unit> HttpCloudTree::SetValue(const CloudReference& ref, const json& value) { return EnqueueWrite(ref, value); }

Task<Unit> HttpCloudTree::Remove(const CloudReference& ref) { return EnqueueWrite(ref, nullptr); }

Task<CloudTransactionResult> HttpCloudTree::RunTransaction(const CloudReference& ref, CloudUpdateFunction update) {
  if (std::string why = ref.ChangeRefusal(CloudReference::Change::Transaction); !why.empty())
    return Task<CloudTransactionResult>::FromError(why);
  if (!update) return Task<CloudTransactionResult>::FromError("cloud tree: transaction without an update function");
  auto op = std::make_unique<Op>();
  op->kind = Op::Kind::Transaction;
  op->ref = ref;
  op->update = std::move(update);
  Task<CloudTransactionResult> task = op->transactionTask;
  queue_.push_back(std::move(op));
  return task;
}

void HttpCloudTree::Send(Op& op) {
  const std::string url = UrlOf(op.ref);
  switch (op.kind) {
    case Op::Kind::Read:
    case Op::Kind::Transaction:  // a transaction starts with a read of the node and its ETag
      Send(op, "GET", url, {}, {});
      return;
    case Op::Kind::Write:
      // Tests the normalised value, so whatever normalises to null is sent as a DELETE as well.
      if (op.value.is_null()) Send(op, "DELETE", url, {}, {});
      else Send(op, "PUT", url, CloudJsonTree::Dump(op.value), {});
      return;
  }
}

// Starts one request; transfer_ must be empty on entry. Success shows as transfer_ being set.
// Otherwise the Op has failed and transfer_ stays empty, which Poll and RunUpdate both rely on.
void HttpCloudTree::Send(Op& op, const std::string& method, const std::string& url, const std::string& body,
                         const std::string& ifMatch) {
  auto t = std::make_unique<Transfer>();
  t->method = method;
  t->url = url;
  t->requestBody = body;
  t->maxReply = settings_.maxReplyBytes;
  t->easy = curl_easy_init();
  if (!multi_ || !t->easy) {
    if (t->easy) curl_easy_cleanup(t->easy);
    op.Fail("cloud tree: no transfer engine");
    return;
  }
  CURL* easy = t->easy;
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  // Keeps libcurl from using signals for its time-outs, since those would affect the whole
  // process.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings_.connectTimeoutMs));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(settings_.requestTimeoutMs));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, t.get());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->errorText);
  curl_easy_setopt(easy, CURLOPT_USERAGENT, App::UserAgent().c_str());
  if (method == "GET") {
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  } else {
    // This replaces only the method word; it is the POSTFIELDS below that make libcurl send a
    // body, which a DELETE does not get.
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
    if (method != "DELETE") {
      // Unlike its string options, libcurl does not copy this data, so it must point into the
      // Transfer and not at the body argument.
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, t->requestBody.data());
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->requestBody.size()));
      t->headers = curl_slist_append(t->headers, "Content-Type: application/json");
    }
    if (settings_.credentials) {
      // Asked when the request is sent, not when it was queued, so a write that waited offline
      // carries the current token.
      const CloudCredentials who = settings_.credentials();
      t->headers = curl_slist_append(t->headers, ("X-Player-Id: " + who.playerId).c_str());
      t->headers = curl_slist_append(t->headers, ("X-Player-Token: " + who.token).c_str());
    }
    if (!ifMatch.empty()) t->headers = curl_slist_append(t->headers, ("If-Match: " + ifMatch).c_str());
    // No "Expect: 100-continue" round trip before a body.
    t->headers = curl_slist_append(t->headers, "Expect:");
  }
  if (t->headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t->headers);
  if (curl_multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
    // A Transfer does not free its curl handles itself, so each early exit has to do it.
    curl_slist_free_all(t->headers);
    curl_easy_cleanup(easy);
    op.Fail("cloud tree: cannot start " + method + " " + url);
    return;
  }
  // Moving the pointer leaves the Transfer where it is, so the addresses given to libcurl still
  // hold.
  transfer_ = std::move(t);
}

// Releases in the order libcurl needs: out of the multi handle, then the easy handle, then the
// header list it was using. Does nothing when no request is in flight.
void HttpCloudTree::DropTransfer() {
  if (!transfer_) return;
  curl_multi_remove_handle(static_cast<CURLM*>(multi_), transfer_->easy);
  curl_easy_cleanup(transfer_->easy);
  curl_slist_free_all(transfer_->headers);
  transfer_.reset();
}

// Runs the update function on the node as read (empty when absent) and sends its answer on
// condition that the ETag still matches. Returns true when the Op has ended, false while its write
// is in flight.
bool HttpCloudTree::RunUpdate(Op& op, std::optional<json> current, std::string etag) {
  const std::string path = op.ref.Path().ToString();
  // Counted before the call: with a limit of 25, the 25th run still happens and a 26th attempt
  // fails without calling the function.
  if (++op.runs > settings_.maxTransactionRuns) {
    op.Fail("cloud tree: transaction on '" + path + "' gave up after " + std::to_string(settings_.maxTransactionRuns) +
            " runs");
    return true;
  }
  CloudTransactionStep step;
  try {
    step = op.update(current);
  } catch (const std::exception& e) {
    op.Fail(std::string("cloud tree: transaction update failed: ") + e.what());
    return true;
  }
  // An abort is no failure: the task completes with false and the value just read.
  if (step.abort) {
    op.transactionTask.Complete({false, std::move(current)});
    return true;
  }
  if (std::string problem = CloudJsonTree::ValueProblem(step.value); !problem.empty()) {
    op.Fail("cloud tree: refused transaction value for '" + path + "': " + problem);
    return true;
  }
  json proposal = CloudJsonTree::Normalised(std::move(step.value));
  // With 5 read, an answer of 5 ends here without a request, and so does null for an absent node.
  if (current ? proposal == *current : proposal.is_null()) {
    // The answer leaves the node as it was read: committed at that read.
    op.transactionTask.Complete({true, std::move(current)});
    return true;
  }
  // Tells Receive that the next 200 answers the write and not the first read.
  op.proposed = true;
  op.proposal = std::move(proposal);
  const std::string url = UrlOf(op.ref);
  if (op.proposal.is_null()) Send(op, "DELETE", url, {}, etag);
  else Send(op, "PUT", url, CloudJsonTree::Dump(op.proposal), etag);
  return op.transactionTask.IsDone();  // a request that could not start has failed the op
}

bool HttpCloudTree::Receive(Op& op, long status, const std::string& body, const std::string& etag,
                            const std::string& failure) {
  // No usable reply came, so status and body mean nothing here. The Op fails whatever its kind and
  // is not sent again.
  if (!failure.empty()) {
    op.Fail("cloud tree: " + failure);
    return true;
  }
  switch (op.kind) {
    case Op::Kind::Read: {
      if (status != 200) {
        op.Fail("cloud tree: read of '" + op.ref.Path().ToString() + "': " + ErrorOf(status, body));
        return true;
      }
      CloudSnapshot snapshot;
      snapshot.key = op.ref.Key();
      if (!ParseNode(body, snapshot.value)) {
        op.Fail("cloud tree: the reply to a read is not JSON");
        return true;
      }
      // An absent node still completes the read, with no value and rawJson left at its default.
      if (snapshot.value) snapshot.rawJson = CloudJsonTree::Dump(*snapshot.value);
      op.readTask.Complete(std::move(snapshot));
      return true;
    }
    case Op::Kind::Write:
      if (status != 200) op.Fail("cloud tree: write of '" + op.ref.Path().ToString() + "': " + ErrorOf(status, body));
      else op.writeTask.Complete();
      return true;
    case Op::Kind::Transaction: {
      // A contested transaction goes: GET 200, update, PUT 412, update again, PUT 200. Only that
      // last reply gets in here, and the result is the proposal, not the reply's body.
      if (op.proposed && status == 200) {
        std::optional<json> after;
        if (!op.proposal.is_null()) after = std::move(op.proposal);
        op.transactionTask.Complete({true, std::move(after)});
        return true;
      }
      if (status != 200 && status != 412) {
        op.Fail("cloud tree: transaction on '" + op.ref.Path().ToString() + "': " + ErrorOf(status, body));
        return true;
      }
      // The first read, or a lost race whose reply carries the node as it now is.
      std::optional<json> current;
      // The ETag is required because Send leaves out If-Match when it is empty, and the write
      // would then overwrite a change made in between.
      if (!ParseNode(body, current) || etag.empty()) {
        op.Fail("cloud tree: the reply to a transaction's read is not a node with its ETag");
        return true;
      }
      return RunUpdate(op, std::move(current), etag);
    }
  }
  return true;
}

void HttpCloudTree::Poll() {
  if (transfer_) {
    CURLM* multi = static_cast<CURLM*>(multi_);
    int running = 0;
    // Does what can be done now and returns without waiting for the network.
    curl_multi_perform(multi, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
      if (message->msg != CURLMSG_DONE || !transfer_ || message->easy_handle != transfer_->easy) continue;
      const CURLcode code = message->data.result;
      long status = 0;
      curl_easy_getinfo(transfer_->easy, CURLINFO_RESPONSE_CODE, &status);
      std::string failure;
      if (code != CURLE_OK) {
        // The size cap is tested first, because libcurl reports that abort only as a write error.
        std::string reason = transfer_->overCap             ? "reply larger than " + std::to_string(transfer_->maxReply) +
                                                                " bytes"
                             : code == CURLE_OPERATION_TIMEDOUT ? std::string("timed out")
                             : transfer_->errorText[0]           ? std::string(transfer_->errorText)
                                                                 : std::string(curl_easy_strerror(code));
        failure = transfer_->method + " " + transfer_->url + ": " + reason;
      }
      // Everything needed is taken out before DropTransfer, which destroys the Transfer and makes
      // the message invalid.
      const std::string body = std::move(transfer_->reply);
      const std::string etag = transfer_->etag;
      // Must come before Receive, which may start a transaction's write and set transfer_ anew.
      DropTransfer();
      if (queue_.empty()) break;
      Op& head = *queue_.front();
      // A transaction that has just sent its write returns false and stays at the head, so nothing
      // queued later can overtake it.
      if (Receive(head, status, body, etag, failure)) queue_.pop_front();
      break;
    }
  }
  // The next request goes out once the one before it has ended.
  while (!transfer_ && online_ && !queue_.empty()) {
    Op& head = *queue_.front();
    Send(head);
    if (transfer_) {
      int running = 0;
      // Gets the new request going at once instead of on the next poll.
      curl_multi_perform(static_cast<CURLM*>(multi_), &running);
      break;
    }
    queue_.pop_front();  // could not start: it has failed
  }
}

}  // namespace engine
