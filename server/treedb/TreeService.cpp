/*
 * Serves the tree over HTTP, turning each request into a store read or a planned write and the
 * outcome into a JSON reply. Install registers the handlers in the constructor, before Start or
 * Run begins to listen. A write passes through the address, the player's token and the body before
 * the store is touched; the ETag comparison and the write rules then run in a planner that the
 * store calls inside its transaction. Handlers run on pool threads and share store_ and options_,
 * and exceptions that escape them become 503 or 500 replies.
 */
#include "TreeService.h"

#include <httplib.h>

#include "WriteRules.h"
#include "engine/services/CloudJsonTree.h"
#include "engine/services/JsonNesting.h"
#include "engine/services/PlayerToken.h"

namespace treedb {
namespace {

using engine::CloudJsonTree;
using engine::PlayerToken;

// Checked before the id is examined or its token verified, which bounds that work.
constexpr std::size_t kMaxPlayerIdBytes = 128;
// Has seven digits, matching the length test in ParseQuery; a larger limit would need both
// changed.
constexpr std::size_t kMaxLimit = 1'000'000;

void Answer(httplib::Response& res, int status, const std::string& body) {
  res.status = status;
  res.set_content(body, "application/json");
}

void Refuse(httplib::Response& res, int status, const std::string& message) {
  // Messages may quote text from the request; replacing invalid UTF-8 keeps dump from throwing
  // while an error is being reported.
  Answer(res, status, json({{"error", message}}).dump(-1, ' ', false, json::error_handler_t::replace));
}

// "/a/b.json" -> a/b. Empty segments are refused here (clients send paths as the tree names them).
std::optional<CloudPath> ParseTarget(const std::string& target, std::string& error) {
  constexpr std::string_view kSuffix = ".json";
  // The shortest address accepted is "/.json", which leaves an empty text and names the root.
  if (target.size() < 1 + kSuffix.size() || target[0] != '/' ||
      target.compare(target.size() - kSuffix.size(), kSuffix.size(), kSuffix) != 0) {
    error = "a node's address is /<path>.json";
    return std::nullopt;
  }
  const std::string text = target.substr(1, target.size() - 1 - kSuffix.size());
  if (!text.empty()) {
    std::size_t start = 0;
    while (true) {
      const std::size_t end = text.find('/', start);
      // A segment that ends where it starts is empty. In "a//b" the second search starts at 2 and
      // finds the slash at 2; in "a/" the last segment starts at the text's end.
      if ((end == std::string::npos ? text.size() : end) == start) {
        error = "empty path segment";
        return std::nullopt;
      }
      if (end == std::string::npos) break;
      start = end + 1;
    }
  }
  auto path = CloudPath::Parse(text, &error);
  return path;
}

struct Query {
  std::optional<CloudPath> orderBy;
  std::optional<std::size_t> limit;
  bool any() const { return orderBy || limit; }
};

std::optional<Query> ParseQuery(const httplib::Request& req, std::string& error) {
  Query q;
  for (const auto& [name, value] : req.params) {
    if (name == "orderBy" && !q.orderBy) {
      // Parsing without exceptions gives a discarded value for bad JSON, which is not a string, so
      // an unquoted key is refused as well.
      const json key = json::parse(value, nullptr, false);
      if (!key.is_string()) {
        error = "orderBy takes a quoted child key";
        return std::nullopt;
      }
      auto path = CloudPath::Parse(key.get<std::string>(), &error);
      if (!path || path->IsRoot()) {
        // When Parse failed it has already set the error; this covers a path that parsed but is
        // the root.
        if (path) error = "orderBy takes a child key";
        return std::nullopt;
      }
      q.orderBy = std::move(*path);
    } else if (name == "limitToLast" && !q.limit) {
      std::size_t n = 0;
      // At most seven digits are accumulated, so n stays below 10,000,000 and cannot overflow
      // before it is compared with kMaxLimit.
      bool digits = !value.empty() && value.size() <= 7;
      for (const char c : value) {
        digits = digits && c >= '0' && c <= '9';
        if (digits) n = n * 10 + static_cast<std::size_t>(c - '0');
      }
      if (!digits || n > kMaxLimit) {
        error = "limitToLast takes a whole number up to " + std::to_string(kMaxLimit);
        return std::nullopt;
      }
      q.limit = n;
    } else {
      // A second orderBy or limitToLast also lands here, because its field is already set.
      error = "unknown or repeated query parameter '" + name + "'";
      return std::nullopt;
    }
  }
  return q;
}

// Strips the quotes that ETag headers carry, so that If-Match compares with the bare hash; a tag
// sent without quotes passes unchanged.
std::string Unquoted(std::string text) {
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
  return text;
}

}  // namespace

std::string TreeService::ETagOf(const std::optional<json>& value) {
  // An absent node hashes the bare word absent, which is not valid JSON, so it differs from the
  // text of a stored value, even of the string "absent". The first 32 hex digits keep 128 bits of
  // the hash.
  return PlayerToken::Sha256Hex(value ? CloudJsonTree::Dump(*value) : std::string("absent")).substr(0, 32);
}

TreeService::TreeService(std::shared_ptr<TreeStore> store, ServiceOptions options)
    : store_(std::move(store)), options_(std::move(options)), server_(std::make_unique<httplib::Server>()) {
  Install();
}

// Serving must end before the members go, since the handlers use store_ and options_ through this.
TreeService::~TreeService() { Stop(); }

void TreeService::Install() {
  httplib::Server& s = *server_;
  const std::size_t threads = options_.threads;
  // The server takes ownership of the pool it gets here.
  s.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
  s.set_payload_max_length(options_.maxBodyBytes);
  // Replies go out as headers and body in two writes: without this, Nagle's
  // rule holds the body until the client's delayed ACK, some 40 ms a request.
  s.set_tcp_nodelay(true);
  // The server takes seconds and microseconds: 2500 ms becomes 2 s and 500,000 µs.
  s.set_read_timeout(options_.readTimeoutMs / 1000, (options_.readTimeoutMs % 1000) * 1000);
  s.set_write_timeout(options_.writeTimeoutMs / 1000, (options_.writeTimeoutMs % 1000) * 1000);
  s.set_keep_alive_timeout(options_.keepAliveSeconds);
  s.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr ep) {
    try {
      std::rethrow_exception(ep);
    } catch (const StoreError& e) {
      Refuse(res, 503, e.what());
    } catch (const std::exception& e) {
      Refuse(res, 500, e.what());
    } catch (...) {
      Refuse(res, 500, "unexpected fault");
    }
  });

  s.Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
    std::string error;
    auto path = ParseTarget(req.path, error);
    if (!path) return Refuse(res, 400, error);
    auto query = ParseQuery(req, error);
    if (!query) return Refuse(res, 400, error);
    std::optional<json> value = store_->Read(*path);
    if (query->any()) {
      if (value) {
        CloudJsonTree tree;
        // The value is put back at its own path in a temporary tree, because Query looks the node
        // up by its full path.
        if (path->IsRoot()) tree.SetRoot(std::move(*value));
        else tree.Set(*path, std::move(*value));
        value = tree.Query(*path, query->orderBy, query->limit);
      }
    } else {
      // Only a plain read is tagged: a filtered result is not the node's whole value, and its hash
      // would not match in a later If-Match.
      res.set_header("ETag", "\"" + ETagOf(value) + "\"");
    }
    Answer(res, 200, value ? CloudJsonTree::Dump(*value) : std::string("null"));
  });

  enum class Method { Put, Patch, Delete };
  // Builds the handler for one method; PUT, PATCH and DELETE share all steps but the reading of
  // the body.
  auto write = [this](Method method) {
    return [this, method](const httplib::Request& req, httplib::Response& res) {
      std::string error;
      auto target = ParseTarget(req.path, error);
      if (!target) return Refuse(res, 400, error);
      // (A form-encoded body also fills the parameters; only the address's query is refused.)
      if (req.target.find('?') != std::string::npos) return Refuse(res, 400, "a write takes no query");
      const std::string player = req.get_header_value("X-Player-Id");
      const std::string token = req.get_header_value("X-Player-Token");
      if (player.empty() || token.empty()) return Refuse(res, 401, "a write names the player and its token");
      // The operator's id is exempt from the key rules that other ids must meet.
      if (player.size() > kMaxPlayerIdBytes || (player != WriteRules::kOperator && !CloudPath::KeyProblem(player).empty()))
        return Refuse(res, 401, "not a player id");
      if (!PlayerToken::Verify(options_.secret, player, token)) return Refuse(res, 401, "wrong token");

      std::vector<WriteOp> ops;
      json answer;
      if (method == Method::Delete) {
        // A null value stands for removal. The answer stays null as well, so the reply carries the
        // ETag of an absent node.
        ops.push_back({*target, nullptr});
      } else {
        if (method == Method::Put) {
          auto body = CloudJsonTree::ParseValue(req.body, &error, options_.maxDepth);
          if (!body) return Refuse(res, 400, error);
          answer = CloudJsonTree::Normalised(std::move(*body));
          ops.push_back({*target, answer});
        } else {
          // A PATCH body's own keys are relative paths, and only its values are node values.
          if (engine::JsonNestingDepth(req.body) > options_.maxDepth + 2) return Refuse(res, 400, "JSON nests too deep");
          json body = json::parse(req.body, nullptr, false);
          if (body.is_discarded()) return Refuse(res, 400, "not valid JSON");
          if (!body.is_object()) return Refuse(res, 400, "a PATCH body is an object of children");
          // One bad key or value refuses the whole PATCH before the store is reached. The body is
          // moved only after this loop, because its values are still read here.
          for (auto& [key, value] : body.items()) {
            auto child = target->Child(key, &error);
            if (!child) return Refuse(res, 400, error);
            if (std::string problem = CloudJsonTree::ValueProblem(value, options_.maxDepth); !problem.empty())
              return Refuse(res, 400, problem);
            ops.push_back({std::move(*child), CloudJsonTree::Normalised(value)});
          }
          answer = CloudJsonTree::Normalised(std::move(body));
        }
      }
      // A PATCH of the root gets through, as its operations name children; the root is then the
      // scope handed to the store.
      for (const WriteOp& op : ops)
        if (op.path.IsRoot()) return Refuse(res, 400, "the root is not written whole");

      const std::string ifMatch = Unquoted(req.get_header_value("If-Match"));
      const CloudPath& node = *target;
      // The store calls this planner before Write returns, so capturing locals by reference holds.
      // Its reads go through the write's own transaction.
      WritePlan plan = store_->Write(node, [&](StoreReader& tree) {
        WritePlan p;
        if (!ifMatch.empty()) {
          // Kept in the plan so that a 412 reply shows the very value that was compared, without a
          // second read.
          p.value = tree.Get(node);
          if (ETagOf(p.value) != ifMatch) {
            p.status = 412;
            p.message = "the node changed";
            return p;
          }
        }
        // All operations are checked against the tree as it was before the write, and one refusal
        // drops them all.
        for (const WriteOp& op : ops) {
          if (std::string reason = WriteRules::Check(player, op.path, op.value, tree); !reason.empty()) {
            p.status = 403;
            p.message = reason;
            return p;
          }
        }
        p.ops = ops;
        return p;
      });
      if (plan.status == 412) {
        res.set_header("ETag", "\"" + ETagOf(plan.value) + "\"");
        return Answer(res, 412, plan.value ? CloudJsonTree::Dump(*plan.value) : std::string("null"));
      }
      if (plan.status != 200) return Refuse(res, plan.status, plan.message);
      // A PATCH gets no ETag because its answer holds only the children sent, not the whole node.
      if (method != Method::Patch) res.set_header("ETag", "\"" + ETagOf(answer.is_null() ? std::nullopt : std::optional<json>(answer)) + "\"");
      Answer(res, 200, CloudJsonTree::Dump(answer));
    };
  };
  s.Put(R"(/.*)", write(Method::Put));
  s.Patch(R"(/.*)", write(Method::Patch));
  s.Delete(R"(/.*)", write(Method::Delete));
  s.Post(R"(/.*)", [](const httplib::Request&, httplib::Response& res) {
    Refuse(res, 405, "the tree takes GET, PUT, PATCH and DELETE");
  });
}

int TreeService::Start(const std::string& host, int port) {
  // Binding happens on the calling thread, so the port, or the failure, is known before the
  // background thread starts.
  const int bound = port == 0 ? server_->bind_to_any_port(host) : (server_->bind_to_port(host, port) ? port : -1);
  if (bound < 0) return -1;
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  return bound;
}

bool TreeService::Run(const std::string& host, int port) { return server_->listen(host, port); }

void TreeService::Stop() {
  if (server_) server_->stop();
  // After Run there is no thread to join, and a repeated Stop finds it already joined.
  if (thread_.joinable()) thread_.join();
}

}  // namespace treedb
