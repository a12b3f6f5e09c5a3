#include "engine/services/LocalGamesService.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/services/AtomicFile.h"
#include "ServiceTestSupport.h"

namespace engine {
namespace {

using engine::testing::TempDir;

TEST(LocalGamesService, SignsInOnALaterPollWithAKeptIdentity) {
  TempDir dir;
  const std::string file = dir.File("identity.json");
  std::string firstId;
  {
    LocalGamesService service({file, "Desk-7", 2});
    service.Activate();
    auto auth = service.Authenticate();
    EXPECT_FALSE(service.IsAuthenticated());
    EXPECT_EQ(service.UserId(), "") << "no id before sign-in";
    service.Poll();
    EXPECT_FALSE(auth.IsDone());
    service.Poll();
    ASSERT_TRUE(auth.IsCompleted());
    EXPECT_TRUE(service.IsAuthenticated());
    EXPECT_EQ(service.UserName(), "Desk-7");
    firstId = service.UserId();
    EXPECT_FALSE(firstId.empty());
  }
  LocalGamesService again({file, "Other", 1});
  again.Activate();
  auto auth = again.Authenticate();
  again.Poll();
  ASSERT_TRUE(auth.IsCompleted());
  EXPECT_EQ(again.UserId(), firstId);
  EXPECT_EQ(again.UserName(), "Desk-7");
}

TEST(LocalGamesService, FailuresAreScriptableAndNeedNoRetryOfTheFile) {
  TempDir dir;
  LocalGamesService service({dir.File("identity.json"), "P", 1});
  auto beforeActivate = service.Authenticate();
  service.Poll();
  EXPECT_TRUE(beforeActivate.IsFailed());

  service.Activate();
  service.FailNextAuthentication("no connection");
  service.CancelNextAuthentication();
  auto failed = service.Authenticate();
  auto cancelled = service.Authenticate();
  auto ok = service.Authenticate();
  service.Poll();
  ASSERT_TRUE(failed.IsFailed());
  EXPECT_EQ(failed.Error(), "no connection");
  EXPECT_TRUE(cancelled.IsCancelled());
  EXPECT_TRUE(ok.IsCompleted());
  EXPECT_TRUE(service.IsAuthenticated());
}

TEST(LocalGamesService, DamagedIdentityFileIsKeptAside) {
  const char* contents[] = {"not json", R"({"id": 5, "name": "x"})", R"({"id": "", "name": "x"})", "[]"};
  for (const char* content : contents) {
    SCOPED_TRACE(content);
    TempDir dir;
    const std::string file = dir.File("identity.json");
    std::ofstream(file) << content;
    LocalGamesService service({file, "Fresh", 1});
    service.Activate();
    auto auth = service.Authenticate();
    service.Poll();
    ASSERT_TRUE(auth.IsCompleted());
    EXPECT_EQ(service.UserName(), "Fresh");
    const auto kept = dir.FilesStartingWith("identity.json.broken-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(AtomicFile::ReadText(dir.File(kept[0])), std::string(content));
    const auto saved = nlohmann::json::parse(AtomicFile::ReadText(file).value_or(""), nullptr, false);
    EXPECT_EQ(saved.value("id", ""), service.UserId());
  }
}

}  // namespace
}  // namespace engine
