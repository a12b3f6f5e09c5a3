// The countries and their flags: the table of codes, the flags fetched from a
// loopback server and kept in the data folder, the replies that are no flag,
// and the flag widget.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include <engine/services/DataFolderFiles.h>

#include "GameSceneFixture.h"
#include "Scenes/SceneUi.h"
#include "Scripts/Datas/CountryCode.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/National/NationalAPI.h"
#include "Scripts/National/NationalFlag.h"
#include "Scripts/Others/Downloader.h"
#include "Scripts/Profile/Profile.h"
#include "Templates/ProfileTemplates.h"
#include "engine/services/LoopbackHttpServer.h"
#include "support/TestPictures.h"

namespace {

// Checks the country table on its own and then the way a flag reaches the screen. Flags are asked
// for through NationalAPI::GetIcon, which answers within the call when the flag is in memory or in
// the data folder, and otherwise after a download from a loopback server that picks its reply by
// country code. The server's handlers run on other threads and share their counts with the test
// under `mutex`, while the game side is moved on by Frame, so a test waits by running frames
// through Settle.
TEST(CountryCodeTable, TwoHundredFortyNineCodesInTheirFixedOrder) {
  EXPECT_EQ(country_code::kCount, 249);
  EXPECT_EQ(country_code::kNames.size(), 249u);
  struct Case {
    CountryCode code;
    int number;
    const char* name;
  };
  // The ends, the accented names after the plain letters (CI after CZ, RE after RW), and some in between.
  const Case cases[] = {
      {CountryCode::none, 0, "none"}, {CountryCode::AF, 1, "AF"},   {CountryCode::AL, 2, "AL"},
      {CountryCode::CZ, 58, "CZ"},    {CountryCode::CI, 59, "CI"},  {CountryCode::FR, 76, "FR"},
      {CountryCode::DE, 83, "DE"},    {CountryCode::RW, 183, "RW"}, {CountryCode::RE, 184, "RE"},
      {CountryCode::GB, 234, "GB"},   {CountryCode::US, 236, "US"}, {CountryCode::VN, 241, "VN"},
      {CountryCode::ZW, 248, "ZW"},   {CountryCode::AX, 249, "AX"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(static_cast<int>(c.code), c.number);
    EXPECT_EQ(ToString(c.code), c.name);
    EXPECT_EQ(country_code::FromName(c.name), c.code);
  }
  std::set<std::string_view> seen;
  for (int n = 1; n <= country_code::kCount; ++n) {
    const std::string name = ToString(static_cast<CountryCode>(n));
    ASSERT_EQ(name.size(), 2u) << n;
    // The casts matter because std::isupper is undefined for a negative char.
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(name[0])) && std::isupper(static_cast<unsigned char>(name[1])))
        << name;
    // kNames leaves out none, so code n sits at index n - 1: AF is 1 and comes at 0. The set
    // stores views, so they are taken from the table and not from `name`, which is gone after each
    // pass.
    EXPECT_TRUE(seen.insert(country_code::kNames[static_cast<std::size_t>(n - 1)]).second) << name << " twice";
    EXPECT_EQ(country_code::FromName(name), static_cast<CountryCode>(n));
  }
  EXPECT_FALSE(country_code::FromName("vn").has_value()) << "member names are upper case";
  // The valid numbers run from 0 to 249, so -1 and 250 are the nearest ones outside; the last
  // value does not fit in 32 bits.
  for (std::int64_t outside : {-1LL, 250LL, 1LL << 40})
    EXPECT_EQ(country_code::FromNumber(outside), CountryCode::none) << outside;
  EXPECT_EQ(country_code::FromNumber(241), CountryCode::VN);
  // Another player's profile naming no country reads as none.
  EXPECT_EQ(Profile::FromJson(nlohmann::json::parse(R"({"national": 250})")).national, CountryCode::none);
  EXPECT_EQ(Profile::FromJson(nlohmann::json::parse(R"({"national": 241})")).national, CountryCode::VN);
}

// A flag server on the loopback: the lower-case code names the reply.
class NationalFlagTest : public gametest::GameSceneFixture {
 public:
  static constexpr const char* kSceneName = "FlagTestScene";

