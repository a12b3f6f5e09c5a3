/*
 * Lets a test play the remote side of a connection: the constructor binds, listens and starts the
 * thread, so Port() can be used as soon as the object exists. Connections are served one at a
 * time, and the next is accepted only after `serve` returns. A `serve` that waits must therefore
 * watch `stopping`, or the destructor's join would hang.
 */
#pragma once
// A TCP server on 127.0.0.1 and an ephemeral port; each accepted connection is
// handed to `serve` on the server's thread and closed afterwards.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

namespace testsupport {

class LoopbackTcpServer {
 public:
  using Serve = std::function<void(int fd, const std::atomic<bool>& stopping)>;

  explicit LoopbackTcpServer(Serve serve) : serve_(std::move(serve)) {
    listen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    // Port 0 in the bind lets the system choose a free port; getsockname then writes it into
    // `address` for Port().
    if (::bind(listen_, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(listen_, 8) != 0 ||
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
      ADD_FAILURE() << "cannot listen on loopback";
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Run(); });
  }
  ~LoopbackTcpServer() {
    // The flag comes before the join, since Run and a waiting `serve` leave their loops on it; the
    // socket is closed after the join, so the thread never polls a closed descriptor.
    stopping_ = true;
    ::shutdown(listen_, SHUT_RDWR);
    thread_.join();
    ::close(listen_);
  }
  LoopbackTcpServer(const LoopbackTcpServer&) = delete;
  LoopbackTcpServer& operator=(const LoopbackTcpServer&) = delete;

  std::uint16_t Port() const { return port_; }
  // Connections accepted so far.
  int Accepted() const { return accepted_; }

  // Serves: write `reply`, then close.
  static Serve Reply(std::string reply) {
    return [reply](int fd, const std::atomic<bool>&) {
      if (!reply.empty()) (void)::send(fd, reply.data(), reply.size(), MSG_NOSIGNAL);
    };
  }
  // Serves: accept and say nothing until the server stops.
  static Serve Silent() {
    return [](int, const std::atomic<bool>& stopping) {
      while (!stopping) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    };
  }

 private:
  void Run() {
    while (!stopping_) {
      pollfd p{listen_, POLLIN, 0};
      // Waits 20 ms at most, so an idle server sees `stopping_` soon.
      if (::poll(&p, 1, 20) <= 0) continue;
      const int fd = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd < 0) continue;
      ++accepted_;
      serve_(fd, stopping_);
      ::close(fd);
    }
  }
  Serve serve_;
  int listen_ = -1;
  std::uint16_t port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<int> accepted_{0};
  std::thread thread_;
};

}  // namespace testsupport
