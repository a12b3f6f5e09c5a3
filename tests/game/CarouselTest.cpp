// The cross-promotion carousel in the menu, fed by a loopback server: the
// list and its banners, their pictures, the replies that hide the panel or
// leave a banner's mark, the reuse of banners and the automatic paging.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>

#include <engine/core/Random.h>

#include "GameSceneFixture.h"
#include "KordaneMoreGame/BannerItem.h"
#include "KordaneMoreGame/Downloader.h"
#include "KordaneMoreGame/KordaneMoreGame.h"
#include "engine/services/LoopbackHttpServer.h"
#include "support/TestPictures.h"

namespace {

using moreGame::BannerItem;
using moreGame::KordaneMoreGame;

// Opens the promotion panel of the real menu scene against a local HTTP server and checks what
// each kind of reply leaves on screen. Activating the panel requests the list; a good list fills
// banners, and each banner then loads its own picture. The routes read the member that holds the
// number of games at request time, so a test changes the next list just by setting it. Show and
// Settle run frames until the downloads are over, and the helpers count only the banners and dots
// that are active. The paging tests listen to the page event while they advance time by hand.
class CarouselTest : public gametest::GameSceneFixture {
 public:
  void SetUp() override {
    // Started before the scene, so that its addresses exist by the time a test hands one to the
    // panel.
    server = std::make_unique<engine::testing::LoopbackHttpServer>([this](httplib::Server& s, const auto&) { Routes(s); });
    GameSceneFixture::SetUp();
    // Fixes the random waits and directions of the automatic paging.
    engine::Random::InitState(11);
    ASSERT_TRUE(eng().LoadSceneNow("GameMenu"));
    moreGame::Downloader::CreateInstance();
    Frame();
    // The argument includes inactive objects. The panel starts closed and would not be found
    // without it.
    panel = eng().FindObjectOfType<KordaneMoreGame>(true);
    ASSERT_NE(panel, nullptr);
    ASSERT_FALSE(panel->gameObject()->activeSelf()) << "closed until the player opens it";
  }
  void TearDown() override {
    // The scene goes first, so its downloads do not outlive the server they talk to.
    GameSceneFixture::TearDown();
    server.reset();
  }
  void Routes(httplib::Server& s) {
    s.Get("/list", [this](const httplib::Request&, httplib::Response& res) {
      nlohmann::json list = nlohmann::json::array();
      for (int i = 0; i < games; ++i)
        list.push_back({{"title", "Game <b>" + std::to_string(i) + "</b>"},
                        {"imageUrl", server->Url("/image/" + std::to_string(i))},
                        {"storeLink", "https://store.example/" + std::to_string(i)},
                        {"rating", 5}});
      res.set_content(list.dump(), "text/plain");
    });
    s.Get(R"(/image/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
      const int i = std::stoi(req.matches[1]);
      if (i == 1) {
        res.set_content("this is no picture", "text/plain");  // a reply that is not an image
        return;
      }
      // Each picture has its own width, 40 for the first and 42 for the third, so a banner that
      // shows another one's picture is noticed.
      res.set_content(testsupport::Png(40 + i, 20, 200, 60, 30), "image/png");
    });
    // A successful reply that carries a web page, as a network's sign-in page would give in place
    // of the list.
    s.Get("/portal", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("<!DOCTYPE html><html>sign in to the network</html>", "text/html");
    });
    s.Get("/empty", [](const httplib::Request&, httplib::Response& res) { res.set_content("", "text/plain"); });
    s.Get("/emptylist", [](const httplib::Request&, httplib::Response& res) { res.set_content("[]", "text/plain"); });
    s.Get("/notalist", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(R"({"title": "one"})", "text/plain");
    });
    s.Get("/badentry", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(R"([{"title": 3}])", "text/plain");
    });
    // The body is the same valid empty list that keeps the panel open elsewhere, so only the
    // status can be the reason for hiding it here.
    s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("[]", "text/plain");
    });
  }
  // Opens the panel on the list at `path` and lets the downloads answer.
  void Show(const std::string& path) {
    panel->listUrl = server->Url(path);
    // Loading begins when the panel becomes active. An already open panel has to be switched off
    // first, or activating it would change nothing.
    panel->gameObject()->SetActive(false);
    panel->gameObject()->SetActive(true);
    Settle();
  }
  // Frames with a little real time, until the downloads have answered.
  void Settle() {
    // The sleep gives the server real time to answer while game time hardly advances. After 2000
    // rounds the loop gives up silently, and the caller's checks have to notice the unfinished
    // state.
    for (int i = 0; i < 2000; ++i) {
      Frame(0.001);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      // Looked at after the frame, so that banner downloads started by a list that arrived in this
      // frame are waited for too.
      bool running = panel->loadSettings.IsRunning();
      for (BannerItem* b : Banners()) running = running || b->download.IsRunning();
      if (!running) break;
    }
  }
  std::vector<BannerItem*> Banners() {
    std::vector<BannerItem*> shown;
    // Banners left over from a longer list stay in the panel's list but inactive, so they are
    // skipped.
    for (auto& ref : panel->bannerItemObjs)
      if (ref && ref->activeSelf()) shown.push_back(ref->GetComponent<BannerItem>());
    return shown;
  }
  int Dots() {
    int n = 0;
    for (auto& dot : panel->snap->pageNode->nodeObjs) n += dot->activeSelf();
    return n;
  }
  int games = 3;
  KordaneMoreGame* panel = nullptr;
  std::unique_ptr<engine::testing::LoopbackHttpServer> server;
};