  void SetUp() override {
    // The server comes first because the flag address set further down is built from its Url.
    server = std::make_unique<engine::testing::LoopbackHttpServer>([this](httplib::Server& s, const auto&) {
      s.Get(R"(/flags/([a-z]+)\.png)", [this](const httplib::Request& req, httplib::Response& res) {
        const std::string code = req.matches[1];
        {
          std::lock_guard<std::mutex> lock(mutex);
          ++requests[code];
          // Counts the handlers running at this moment and keeps the peak, which the test of many
          // countries compares with the download limit.
          mostAtOnce = std::max(mostAtOnce, ++atOnce);
        }
        // Slow enough for requests to overlap.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        {
          std::lock_guard<std::mutex> lock(mutex);
          // Counted down before the reply goes out, so a download begun on receiving this reply is
          // not counted together with it.
          --atOnce;
        }
        // Sent as image/png on purpose: the content type alone must not be enough for the body to
        // pass as a flag.
        if (code == "fr") return res.set_content("this is no picture", "image/png");
        if (code == "gb") return res.set_content("<!DOCTYPE html><html>sign in</html>", "text/html");
        // The body is a valid picture, so the status is the one reason to refuse it.
        if (code == "de") {
          res.status = 404;
          return res.set_content(testsupport::Png(30, 20, 0, 0, 0), "image/png");
        }
        // A valid picture that is one pixel wider than the limit and well within it in height.
        if (code == "ch") return res.set_content(testsupport::Png(NationalAPI::kMaxSide + 1, 8, 200, 0, 0), "image/png");
        res.set_content(Flag(code), "image/png");
      });
    });
    GameSceneFixture::SetUp();
    engine::Engine::RegisterScene(kSceneName, [](engine::Scene&) { scenes::BuildSceneRoots(); });
    ASSERT_TRUE(eng().LoadSceneNow(kSceneName));
    NationalAPI::UseUrl(server->Url("/flags/{0}.png"));
    Downloader::CreateInstance();
    Frame();
  }
  void TearDown() override {
    // The game side goes down first, so the server is still there for a download under way at the
    // end of a test.
    GameSceneFixture::TearDown();
    server.reset();
  }
  // Each country's picture has its own width, so that a test can tell flags apart.
  static std::string Flag(const std::string& code) {
    // The first letter sets the width: "vn" gives 20 + 21 = 41 and "jp" gives 20 + 9 = 29.
    return testsupport::Png(20 + static_cast<int>(code[0] - 'a'), 12, 30, 90, 200, true);
  }
  int Requests(const std::string& code) {
    // Handlers may be writing the map meanwhile. A code nobody asked for reads as 0.
    std::lock_guard<std::mutex> lock(mutex);
    return requests[code];
  }
  // Frames with a little real time until `done`, for at most about five seconds.
  bool Settle(const std::function<bool()>& done) {
    for (int i = 0; i < 2500 && !done(); ++i) {
      Frame(0.001);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Asked once more, since the last frame of the loop may have finished the work.
    return done();
  }
  // The flag GetIcon answers, and whether it answered within the call.
  struct Answer {
    const engine::Sprite* sprite = nullptr;
    bool atOnce = false;
  };
  Answer Icon(CountryCode code) {
    // The callback shares ownership of this slot: if Settle gives up, a late answer still has
    // somewhere to write after Icon has returned.
    auto got = std::make_shared<const engine::Sprite*>(nullptr);
    NationalAPI::GetIcon(code, [got](const engine::Sprite* s) { *got = s; });
    Answer a;
    // Read before any frame runs, so true means that no download was waited for.
    a.atOnce = *got != nullptr;
    EXPECT_TRUE(Settle([&] { return *got != nullptr; })) << ToString(code) << " never answered";
    a.sprite = *got;
    return a;
  }
  static std::string CachePath(CountryCode code) { return std::string(NationalAPI::folderName) + "/" + ToString(code); }
  static std::optional<std::vector<std::uint8_t>> Cached(CountryCode code) {
    engine::DataFolderFiles files;
    // No file gives nullopt, which a test can tell apart from a kept file that is empty.
    if (!files.Exists(CachePath(code))) return std::nullopt;
    return files.ReadAllBytes(CachePath(code));
  }
  static void PutCache(CountryCode code, const std::string& bytes) {
    engine::DataFolderFiles files;
    files.CreateFolder(NationalAPI::folderName);
    ASSERT_TRUE(files.WriteAllBytes(CachePath(code), std::vector<std::uint8_t>(bytes.begin(), bytes.end())));
  }
  static std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

  std::unique_ptr<engine::testing::LoopbackHttpServer> server;
  std::mutex mutex;
  std::map<std::string, int> requests;
  int atOnce = 0;
  int mostAtOnce = 0;
};

