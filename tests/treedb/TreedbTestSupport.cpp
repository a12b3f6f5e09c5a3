/*
 * Drives a treedb node from outside over loopback TCP. FreePort finds a port for a process to
 * listen on, WaitReady then polls that process until it serves a read, and RawRequest sends bytes
 * no HTTP library would produce and picks the status out of the reply. The functions share no
 * state, and each closes the sockets it opens.
 */
#include "TreedbTestSupport.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace treedb::testing {

bool TreedbProcess::WaitReady(int maxMs) const {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMs);
  while (std::chrono::steady_clock::now() < until) {
    httplib::Client client("127.0.0.1", port_);
    client.set_connection_timeout(0, 200'000);
    client.set_read_timeout(1, 0);
    if (auto res = client.Get("/.json"); res && res->status == 200) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

std::optional<int> RawRequest(int port, const std::string& bytes, int timeoutMs, bool closeAfterSend) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return std::nullopt;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Splits milliseconds into seconds and microseconds: 1500 becomes 1 and 500,000. The limit
  // applies to each recv, not to the whole reply.
  timeval timeout{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  std::optional<int> status;
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
      // MSG_NOSIGNAL turns a write to a closed connection into an error; SIGPIPE would otherwise
      // end the test program.
      const ssize_t n = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) break;
      sent += static_cast<std::size_t>(n);
    }
    if (!closeAfterSend) {
      std::string reply;
      char buffer[4096];
      while (reply.find("\r\n") == std::string::npos) {
        const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        reply.append(buffer, static_cast<std::size_t>(n));
      }
      // "HTTP/1.1 400 Bad Request"
      if (reply.rfind("HTTP/1.", 0) == 0 && reply.size() >= 12) status = std::atoi(reply.substr(9, 3).c_str());
    }
  }
  close(fd);
  return status;
}

int FreePort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  int port = -1;
  // The zeroed address has port 0, which lets the system choose; getsockname tells which port it
  // took.
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
    port = ntohs(address.sin_port);
  close(fd);
  return port;
}

}  // namespace treedb::testing
