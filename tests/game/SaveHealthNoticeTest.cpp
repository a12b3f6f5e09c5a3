// The start screen tells the player once a run that part of the save was lost
// when the store opened, or that nothing can be saved at all.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include <engine/services/SqlitePrefStore.h>

#include "GameSceneFixture.h"
#include "GameStart/Manager/SaveHealthNotice.h"
#include "Scripts/BoardUIs/Popup_UIs.h"
#include "Scenes/GameScenes.h"
#include "Scripts/BoardUIs/Boards/PopupNotice.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/SavePrefs/SavePrefs.h"

namespace {

class SaveHealthNoticeTest : public gametest::GameSceneFixture {
 public:
  // The notice popup's text once the start screen has started; empty when none shows.
  std::string NoticeOnStart() {
    EXPECT_TRUE(eng().LoadSceneNow(scenes::kGameStart));
    Frames(10);
    if (!Popup_UIs::IsPopupOpening("NoticePopup")) return {};
    auto* notice = Popup_UIs::OpenPopup<PopupNotice>("NoticePopup");
    return notice && notice->describeText ? notice->describeText->text() : std::string();
  }
};

TEST_F(SaveHealthNoticeTest, EachStateOfTheStoreGetsItsNoticeOnceARun) {
  const std::string damagedPath = dataDir_ + "/damaged.sqlite";
  {
    engine::SqlitePrefStore store(damagedPath);
    for (int i = 0; i < 100; ++i) store.SetString("k" + std::to_string(i), std::string(100, 'v'));
  }
  std::ifstream in(damagedPath, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  std::ofstream(damagedPath, std::ios::binary | std::ios::trunc) << bytes.substr(0, bytes.size() - 48);

  const struct {
    const char* name;
    std::function<std::shared_ptr<engine::SqlitePrefStore>()> open;
    const char* textKey;  // nullptr: no notice
  } cases[] = {
      {"sound", [&] { return std::make_shared<engine::SqlitePrefStore>(dataDir_ + "/sound.sqlite"); }, nullptr},
      {"damaged", [&] { return std::make_shared<engine::SqlitePrefStore>(damagedPath); }, "notice_saveDamaged"},
      {"unopenable", [&] { return std::make_shared<engine::SqlitePrefStore>(dataDir_ + "/sound.sqlite/no/store"); },
       "notice_saveUnavailable"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SaveHealthNotice::Reset();
    SavePrefs::UseStore(c.open());
    GameDatas::isPrivacyPolicy(true);  // the privacy board would cover it
    const std::string expected = c.textKey ? language::LanguageManager::GetText(c.textKey) : std::string();
    if (c.textKey) {
      EXPECT_EQ(expected.find("Have no key"), std::string::npos) << "a text in the sheets";
    }
    EXPECT_EQ(NoticeOnStart(), expected);
    if (auto* notice = Popup_UIs::OpenPopup<PopupNotice>("NoticePopup")) notice->Close();
    Frames(5);
    EXPECT_EQ(NoticeOnStart(), "") << "once a run";
  }
}

}  // namespace
