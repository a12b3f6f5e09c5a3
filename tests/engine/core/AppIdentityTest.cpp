// The app's identity decides the default data folder, the assets folder and
// the user agent; the engine names none of them itself.
#include "engine/core/AppIdentity.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/core/Paths.h"
#include "engine/services/CurlHttpClient.h"
#include "engine/services/LoopbackHttpServer.h"

namespace engine {
namespace {

// Restores the identity, the folders and the environment a test changed.
class AppIdentityTest : public ::testing::Test {
 protected:
  // Saves the process-wide state before changing it, then points XDG_DATA_HOME at a folder of this
  // test's own. The process id in the name keeps test processes running at the same time apart.
  void SetUp() override {
    saved_ = App::Identity();
    assets_ = Paths::AssetsDir();
    // getenv returns null for an unset variable, and a std::string must not be assigned from null.
    if (const char* xdg = std::getenv("XDG_DATA_HOME")) xdg_ = xdg;
    const std::string base = ::testing::TempDir() + "identity-" + std::to_string(::getpid());
    setenv("XDG_DATA_HOME", base.c_str(), 1);
    base_ = base;
  }
  void TearDown() override {
    unsetenv("IDENTITY_TEST_DATA");
    // An empty xdg_ means there was no value to save, so the variable is removed rather than set
    // to nothing.
    if (xdg_.empty()) unsetenv("XDG_DATA_HOME");
    else setenv("XDG_DATA_HOME", xdg_.c_str(), 1);
    App::SetIdentity(saved_);
    Paths::SetAssetsDir(assets_);
    // Later tests choose their own data folder; this one leaves none behind.
    Paths::SetDataDir(base_);
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the teardown.
    std::filesystem::remove_all(base_, ec);
  }
  // The folder DataDir picks when nothing set it.
  static std::string DefaultDataDir() {
    // Drops the folder chosen earlier, so each call works it out again from the current identity
    // and environment.
    Paths::SetDataDir("");
    return Paths::DataDir();
  }
  AppIdentity saved_;
  std::string assets_, xdg_, base_;
};

TEST_F(AppIdentityTest, TheDataFolderAndAssetsFollowTheIdentity) {
  AppIdentity identity;
  identity.name = "identity-app";
  identity.dataDirEnv = "IDENTITY_TEST_DATA";
  identity.assetsDir = "/opt/identity-app/content";
  App::SetIdentity(identity);
  EXPECT_EQ(Paths::AssetsDir(), "/opt/identity-app/content/");
  EXPECT_EQ(DefaultDataDir(), base_ + "/identity-app/");

  const std::string named = base_ + "/named";
  setenv("IDENTITY_TEST_DATA", named.c_str(), 1);
  EXPECT_EQ(DefaultDataDir(), named + "/") << "the identity's variable names the data folder";

  // IDENTITY_TEST_DATA is still set in the environment here. Falling back to the XDG folder shows
  // that the variable is read only when the identity names it.
  identity.dataDirEnv.clear();
  App::SetIdentity(identity);
  EXPECT_EQ(DefaultDataDir(), base_ + "/identity-app/") << "without a variable none is read";
}

TEST_F(AppIdentityTest, WebRequestsCarryTheIdentitysUserAgent) {
  // The server sends the received User-Agent back as the body, so the test sees what really went
  // over the wire.
  engine::testing::LoopbackHttpServer server([](httplib::Server& s, const std::atomic<bool>&) {
    s.Get("/agent", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.get_header_value("User-Agent"), "text/plain");
    });
  });
  struct Case {
    const char* name;
    const char* userAgent;
    const char* expected;
  };
  const Case cases[] = {{"agent-app", "agent-app/2.1", "agent-app/2.1"}, {"plain-app", "", "plain-app"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AppIdentity identity;
    identity.name = c.name;
    identity.userAgent = c.userAgent;
    App::SetIdentity(identity);
    CurlHttpClient client;
    auto request = client.Get(server.Url("/agent"));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The request moves on through Poll, so the loop must keep calling it. The deadline turns a
    // request that hangs into a failure instead of a stuck run.
    while (!request->IsDone() && std::chrono::steady_clock::now() < deadline) {
      client.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Completion is asserted before the result is read, because the loop also ends when time runs
    // out.
    ASSERT_TRUE(request->IsDone());
    ASSERT_TRUE(request->Result().IsCompleted()) << request->Result().Error();
    EXPECT_EQ(request->Result().Result()->Text(), c.expected);
  }
}

}  // namespace
}  // namespace engine
