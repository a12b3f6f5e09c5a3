/*
 * Reads a short text reply over TCP with a deadline on each stage. Read does the whole job on the
 * calling thread: Resolve, then ConnectBefore on one address after another, then a receive loop.
 * ReadAsync runs the same Read on a thread per request and leaves the result in a Pending entry;
 * Poll passes finished entries to their task and callback on its own thread, so nothing is
 * delivered until someone polls.
 */
#include "engine/services/DaytimeClient.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

using SteadyTime = std::chrono::steady_clock::time_point;

// Clamped at 0 because poll takes a negative time-out as "wait forever". Fractions are cut off, so
// 0.9 ms left gives 0.
int MillisUntil(SteadyTime deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// A name lookup that gives up at the deadline. getaddrinfo alone could wait for
// the resolver's own (much longer) time-outs. A lookup that cannot be cancelled
// is still owned by the resolver; it is parked and freed once it has ended.
struct Lookup {
  // The request points into host, service and hints, so all four share one heap object, whose
  // address stays the same when its owner moves to g_parked.
  std::string host;
  std::string service;
  addrinfo hints{};
  gaicb request{};
};

std::mutex g_parkedMutex;
std::vector<std::unique_ptr<Lookup>> g_parked;

// Runs at the start of each Resolve. A lookup that ended after its caller gave up may still have
// produced an address list, which is freed here.
void ReapParked() {
  std::lock_guard lock(g_parkedMutex);
  for (auto it = g_parked.begin(); it != g_parked.end();) {
    if (gai_error(&(*it)->request) != EAI_INPROGRESS) {
      if ((*it)->request.ar_result) freeaddrinfo((*it)->request.ar_result);
      it = g_parked.erase(it);
    } else {
      ++it;
    }
  }
}

addrinfo* Resolve(const std::string& host, std::uint16_t port, SteadyTime deadline, std::string* error) {
  ReapParked();
  auto lookup = std::make_unique<Lookup>();
  lookup->host = host;
  lookup->service = std::to_string(port);
  lookup->hints.ai_family = AF_UNSPEC;
  lookup->hints.ai_socktype = SOCK_STREAM;
  lookup->hints.ai_flags = AI_NUMERICSERV;
  lookup->request.ar_name = lookup->host.c_str();
  lookup->request.ar_service = lookup->service.c_str();
  lookup->request.ar_request = &lookup->hints;
  gaicb* list[1] = {&lookup->request};
  if (int rc = getaddrinfo_a(GAI_NOWAIT, list, 1, nullptr); rc != 0) {
    *error = std::string("name lookup failed: ") + gai_strerror(rc);
    return nullptr;
  }
  int rc = EAI_INPROGRESS;
  // gai_suspend can return early, for instance on a signal, so state and time left are taken
  // afresh each round. 1500 ms left becomes 1 s and 500,000,000 ns.
  while ((rc = gai_error(&lookup->request)) == EAI_INPROGRESS) {
    const int left = MillisUntil(deadline);
    if (left <= 0) break;
    timespec wait{left / 1000, static_cast<long>(left % 1000) * 1'000'000L};
    gai_suspend(list, 1, &wait);
  }
  if (rc == EAI_INPROGRESS) {
    *error = "name lookup of '" + host + "' timed out";
    // Any answer but EAI_CANCELED means the resolver may still use the request or has just
    // finished it; destroying it now would come too early or lose its address list.
    if (gai_cancel(&lookup->request) != EAI_CANCELED) {
      std::lock_guard lock(g_parkedMutex);
      g_parked.push_back(std::move(lookup));
    }
    return nullptr;
  }
  if (rc != 0) {
    *error = "name lookup of '" + host + "' failed: " + gai_strerror(rc);
    return nullptr;
  }
  // The list is an allocation of its own: it outlives lookup, and the caller must free it.
  return lookup->request.ar_result;
}

// Closes the descriptor on every way out of Read once the connection stands.
class Socket {
 public:
  explicit Socket(int fd) : fd_(fd) {}
  ~Socket() {
    if (fd_ >= 0) ::close(fd_);
  }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

// True when the socket connected before the deadline.
bool ConnectBefore(int fd, const sockaddr* address, socklen_t length, SteadyTime deadline, std::string* error) {
  if (::connect(fd, address, length) == 0) return true;
  if (errno != EINPROGRESS) {
    *error = std::string("connect failed: ") + std::strerror(errno);
    return false;
  }
  pollfd p{fd, POLLOUT, 0};
  for (;;) {
    const int n = ::poll(&p, 1, MillisUntil(deadline));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      *error = "connect timed out";
      return false;
    }
    break;
  }
  // A failed connect makes the socket writable too; SO_ERROR tells the two apart.
  int soError = 0;
  socklen_t size = sizeof soError;
  if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &soError, &size) != 0 || soError != 0) {
    *error = std::string("connect failed: ") + std::strerror(soError ? soError : errno);
    return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> DaytimeClient::Read(const DaytimeSettings& settings, std::string* errorOut) {
  std::string localError;
  std::string* error = errorOut ? errorOut : &localError;
  const auto connectDeadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(settings.connectTimeoutMs);

  addrinfo* addresses = Resolve(settings.host, settings.port, connectDeadline, error);
  if (!addresses) return std::nullopt;

  int fd = -1;
  // All addresses share connectDeadline: if the first one uses it up, the next ones are polled
  // with a wait of 0.
  for (addrinfo* a = addresses; a && fd < 0; a = a->ai_next) {
    fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
    if (fd < 0) {
      *error = std::string("socket failed: ") + std::strerror(errno);
    } else if (!ConnectBefore(fd, a->ai_addr, a->ai_addrlen, connectDeadline, error)) {
      ::close(fd);
      fd = -1;
    }
  }
  freeaddrinfo(addresses);
  if (fd < 0) return std::nullopt;
  const Socket connected(fd);

  const auto readDeadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(settings.readTimeoutMs);
  std::string reply;
  char buffer[512];
  while (reply.size() < settings.maxReplyBytes) {
    pollfd p{connected.fd(), POLLIN, 0};
    const int n = ::poll(&p, 1, MillisUntil(readDeadline));
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) {
      // A server that sent its line but keeps the connection open still answered.
      if (!reply.empty()) break;
      *error = "no reply from " + settings.host + " within " + std::to_string(settings.readTimeoutMs) + " ms";
      return std::nullopt;
    }
    if (n < 0) {
      *error = std::string("poll failed: ") + std::strerror(errno);
      return std::nullopt;
    }
    // Never asks for more than the cap leaves: with a cap of 256 and 200 bytes held, want is 56.
    const std::size_t want = std::min(sizeof buffer, settings.maxReplyBytes - reply.size());
    const ssize_t got = ::recv(connected.fd(), buffer, want, 0);
    if (got < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      *error = std::string("read failed: ") + std::strerror(errno);
      return std::nullopt;
    }
    if (got == 0) break;
    reply.append(buffer, static_cast<std::size_t>(got));
  }
  if (reply.empty()) {
    *error = settings.host + " closed the connection without a reply";
    return std::nullopt;
  }
  return reply;
}