TEST_F(NationalFlagTest, AFlagIsDownloadedOnceAndKeptUnderItsMemberName) {
  const Answer none = Icon(CountryCode::none);
  EXPECT_TRUE(none.atOnce);
  EXPECT_EQ(none.sprite, NationalAPI::GetIconDefault());
  EXPECT_FALSE(none.sprite->placeholder) << "the default flag is in the sprite library";
  EXPECT_FALSE(engine::DataFolderFiles().Exists(NationalAPI::folderName)) << "none asks for nothing and keeps nothing";

  EXPECT_EQ(NationalAPI::GetUrl(CountryCode::VN), server->Url("/flags/vn.png"));
  const Answer vn = Icon(CountryCode::VN);
  EXPECT_FALSE(vn.atOnce);
  ASSERT_NE(vn.sprite, NationalAPI::GetIconDefault());
  // 20 + 21 = 41, the width the server gives to "vn", which shows that the picture is the
  // downloaded one.
  EXPECT_EQ(vn.sprite->width, static_cast<int>(20 + 'v' - 'a'));
  EXPECT_EQ(vn.sprite->height, 12);
  EXPECT_EQ(Requests("vn"), 1);
  EXPECT_EQ(Cached(CountryCode::VN), Bytes(Flag("vn"))) << "the upper-case member name holds the bytes as they came";

  const Answer again = Icon(CountryCode::VN);
  EXPECT_TRUE(again.atOnce);
  EXPECT_EQ(again.sprite, vn.sprite);
  EXPECT_EQ(Requests("vn"), 1);

  // A flag another run kept is read from the data folder, with no request.
  PutCache(CountryCode::US, testsupport::Png(40, 26, 10, 10, 120));
  const Answer us = Icon(CountryCode::US);
  EXPECT_TRUE(us.atOnce);
  ASSERT_NE(us.sprite, NationalAPI::GetIconDefault());
  EXPECT_EQ(us.sprite->width, 40);
  EXPECT_EQ(Requests("us"), 0);
}

