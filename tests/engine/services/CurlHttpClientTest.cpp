/*
 * Drives CurlHttpClient against an httplib server that answers on the loopback interface. Each
 * test starts a server with the handlers from Routes, gets a request handle from Get and then has
 * to call Poll, mostly through PollUntilDone, because the request moves on and ends there and not
 * inside Get. Once the handle says it is done, the test reads its result, status, byte counts or
 * progress. The stopping flag is the one piece of state shared with the server side: the slow
 * handlers watch it so that a test can end before they have run their course.
 */
#include "engine/services/CurlHttpClient.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>

#include "LoopbackHttpServer.h"
#include "ServiceTestSupport.h"

namespace engine {
namespace {

using engine::testing::LoopbackHttpServer;

// The /big body goes out in 64 KiB / 4 KiB = 16 pieces. At 15 ms before each piece it takes at
// least 240 ms, long enough for polls every few milliseconds to catch it half done.
constexpr std::size_t kBigSize = 64 * 1024;
constexpr std::size_t kChunk = 4 * 1024;

// The two slow handlers keep a reference to stopping, so the flag has to outlive the server they
// are installed on.
void Routes(httplib::Server& server, const std::atomic<bool>& stopping) {
  server.Get("/body", [](const httplib::Request&, httplib::Response& res) {
    // The length is given because the data holds a zero byte: without it the string would end
    // after "bin". The eight bytes show that a body is carried as binary data.
    res.set_content(std::string("bin\0ary\xff", 8), "application/octet-stream");
  });
  server.Get("/text", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("[{\"title\": \"x\"}]", "text/plain");
  });
  server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
    res.status = 404;
    res.set_content("no such thing", "text/plain");
  });
  server.Get("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/text"); });
  // At most 200 waits of 10 ms, about 2 s, which is well beyond the 300 ms the time-out test
  // allows. Checking stopping on each turn keeps the shutdown of the server short.
  server.Get("/silent", [&stopping](const httplib::Request&, httplib::Response& res) {
    // Holds the reply back longer than the client waits.
    for (int i = 0; i < 200 && !stopping; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    res.set_content("late", "text/plain");
  });
  server.Get("/big", [&stopping](const httplib::Request&, httplib::Response& res) {
    // Passing the total size makes httplib announce a Content-Length, and without that the client
    // would have no expected size to measure progress against.
    res.set_content_provider(kBigSize, "application/octet-stream",
                             [&stopping](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                               // Trickles the body so that several polls see it grow.
                               std::this_thread::sleep_for(std::chrono::milliseconds(stopping ? 0 : 15));
                               // The last piece is limited to what is left, so the body never
                               // exceeds the announced length even if kBigSize stops being a
                               // multiple of kChunk.
                               const std::string chunk(std::min<std::size_t>(kChunk, kBigSize - offset), 'b');
                               sink.write(chunk.data(), chunk.size());
                               // True tells httplib to go on and ask for the next piece; false
                               // would break off the reply.
                               return true;
                             });
  });
}

// Polls like the frame loop does until the request ends; returns the progress
// values seen on the way.
std::vector<float> PollUntilDone(CurlHttpClient& client, const std::shared_ptr<HttpRequest>& request,
                                 std::chrono::milliseconds limit = std::chrono::seconds(5)) {
  std::vector<float> progress;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  // The loop also ends at the deadline, so a return does not prove that the request is done;
  // callers check that themselves. A request that is already done gives an empty list.
  while (!request->IsDone() && std::chrono::steady_clock::now() < deadline) {
    client.Poll();
    // Read after Poll, so the last value comes from the very poll that ended the request.
    progress.push_back(request->Progress());
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return progress;
}

TEST(CurlHttpClient, OutcomesOfAGet) {
  LoopbackHttpServer server(Routes);
  struct Case {
    const char* path;
    bool completed;
    long status;
    // A std::string and not a char pointer, since the first expected body has a zero byte in it.
    std::string body;
    std::string errorPart;
  };
  const Case cases[] = {
      {"/body", true, 200, std::string("bin\0ary\xff", 8), ""},
      {"/text", true, 200, "[{\"title\": \"x\"}]", ""},
      {"/moved", true, 200, "[{\"title\": \"x\"}]", ""},
      {"/missing", false, 404, "", "HTTP 404"},
  };
  CurlHttpClient client;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    auto request = client.Get(server.Url(c.path));
    EXPECT_FALSE(request->IsDone()) << "a request must not end inside Get";
    PollUntilDone(client, request);
    ASSERT_TRUE(request->IsDone());
    // An HTTP error status counts as a failed request, yet Status still gives the 404. For /moved
    // the status is that of the final page, 200, not of the redirect.
    EXPECT_EQ(request->Result().IsCompleted(), c.completed) << request->Result().Error();
    EXPECT_EQ(request->Status(), c.status);
    if (c.completed) {
      EXPECT_EQ(request->Result().Result()->Text(), c.body);
      EXPECT_EQ(request->Result().Result()->body.size(), c.body.size());
    } else {
      EXPECT_NE(request->Result().Error().find(c.errorPart), std::string::npos) << request->Result().Error();
    }
  }
  EXPECT_EQ(client.ActiveCount(), 0u);
}