DaytimeClient::DaytimeClient(DaytimeSettings settings) : settings_(std::move(settings)) {}

DaytimeClient::~DaytimeClient() {
  // Joins without taking mutex_, because a running worker needs it to store its result. Requests
  // still pending are not settled and their callbacks do not run.
  for (auto& p : pending_)
    if (p->worker.joinable()) p->worker.join();
}

std::optional<std::string> DaytimeClient::ReadBlocking(std::string* error) { return Read(settings_, error); }

Task<std::string> DaytimeClient::ReadAsync(Callback callback) {
  auto pending = std::make_unique<Pending>();
  pending->callback = std::move(callback);
  Task<std::string> task = pending->task;
  Pending* raw = pending.get();
  {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(pending));
  }
  try {
    // The worker has its own copy of the settings and a raw pointer to its entry. That pointer
    // survives growth of pending_, which holds unique_ptrs, and Poll removes an entry only once
    // finished is set.
    raw->worker = std::thread([this, raw, settings = settings_] {
      std::string error;
      std::optional<std::string> reply = Read(settings, &error);
      std::lock_guard lock(mutex_);
      raw->reply = std::move(reply);
      raw->error = std::move(error);
      raw->finished = true;
    });
  } catch (const std::system_error& e) {
    // No thread to spare: the request ends as failed on the next poll.
    std::lock_guard lock(mutex_);
    raw->error = std::string("cannot start the read: ") + e.what();
    raw->finished = true;
  }
  return task;
}

void DaytimeClient::Poll() {
  // Read without the lock: workers change their own entry but not the vector. ReadAsync and Poll
  // therefore belong on one thread.
  if (pending_.empty()) return;
  std::vector<std::unique_ptr<Pending>> done;
  {
    std::lock_guard lock(mutex_);
    for (auto it = pending_.begin(); it != pending_.end();) {
      if ((*it)->finished) {
        done.push_back(std::move(*it));
        it = pending_.erase(it);
      } else {
        ++it;
      }
    }
  }
  // Works outside the lock so that a callback may call ReadAsync, which locks mutex_ itself. On
  // failure the callback gets an empty optional, after the task has settled.
  for (auto& p : done) {
    if (p->worker.joinable()) p->worker.join();
    if (p->reply) {
      p->task.Complete(*p->reply);
    } else {
      Log::Info("network time: " + p->error);
      p->task.Fail(p->error);
    }
    if (p->callback) p->callback(p->reply);
  }
}

}  // namespace engine