TEST_F(CarouselTest, TheListMakesOneBannerPerGameWithItsPicture) {
  Show("/list");
  ASSERT_TRUE(panel->gameObject()->activeSelf());
  EXPECT_FALSE(panel->loadingObj->activeSelf());
  const auto banners = Banners();
  ASSERT_EQ(banners.size(), 3u);
  EXPECT_EQ(panel->snap->pageCount(), 3);
  EXPECT_EQ(Dots(), 3);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    BannerItem* b = banners[static_cast<std::size_t>(i)];
    EXPECT_EQ(b->titleText->text(), "Game <b>" + std::to_string(i) + "</b>");
    EXPECT_FALSE(b->titleText->richText()) << "another maker's title is no markup";
    EXPECT_EQ(b->storeLink, "https://store.example/" + std::to_string(i));
    if (i == 1) {
      EXPECT_TRUE(b->loading->activeSelf()) << "a reply that is no picture leaves the mark";
      // The failed banner must not show its own empty picture either.
      EXPECT_NE(b->image->sprite(), &b->picture());
    } else {
      EXPECT_FALSE(b->loading->activeSelf());
      EXPECT_EQ(b->image->sprite(), &b->picture());
      EXPECT_EQ(b->picture().width, 40 + i);
      EXPECT_EQ(b->picture().height, 20);
      const engine::TextureData* texture = engine::Textures::Get(b->picture().texture);
      ASSERT_NE(texture, nullptr);
      // The colour given to the picture route comes back with full opacity, so the bytes went
      // through download, decoding and upload unchanged.
      EXPECT_EQ(texture->pixels[0], engine::Textures::Pack(200, 60, 30, 255)) << "the decoded pixels";
    }
  }
  // A tap opens the store page; the close button hides the panel.
  banners[1]->Select();
  ASSERT_FALSE(opened.empty());
  EXPECT_EQ(opened.back(), "https://store.example/1");
  banners[0]->Exit();
  // Closing from one banner hides the whole panel, not just that banner.
  EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST_F(CarouselTest, AListThatCannotBeHadHidesThePanel) {
  // The last path has no route, so the server answers it with its own not-found reply.
  for (const char* path : {"/portal", "/empty", "/missing", "/notalist", "/badentry", "/nothing-here"}) {
    SCOPED_TRACE(path);
    Show(path);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_FALSE(panel->loadingObj->activeSelf());
  }
  // Nobody listening at all.
  panel->listUrl = "http://127.0.0.1:1/moregame.txt";
  // The panel is still hidden from the last row, so activating it is enough to start a new load.
  panel->gameObject()->SetActive(true);
  for (int i = 0; i < 2000 && panel->gameObject()->activeSelf(); ++i) {
    Frame(0.001);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST_F(CarouselTest, ShowingAgainReusesTheBannersAndAnEmptyListKeepsThePanel) {
  Show("/list");
  ASSERT_EQ(Banners().size(), 3u);
  games = 2;
  // The steps of Show are written out here because it would wait for the downloads, and the state
  // right after opening is what the next checks need.
  panel->listUrl = server->Url("/list");
  panel->gameObject()->SetActive(false);
  panel->gameObject()->SetActive(true);
  EXPECT_TRUE(Banners().empty()) << "the old banners go at once";
  EXPECT_TRUE(panel->loadingObj->activeSelf());
  Settle();
  EXPECT_EQ(Banners().size(), 2u);
  // The third banner is kept, hidden, for a longer list. The list of four below therefore needs to
  // make only one more.
  EXPECT_EQ(panel->bannerItemObjs.size(), 3u) << "banners are reused";
  EXPECT_EQ(Dots(), 2);
  games = 4;
  Show("/list");
  EXPECT_EQ(Banners().size(), 4u);
  EXPECT_EQ(panel->bannerItemObjs.size(), 4u) << "never more than the longest list";

  Show("/emptylist");
  EXPECT_TRUE(panel->gameObject()->activeSelf()) << "an empty list keeps the panel";
  EXPECT_TRUE(Banners().empty());
  // An empty list does not reach the page dots, so they still show the four of the list before it.
  EXPECT_EQ(Dots(), 4) << "the dots keep their earlier count";
}

TEST_F(CarouselTest, TheAutoSlideMovesOnePageEveryFourOrFiveSecondsAndTurnsAtTheEnds) {
  Show("/list");
  moreGame::ScrollRectSnap* snap = panel->snap;
  ASSERT_EQ(snap->pageCount(), 3);
  std::vector<int> pages;
  snap->onPageSelected.Add([&](int index) { pages.push_back(index); });
  // From the first page the only way is on; from the last, back.
  struct Case {
    int from;
    int to;
  };
  for (const Case c : {Case{0, 1}, Case{2, 1}}) {
    SCOPED_TRACE(c.from);
    snap->SetPage(c.from);  // a page change starts the wait anew
    // SetPage raises the page event itself, so its entry is dropped to leave only automatic moves.
    pages.clear();
    Frames(39, 0.1);  // 3.9 s
    EXPECT_TRUE(pages.empty()) << "not before four seconds";
    // 39 and 12 frames of 0.1 s make 5.1 s. A wait is four to five seconds, so one move must have
    // come and a second would need at least eight.
    Frames(12, 0.1);  // 5.1 s
    ASSERT_EQ(pages.size(), 1u) << "one move within five seconds";
    EXPECT_EQ(pages[0], c.to);
  }
  // Moves in the middle go either way; every one is a single page.
  snap->SetPage(1);
  // Begins the record with the current page, so the first automatic move is compared with it too.
  pages = {1};
  Frames(600, 0.1);
  // 60 s with waits of at most 5 s give about 12 moves. Together with the starting entry that
  // makes 13, so asking for 12 leaves one to spare.
  ASSERT_GE(pages.size(), 12u);
  for (std::size_t i = 1; i < pages.size(); ++i) EXPECT_EQ(std::abs(pages[i] - pages[i - 1]), 1) << i;

  // A drag's page change postpones the next move.
  snap->SetPage(0);
  Frames(35, 0.1);
  pages.clear();
  snap->SetPage(1);  // what a drag ends with
  // Seven seconds have passed since page 0 was set, more than the longest wait. A move would have
  // shown by now if the second page change had not restarted the wait.
  Frames(35, 0.1);
  // The single entry comes from SetPage itself.
  EXPECT_EQ(pages, std::vector<int>{1}) << "no move within 3.5 s of the drag";
}

TEST_F(CarouselTest, WithOneBannerTheSlideStaysOnIt) {
  // Set before the panel is opened, since the list is built when the request arrives.
  games = 1;
  Show("/list");
  moreGame::ScrollRectSnap* snap = panel->snap;
  ASSERT_EQ(snap->pageCount(), 1);
  std::vector<int> pages;
  snap->onPageSelected.Add([&](int index) { pages.push_back(index); });
  Frames(120, 0.1);
  // In 12 s the wait runs out at least twice. The page event is still raised then, but it names
  // page 0 each time because there is no neighbour to move to.
  ASSERT_FALSE(pages.empty());
  for (int p : pages) EXPECT_EQ(p, 0);
}

}  // namespace
