#include "engine/services/DaytimeClient.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "ServiceTestSupport.h"
#include "support/LoopbackTcpServer.h"

namespace engine {
namespace {

using testsupport::LoopbackTcpServer;

void SendAll(int fd, const std::string& text) {
  // The client may close first, for instance once its byte cap is reached. MSG_NOSIGNAL turns the
  // SIGPIPE that would end the test process into a plain error, which is ignored here.
  if (!text.empty()) (void)::send(fd, text.data(), text.size(), MSG_NOSIGNAL);
}

// Returning would let the connection be closed, and the client would then see an end of data
// instead of silence.
void HoldUntilStopped(const std::atomic<bool>& stopping) {
  while (!stopping) std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

DaytimeSettings LoopbackSettings(std::uint16_t port) {
  DaytimeSettings s;
  s.host = "127.0.0.1";
  s.port = port;
  s.connectTimeoutMs = 500;
  s.readTimeoutMs = 300;
  // Larger than the 51 bytes of kGoodReply, so that the cap cuts only the oversized reply.
  s.maxReplyBytes = 64;
  return s;
}

// The text begins with a newline, so a reader that took the first newline for the end of the line
// would return too little.
const std::string kGoodReply = "\n60985 25-12-27 15:04:05 00 0 0 112.3 UTC(NIST) * \n";

TEST(DaytimeClient, RepliesOfTheServerAreReturnedRawOrFail) {
  struct Case {
    const char* name;
    std::function<void(int, const std::atomic<bool>&)> serve;
    // No value means that the read must fail and give an error text.
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {"good reply", [](int fd, auto&) { SendAll(fd, kGoodReply); }, kGoodReply},
      {"short reply is the caller's to judge", [](int fd, auto&) { SendAll(fd, "60985 25-12"); }, "60985 25-12"},
      {"reply in pieces",
       [](int fd, auto&) {
         // The first piece, "\n60985 25-", already contains a newline. The 30 ms pause is far
         // below the read time-out of 300 ms, so the client has to wait for the rest.
         SendAll(fd, kGoodReply.substr(0, 10));
         std::this_thread::sleep_for(std::chrono::milliseconds(30));
         SendAll(fd, kGoodReply.substr(10));
       },
       kGoodReply},
      {"oversized reply is cut at the cap", [](int fd, auto&) { SendAll(fd, std::string(5000, 'x')); },
       std::string(64, 'x')},
      {"line sent, connection kept open",
       [](int fd, const std::atomic<bool>& stopping) {
         // The connection stays open after this, so the client cannot rely on a close to know that
         // the reply is complete.
         SendAll(fd, kGoodReply);
         HoldUntilStopped(stopping);
       },
       kGoodReply},
      {"closed without a reply", [](int, auto&) {}, std::nullopt},
      {"silent server times out", [](int, const std::atomic<bool>& stopping) { HoldUntilStopped(stopping); },
       std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new server for each case, so the Accepted count below starts from zero and shows that the
    // client connected once, without a retry.
    LoopbackTcpServer server(c.serve);
    DaytimeClient client(LoopbackSettings(server.Port()));
    std::string error;
    const auto start = std::chrono::steady_clock::now();
    const auto reply = client.ReadBlocking(&error);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(reply, c.expected);
    EXPECT_EQ(error.empty(), c.expected.has_value()) << error;
    // The 300 ms read time-out plus 400 ms of slack for a busy machine.
    EXPECT_LT(elapsed, std::chrono::milliseconds(300 + 400)) << "the read time-out was not kept";
    EXPECT_EQ(server.Accepted(), 1);
  }
}

TEST(DaytimeClient, NoListenerOrUnknownHostFailsQuickly) {
  // Take a free port and release it: nothing listens there any more.
  std::uint16_t port = 0;
  {
    LoopbackTcpServer server([](int, auto&) {});
    port = server.Port();
  }
  DaytimeSettings refused = LoopbackSettings(port);
  DaytimeSettings unknown = LoopbackSettings(13);
  // The .invalid domain is reserved and never resolves, so this case fails at the name lookup and
  // the port plays no part.
  unknown.host = "no-such-host.invalid";
  for (const auto& settings : {refused, unknown}) {
    SCOPED_TRACE(settings.host);
    std::string error;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(DaytimeClient::Read(settings, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
  }
}

TEST(DaytimeClient, AsyncReadEndsThroughPollWithCallback) {
  LoopbackTcpServer good([](int fd, auto&) { SendAll(fd, kGoodReply); });
  LoopbackTcpServer silent([](int, const std::atomic<bool>& stopping) { HoldUntilStopped(stopping); });
  DaytimeClient goodClient(LoopbackSettings(good.Port()));
  DaytimeClient silentClient(LoopbackSettings(silent.Port()));

  // silentSeen starts with a value, so that the empty reply passed on failure can be told from a
  // callback that never ran.
  std::optional<std::string> goodSeen, silentSeen = std::string("not called");
  int calls = 0;
  // The comma makes both assignments one statement: store the reply, then count the call. The
  // captured locals must outlive the polling below.
  auto goodTask = goodClient.ReadAsync([&](const auto& reply) { goodSeen = reply, ++calls; });
  auto silentTask = silentClient.ReadAsync([&](const auto& reply) { silentSeen = reply, ++calls; });
  // Nothing is delivered outside Poll, even once the worker has its answer.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(goodTask.IsDone());

  // The limit turns a task that never ends into a failed check instead of a test that hangs.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while ((!goodTask.IsDone() || !silentTask.IsDone()) && std::chrono::steady_clock::now() < deadline) {
    goodClient.Poll();
    silentClient.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_TRUE(goodTask.IsCompleted());
  EXPECT_EQ(*goodTask.Result(), kGoodReply);
  EXPECT_EQ(goodSeen, kGoodReply);
  ASSERT_TRUE(silentTask.IsFailed());
  EXPECT_NE(silentTask.Error().find("no reply"), std::string::npos) << silentTask.Error();
  EXPECT_EQ(silentSeen, std::nullopt);
  // One call per task, for the failed read as well as for the good one.
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace engine