TEST_F(NationalFlagTest, RepliesThatAreNoFlagShowTheDefaultAndAreNeverKept) {
  const struct {
    CountryCode code;
    const char* what;
  } cases[] = {
      {CountryCode::FR, "a body that is no picture"},
      {CountryCode::GB, "an HTML page"},
      {CountryCode::DE, "an error status"},
      {CountryCode::CH, "a picture larger than a flag"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string code = ToString(c.code);
    // The server counts requests by the code in the address, which is lower case, while the cache
    // uses the upper-case name.
    std::string lower = {static_cast<char>(std::tolower(code[0])), static_cast<char>(std::tolower(code[1]))};
    EXPECT_EQ(Icon(c.code).sprite, NationalAPI::GetIconDefault());
    EXPECT_FALSE(Cached(c.code).has_value());
    // Nothing kept: the next flag of that country asks again.
    EXPECT_EQ(Icon(c.code).sprite, NationalAPI::GetIconDefault());
    // One request for each of the two calls: the default flag shown after a refusal is not
    // remembered as the country's flag.
    EXPECT_EQ(Requests(lower), 2);
  }
}

TEST_F(NationalFlagTest, AKeptFileThatIsNoPictureIsDeletedAndFetchedAgain) {
  PutCache(CountryCode::JP, "<html>a portal's page kept by an older version</html>");
  const Answer jp = Icon(CountryCode::JP);
  // The useless file must not answer within the call; the flag has to come from the server and
  // then take the file's place.
  EXPECT_FALSE(jp.atOnce);
  ASSERT_NE(jp.sprite, NationalAPI::GetIconDefault());
  EXPECT_EQ(jp.sprite->width, static_cast<int>(20 + 'j' - 'a'));
  EXPECT_EQ(Requests("jp"), 1);
  EXPECT_EQ(Cached(CountryCode::JP), Bytes(Flag("jp")));

  // A kept file that is no picture and a server that sends none: the file goes and nothing stays.
  PutCache(CountryCode::FR, "garbage");
  EXPECT_EQ(Icon(CountryCode::FR).sprite, NationalAPI::GetIconDefault());
  EXPECT_FALSE(Cached(CountryCode::FR).has_value());
}

TEST_F(NationalFlagTest, FlagsOfOneCountryShareOneDownload) {
  std::vector<const engine::Sprite*> got;
  // No frame runs between the three calls, so the second and third arrive while the first is still
  // waiting for its flag. Each caller must get its own answer from the single request.
  for (int i = 0; i < 3; ++i) NationalAPI::GetIcon(CountryCode::KR, [&](const engine::Sprite* s) { got.push_back(s); });
  ASSERT_TRUE(Settle([&] { return got.size() == 3; }));
  EXPECT_EQ(Requests("kr"), 1);
  EXPECT_NE(got[0], NationalAPI::GetIconDefault());
  EXPECT_EQ(got[1], got[0]);
  EXPECT_EQ(got[2], got[0]);
}

TEST_F(NationalFlagTest, ManyCountriesWaitTheirTurnForAFewDownloads) {
  // The country list asks for every flag within seconds; the flags come a few at a time.
  const CountryCode codes[] = {CountryCode::AF, CountryCode::AL, CountryCode::DZ, CountryCode::AS, CountryCode::AD,
                               CountryCode::AO, CountryCode::AI, CountryCode::AQ, CountryCode::AG, CountryCode::AR};
  std::map<CountryCode, const engine::Sprite*> got;
  // `code` is captured by value because the answers come after the loop variable is gone.
  for (CountryCode code : codes) NationalAPI::GetIcon(code, [&got, code](const engine::Sprite* s) { got[code] = s; });
  ASSERT_TRUE(Settle([&] { return got.size() == std::size(codes); }));
  for (CountryCode code : codes) {
    EXPECT_NE(got[code], NationalAPI::GetIconDefault()) << ToString(code);
    EXPECT_TRUE(Cached(code).has_value()) << ToString(code);
  }
  std::lock_guard<std::mutex> lock(mutex);
  EXPECT_LE(mostAtOnce, NationalAPI::kMaxDownloads);
  // Without a lower bound, downloads made strictly one by one would pass the limit check as well.
  // The pause in the handler gives them time to overlap.
  EXPECT_GE(mostAtOnce, 2) << "the downloads overlap";
}

TEST_F(NationalFlagTest, TheWidgetShowsTheLatestCountryItWasSetUpWith) {
  auto* root = engine::GameObject::Create("Flag");
  NationalFlag* flag = templates::BuildNationalFlag(*root, {72, 48});
  flag->Setup(CountryCode::KE);
  // Until the download is done the widget shows the default flag together with its loading object.
  EXPECT_TRUE(flag->loadingObj->activeSelf());
  EXPECT_EQ(flag->icon->sprite(), NationalAPI::GetIconDefault());
  // Set up again (a pooled row now showing a player with no country) before Kenya's flag came.
  flag->Setup(CountryCode::none);
  EXPECT_FALSE(flag->loadingObj->activeSelf());
  // The second Setup does not call off the first download, so the test waits for the server to see
  // it; otherwise the check below could pass before there was a late flag at all.
  ASSERT_TRUE(Settle([&] { return Requests("ke") == 1; }));
  // 100 passes of at least 2 ms give the reply some 200 ms to arrive, against the 10 ms the
  // handler pauses.
  for (int i = 0; i < 100; ++i) {
    Frame(0.001);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_EQ(flag->icon->sprite(), NationalAPI::GetIconDefault()) << "the earlier country's flag does not come in late";
  // No frame runs before the checks, so the flag that came in for the earlier Setup must have been
  // kept, although the widget did not show it then.
  flag->Setup(CountryCode::KE);
  EXPECT_FALSE(flag->loadingObj->activeSelf()) << "Kenya's flag is in memory now";
  EXPECT_NE(flag->icon->sprite(), NationalAPI::GetIconDefault());
  EXPECT_EQ(flag->national(), CountryCode::KE);
}

}  // namespace
