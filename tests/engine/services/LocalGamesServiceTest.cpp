/*
 * Tests a sign-in service that keeps a player's identity in a file, and the tokens derived from
 * that identity and a secret. A sign-in starts with Authenticate and ends on a later Poll, and the
 * service must have been activated first, so the tests follow the order Activate, Authenticate,
 * Poll. Files live in a temporary folder for the test, which lets a second service on the same
 * path stand for a later run. The PlayerToken tests then cover signing, checking and loading the
 * secret on their own.
 */
#include "engine/services/LocalGamesService.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/services/AtomicFile.h"
#include "engine/services/PlayerToken.h"
#include "ServiceTestSupport.h"

namespace engine {
namespace {

using engine::testing::TempDir;

TEST(LocalGamesService, SignsInOnALaterPollWithAKeptIdentity) {
  TempDir dir;
  const std::string file = dir.File("identity.json");
  std::string firstId;
  {
    // The last setting is the number of polls a sign-in takes: with 2, the first Poll leaves the
    // task open and the second completes it.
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
  // The stored identity wins over the settings: this service is given another name, yet must
  // report the id and the name from the first run.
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
  // A sign-in asked for before Activate must end as failed, not stay pending or succeed.
  auto beforeActivate = service.Authenticate();
  service.Poll();
  EXPECT_TRUE(beforeActivate.IsFailed());

  service.Activate();
  // Scripted outcomes are used up by the following Authenticate calls in the order they were set:
  // the first call fails, the second is cancelled, and the third finds none left and succeeds.
  // With a delay of 1, a single Poll ends all three.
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
  // Besides text that is not JSON, these are valid JSON with an id of the wrong type, an empty id,
  // and an array where an object belongs. All four must lead to a fresh identity.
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
    // The new identity must already be on disk while the service is still running, so that the
    // next start finds the same id.
    EXPECT_EQ(saved.value("id", ""), service.UserId());
  }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(LocalGamesService, IssuesTheTokenOfItsIdOnceSignedInAndOnlyWithASecret) {
  engine::testing::TempDir dir;
  LocalGamesServiceSettings settings{dir.File("identity.json"), "Desk", 1, std::string("shared-secret")};
  LocalGamesService service(settings);
  service.Activate();
  EXPECT_EQ(service.AccessToken(), "") << "a token before sign-in";
  auto auth = service.Authenticate();
  service.Poll();
  ASSERT_TRUE(auth.IsCompleted());
  EXPECT_TRUE(PlayerToken::Verify("shared-secret", service.UserId(), service.AccessToken()));
  EXPECT_FALSE(PlayerToken::Verify("another-secret", service.UserId(), service.AccessToken()));

  settings.tokenSecret = std::string();
  // The trailing underscore is needed because unsigned is a C++ keyword.
  LocalGamesService unsigned_(settings);
  unsigned_.Activate();
  auto again = unsigned_.Authenticate();
  unsigned_.Poll();
  ASSERT_TRUE(again.IsCompleted());
  EXPECT_EQ(unsigned_.AccessToken(), "") << "a token signed with no secret";
}

TEST(PlayerToken, SignsAndVerifiesIdsUnderASecret) {
  // The digest underneath is SHA-256 (the FIPS 180-2 example).
  EXPECT_EQ(PlayerToken::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  const std::string token = PlayerToken::Sign("s3cret", "player-1");
  // A SHA-256 digest has 32 bytes, written as two hex digits each, which gives 64 characters.
  EXPECT_EQ(token.size(), 64u);
  EXPECT_EQ(token, PlayerToken::Sign("s3cret", "player-1"));
  struct Case {
    const char* secret;
    const char* id;
    std::string token;
    bool valid;
  };
  // After the valid first row, the next ones change the id, the secret or the token. The
  // 63-character row makes sure that a correct prefix is not accepted as a match.
  const Case cases[] = {
      {"s3cret", "player-1", token, true},
      {"s3cret", "player-2", token, false},
      {"other", "player-1", token, false},
      {"s3cret", "player-1", token.substr(0, 63), false},
      {"s3cret", "player-1", std::string(64, '0'), false},
      {"", "player-1", PlayerToken::Sign("", "player-1"), false},  // no secret: nothing verifies
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.secret) + " " + c.id);
    EXPECT_EQ(PlayerToken::Verify(c.secret, c.id, c.token), c.valid);
  }
}

TEST(PlayerToken, ReadsTheSecretFromAFileAndRefusesAnEmptyOne) {
  engine::testing::TempDir dir;
  std::ofstream(dir.File("secret")) << "  kept secret \n";
  std::ofstream(dir.File("empty")) << " \n";
  std::string error;
  // White space around the secret is trimmed, including the final newline, but the space inside it
  // stays.
  EXPECT_EQ(PlayerToken::SecretFromFile(dir.File("secret"), &error), std::optional<std::string>("kept secret"));
  EXPECT_FALSE(PlayerToken::SecretFromFile(dir.File("empty"), &error));
  EXPECT_NE(error.find("empty"), std::string::npos);
  EXPECT_FALSE(PlayerToken::SecretFromFile(dir.File("missing"), &error));
}

}  // namespace
}  // namespace engine
