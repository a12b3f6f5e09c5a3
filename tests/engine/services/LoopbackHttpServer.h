#pragma once
// A cpp-httplib server on 127.0.0.1 and an ephemeral port, on its own thread,
// with the routes the test registers.
#include <httplib.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace engine::testing {

class LoopbackHttpServer {
 public:
  explicit LoopbackHttpServer(const std::function<void(httplib::Server&, const std::atomic<bool>& stopping)>& routes) {
    routes(server_, stopping_);
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  ~LoopbackHttpServer() {
    stopping_ = true;
    server_.stop();
    thread_.join();
  }
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

}  // namespace engine::testing
