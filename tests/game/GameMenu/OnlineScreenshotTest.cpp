// The menu's online boards as drawn: the profile board with the backup panel
// after a backup, the gift-code board, and the carousel fed by a loopback server.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <engine/ui/Selectable.h>

#include "KordaneMoreGame/BannerItem.h"
#include "KordaneMoreGame/Downloader.h"
#include "KordaneMoreGame/KordaneMoreGame.h"
#include "Scripts/BoardUIs/Board_UIs.h"
#include "Scripts/BoardUIs/Boards/PopupConfirm.h"
#include "Scripts/BoardUIs/Popup_UIs.h"
#include "Scripts/Others/Backup/BackupTable.h"
#include "engine/services/LoopbackHttpServer.h"
#include "game/SceneScreenshotFixture.h"
#include "support/TestPictures.h"

namespace {

// Drives the menu by object path and checks it by its state and its pictures. Clicks call the
// button's event directly, so they need no pointer position and are not stopped by something drawn
// on top.
class OnlineScreenshotTest : public gametest::SceneScreenshotFixture {
 public:
  // Tries the path below each root of the active scene, so it leaves out the root's own name, as
  // in "TopBar/PlayerExperience". The first match wins; null when there is none.
  engine::GameObject* Find(const std::string& path) {
    for (engine::Transform* root : eng().ActiveScene()->RootTransforms())
      if (engine::Transform* t = root->Find(path)) return t->gameObject();
    return nullptr;
  }
  void Click(const std::string& path) {
    engine::GameObject* o = Find(path);
    ASSERT_NE(o, nullptr) << path;
    o->GetComponent<engine::ui::Button>()->onClick.Invoke();
  }
};

}  // namespace

TEST_F(OnlineScreenshotTest, TheProfileBoardBacksUpAndTheGiftCodeBoardOpensFromIt) {
  ASSERT_TRUE(eng().LoadSceneNow("GameMenu"));
  Frames(30);
  std::vector<std::uint32_t> menu, profile;
  int w = 0, h = 0;
  // The plain menu is captured first, as the picture that the profile board is compared with
  // later.
  ASSERT_TRUE(render->Capture(menu, w, h));
  Click("TopBar/PlayerExperience");
  Frames(30);
  ASSERT_TRUE(Board_UIs::Instance()->IsBoardOpening("BoardProfile"));
  auto* table = eng().FindObjectOfType<BackupTable>();
  ASSERT_NE(table, nullptr);
  table->Backup();
  auto* confirm = Popup_UIs::Instance()->Find("ConfirmPopup")->GetComponent<PopupConfirm>();
  // Backup asks for confirmation first; this call is the player's yes, without which the date
  // below would not be reached.
  confirm->OnOk();
  Frames(60);
  // The notice may or may not be there. It is switched off so that it does not lie over the board
  // in the picture.
  if (auto* notice = Popup_UIs::Instance()->Find("NoticePopup")) notice->SetActive(false);
  Frames(10);
  EXPECT_NE(table->dateText->text().find("2024-05-01 13:45"), std::string::npos) << table->dateText->text();
  ASSERT_TRUE(render->Capture(profile, w, h));
  Save("menu-profile.png");
  // At least a quarter of the picture must have changed, which a board that opened without being
  // drawn would not manage. In a 1280 x 720 picture that is more than 230400 pixels.
  EXPECT_GT(Changed(menu, profile), w * h / 4);
  Board_UIs::Instance()->GetBoard("BoardProfile")->transform().Find("Panel/Body/Side/ButtonGiftCode")->gameObject()
      ->GetComponent<engine::ui::Button>()->onClick.Invoke();
  Frames(30);
  ASSERT_TRUE(Board_UIs::Instance()->IsBoardOpening("BoardGiftCode"));
  Save("menu-giftcode.png");
}

TEST_F(OnlineScreenshotTest, TheCarouselShowsPagesFromALocalServer) {
  engine::testing::LoopbackHttpServer server([](httplib::Server& s, const auto&) {
    s.Get("/moregame.txt", [](const httplib::Request& req, httplib::Response& res) {
      // The picture addresses are built from the host the client asked for, so the handler need
      // not know which port the server was given.
      const std::string base = "http://" + req.get_header_value("Host");
      nlohmann::json list = nlohmann::json::array();
      for (int i = 0; i < 3; ++i)
        list.push_back({{"title", "Tiny Racer " + std::to_string(i + 1)},
                        {"imageUrl", base + "/banner" + std::to_string(i) + ".png"},
                        {"storeLink", "https://store.example/racer" + std::to_string(i)}});
      res.set_content(list.dump(), "text/plain");
    });
    // `i` is captured by value because the handlers run after this loop has ended. Each picture
    // gets its own colour, with red at 60, 140 and 220, so swapped banners can be told apart.
    for (int i = 0; i < 3; ++i)
      s.Get("/banner" + std::to_string(i) + ".png", [i](const httplib::Request&, httplib::Response& res) {
        res.set_content(testsupport::Png(560, 220, static_cast<Uint8>(60 + 80 * i), 90, static_cast<Uint8>(200 - 60 * i), true),
                        "image/png");
      });
  });
  ASSERT_TRUE(eng().LoadSceneNow("GameMenu"));
  moreGame::Downloader::CreateInstance();
  Frames(10);
  // The panel is still hidden, so inactive objects have to be included in the search.
  auto* panel = eng().FindObjectOfType<moreGame::KordaneMoreGame>(true);
  ASSERT_NE(panel, nullptr);
  // Set before the click, because opening the panel is what starts the loading of the list.
  panel->listUrl = server.Url("/moregame.txt");
  Click("Pages/TabHome/Links/ButtonMoreGame");  // the home page's "Our games"
  // The server answers in real time on its own thread, while frames alone would rush past it. The
  // sleeps give the downloads at least 0.8 seconds, and the frames let the game pick up the
  // results.
  for (int i = 0; i < 400; ++i) {
    Frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_TRUE(panel->gameObject()->activeSelf());
  int shown = 0;
  // Counts a banner when it exists, is active and has its loading sign off. An empty slot is
  // skipped before anything is read from it.
  for (auto& banner : panel->bannerItemObjs)
    shown += banner && banner->activeSelf() && !banner->GetComponent<moreGame::BannerItem>()->loading->activeSelf();
  EXPECT_EQ(shown, 3) << "three banners with their pictures";
  Save("menu-moregame.png");
}