TEST(CurlHttpClient, TimeOutsAndRefusedSchemesFailWithoutHanging) {
  LoopbackHttpServer server(Routes);
  CurlHttpClient client;
  HttpOptions quick;
  // Below the roughly 2 s that /silent holds its reply, so the client has to give up first.
  quick.totalTimeoutMs = 300;
  const auto start = std::chrono::steady_clock::now();
  auto slow = client.Get(server.Url("/silent"), quick);
  auto file = client.Get("file:///etc/hostname");
  // The third option is the largest body accepted, in bytes. The first 4096-byte piece of /big
  // already exceeds 1000.
  auto capped = client.Get(server.Url("/big"), HttpOptions{10'000, 10'000, 1000});
  // One Poll serves the whole client, so the other two requests advance during this wait too, and
  // the later calls may return at once.
  PollUntilDone(client, slow);
  PollUntilDone(client, file);
  PollUntilDone(client, capped);
  // Tighter than the 5 s limit of PollUntilDone, so a request that merely ran into that limit
  // fails here.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  ASSERT_TRUE(slow->Result().IsFailed());
  EXPECT_NE(slow->Result().Error().find("timed out"), std::string::npos) << slow->Result().Error();
  EXPECT_TRUE(file->Result().IsFailed()) << "only http and https may be fetched";
  ASSERT_TRUE(capped->Result().IsFailed());
  EXPECT_NE(capped->Result().Error().find("larger than 1000"), std::string::npos) << capped->Result().Error();
}

TEST(CurlHttpClient, ProgressGrowsAcrossPollsAndCancelEndsTheRequest) {
  LoopbackHttpServer server(Routes);
  CurlHttpClient client;
  auto request = client.Get(server.Url("/big"));
  const auto progress = PollUntilDone(client, request);
  ASSERT_TRUE(request->Result().IsCompleted()) << request->Result().Error();
  EXPECT_EQ(request->Result().Result()->body.size(), kBigSize);
  EXPECT_EQ(request->BytesExpected(), kBigSize);
  EXPECT_EQ(request->Progress(), 1.0f);
  // Part-way values were seen, and they never went back.
  int between = 0;
  for (std::size_t i = 0; i < progress.size(); ++i) {
    if (progress[i] > 0.0f && progress[i] < 1.0f) ++between;
    if (i > 0) {
      // Equal neighbours are normal: polls come about every 2 ms and new data about every 15 ms.
      EXPECT_GE(progress[i], progress[i - 1]);
    }
  }
  EXPECT_GE(between, 2);

  auto cancelled = client.Get(server.Url("/big"));
  // One poll lets the client work on the transfer before it is cancelled.
  client.Poll();
  client.Cancel(cancelled);
  EXPECT_TRUE(cancelled->Result().IsCancelled());
  // Cancel takes effect at once: the request is no longer counted, with no further Poll in
  // between.
  EXPECT_EQ(client.ActiveCount(), 0u);
  client.Poll();  // nothing left to touch the cancelled transfer
  EXPECT_TRUE(cancelled->Result().IsCancelled());
}

}  // namespace
}  // namespace engine
