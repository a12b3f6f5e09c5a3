// The menu's profile board (the player's own profile from the save, the name
// field, the country list) and the other player's popup, drawn at a landscape
// and a tall window; the pictures land in build/profile-shots for people to see.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <engine/render/RenderSystem.h>
#include <engine/ui/Selectable.h>
#include <engine/ui/UiSystem.h>

#include "GameMenu/Boards/BoardProfile/BoardProfile.h"
#include "GameMenu/Boards/BoardProfile/CharacterProfileItem.h"
#include "GameMenu/Boards/BoardProfile/PopupProfilePlayer.h"
#include "Scripts/BoardUIs/Board_UIs.h"
#include "Scripts/BoardUIs/Boards/PopupNotice.h"
#include "Scripts/BoardUIs/Popup_UIs.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/National/NationalAPI.h"
#include "Scripts/National/NationalItem.h"
#include "Scripts/National/NationalPopup.h"
#include "Scripts/SavePrefs/SavePrefs.h"
#include "game/GameSceneFixture.h"

namespace {

// A clipboard that takes or refuses what it is given.
class Clipboard : public engine::DesktopDevice {
 public:
  // Decides the answer. A refused text leaves `held` as it was, so a test can tell a refusal from
  // a copy.
  bool takes = true;
  std::string held;
  bool SetClipboardText(const std::string& text) override {
    if (takes) held = text;
    return takes;
  }
};

// One window to run the tests in. The name ends up in the picture files and in the test's own
// name, so it has to stay plain letters or digits.
struct Shape {
  const char* name;
  int width, height;
};

// Every test below runs once per Shape, with the whole menu in a headless window of that size, so
// both layouts are checked against the same expectations.
class ProfileBoardTest : public gametest::GameSceneFixture, public testing::WithParamInterface<Shape> {
 public:
  // The base comes first because it provides the engine and its UI system. The renderer is added
  // next, at the size of the shape, and the UI is then attached to it.
  void SetUp() override {
    GameSceneFixture::SetUp();
    engine::RenderOptions r;
    r.headless = true;
    r.window.logicalWidth = GetParam().width;
    r.window.logicalHeight = GetParam().height;
    render = &eng().AddSystem<engine::RenderSystem>(r);
    eng().GetSystem<engine::ui::UiSystem>()->AttachTo(*render);
    // The picture address points at this machine, so no outside server is needed and the test does
    // not depend on one.
    NationalAPI::UseUrl("http://127.0.0.1:1/{0}.png");
    out = std::filesystem::path(ENGINE_SOURCE_DIR) / "build" / "profile-shots";
    std::filesystem::create_directories(out);
  }
  // A few frames pass first so that the latest changes are laid out and drawn. The shape goes in
  // front of the name, as in "tall-board.png", so the two runs do not overwrite each other.
  void Shot(const std::string& name) {
    Frames(3);
    render->Screenshot((out / (std::string(GetParam().name) + "-" + name + ".png")).string());
  }
  // The text of the notice on screen, with its markup removed. A missing or closed popup gives an
  // empty string, so a comparison fails cleanly without touching a null pointer.
  std::string Notice() {
    auto* popup = Popup_UIs::Instance()->Find("NoticePopup");
    auto* notice = popup && popup->activeSelf() ? popup->GetComponent<PopupNotice>() : nullptr;
    return notice && notice->describeText ? notice->describeText->parsed().text : std::string();
  }
  // Steps up to 400 frames and stops as soon as `done` holds; with a condition already true, no
  // frame runs. `done` is asked once more for the result, so it must not change anything.
  bool Until(const std::function<bool()>& done) {
    for (int i = 0; i < 400 && !done(); ++i) Frame();
    return done();
  }
  engine::RenderSystem* render = nullptr;
  std::filesystem::path out;
};

TEST_P(ProfileBoardTest, TheBoardShowsTheSaveSavesTheNameAndPicksTheCountry) {
  GameDatas::playerName("Ann");
  GameDatas::playerLevel(3);
  GameDatas::playerExp(200);
  GameDatas::Gold(1234);
  GameDatas::national(CountryCode::FR);
  const auto& heroes = ResourcesData::GetHeroDatabases();
  GameDatas::UnlockHero(heroes.front()->heroID);
  // The first hero in the database is also expected in the first row of the board's list, where
  // the level and the missing lock are checked.
  GameDatas::SetLevelHero(heroes.front()->heroID, 7);
  ASSERT_TRUE(eng().LoadSceneNow("GameMenu"));
  Frames(90);
  Board_UIs::Instance()->OpenBoard("BoardProfile");
  Frames(3);
  auto* board = Board_UIs::Instance()->GetBoard("BoardProfile")->GetComponent<BoardProfile>();
  ProfileTable* table = board->profileTable;
  // Nobody was signed in: the board signs in and shows the id then.
  ASSERT_TRUE(Until([&] { return !table->id.empty(); }));
  EXPECT_EQ(table->id, ServiceManager::GetUser().id);
  EXPECT_EQ(table->idText->parsed().text, "ID: " + table->id);
  EXPECT_EQ(table->playerNameText->text(), "Ann");
  EXPECT_EQ(table->levelText->text(), "Level 3");
  // 200 of the 800 that level 4 needs.
  EXPECT_FLOAT_EQ(table->expBar->fillAmount(), 0.25f);
  EXPECT_EQ(table->flag->national(), CountryCode::FR);
  EXPECT_NE(table->goldText->text().find("1234"), std::string::npos) << table->goldText->text();
  auto* owned = table->heroStruct.objs.front()->GetComponent<CharacterProfileItem>();
  EXPECT_EQ(owned->levelText->text(), "Lvl.7");
  EXPECT_FALSE(owned->lockedObj->activeSelf());
  Shot("board");

  // Each change with a text is saved at once; deleting down to nothing keeps the last letter.
  engine::ui::InputField* field = board->playerNameInputField;
  field->text("");
  // The field and the save part ways here: the field is empty while the save keeps "Ann". Typing
  // then saves "Q" and "Qi"; the first Backspace saves "Q", and the second empties the field but
  // leaves "Q" saved.
  EXPECT_EQ(GameDatas::playerName(), "Ann") << "an empty name is not saved";
  field->Insert("Q");
  field->Insert("i");
  EXPECT_EQ(GameDatas::playerName(), "Qi");
  field->Backspace();
  field->Backspace();
  EXPECT_EQ(field->text(), "");
  EXPECT_EQ(GameDatas::playerName(), "Q");

  // The flag opens the country list, which makes one row per frame: none, then the 249 countries.
  table->flag->GetComponent<engine::ui::Button>()->onClick.Invoke();
  auto* list = eng().FindObjectOfType<NationalPopup>();
  ASSERT_NE(list, nullptr);
  // Two frames make only a couple of rows, well under 10. The longer wait below gives one frame
  // for each row and a little to spare: 250 rows, 251 frames.
  Frames(2);
  EXPECT_LT(list->itemStruct.objs.size(), 10u) << "not all rows in one frame";
  Frames(country_code::kCount + 2);
  ASSERT_EQ(list->itemStruct.objs.size(), static_cast<std::size_t>(country_code::kCount + 1));
  // A row's index is also its country's number, 0 for none and 241 for VN, and the same number is
  // what Select writes to the save.
  auto row = [&](int number) { return list->itemStruct.objs[static_cast<std::size_t>(number)]->GetComponent<NationalItem>(); };
  EXPECT_EQ(row(0)->countryCode, CountryCode::none);
  EXPECT_EQ(row(0)->codeText->text(), "");
  EXPECT_EQ(row(241)->countryCode, CountryCode::VN);
  EXPECT_EQ(row(241)->codeText->text(), "VN");
  EXPECT_EQ(row(241)->flag->national(), CountryCode::VN);
  Shot("countries");
  // Both the save and the board's flag are checked with no frame in between, so the choice must
  // reach them during this call.
  row(241)->Select();
  EXPECT_EQ(SavePrefs::GetInt("CountryCode", -1), 241);
  EXPECT_EQ(board->flag->national(), CountryCode::VN) << "the board's flag follows the choice";
  row(0)->Select();
  EXPECT_EQ(SavePrefs::GetInt("CountryCode", -1), 0) << "picking none saves 0";
  EXPECT_EQ(board->flag->national(), CountryCode::none);

  // Copying the id says whether the clipboard took it.
  for (const bool takes : {true, false}) {
    SCOPED_TRACE(takes ? "a clipboard that takes the id" : "a clipboard that refuses it");
    // A new clipboard for each pass, so `held` starts empty and the refused pass cannot find the
    // id left over from the first one. It is shared because the test still reads it after handing
    // it over.
    auto clipboard = std::make_shared<Clipboard>();
    clipboard->takes = takes;
    ServiceManager::UseDevice(clipboard);
    // Replaces the id from the sign-in with a fixed one, so the copied text is known in advance.
    table->id = "me-7";
    table->CopyID();
    EXPECT_EQ(clipboard->held, takes ? "me-7" : "");
    EXPECT_EQ(Notice(), takes ? std::string("Id has been copied to clip board.")
                              : language::LanguageManager::GetText("notice_cannotCopyId"));
  }
}

TEST_P(ProfileBoardTest, ThePopupShowsAnotherPlayersProfile) {
  Profile bo;
  bo.id = "bo-42";
  // The name carries rich-text tags on purpose. The check on the parsed text below expects them
  // back letter for letter, so a player's name must be shown as typed and not be read as markup.
  bo.playerName = "Bo <color=red>the Bold</color>";
  bo.level = 12;
  bo.expRatio = 0.7f;
  bo.stageUnlocked = 9;
  bo.starCollected = 21;
  bo.goldCollected = 5600;
  bo.gemCollected = 80;
  const auto& heroes = ResourcesData::GetHeroDatabases();
  const auto& drones = ResourcesData::GetDroneDatabases();
  // Heroes 0 and 2 are owned and 1 is left out, so the profile's list does not simply match the
  // start of the database.
  bo.heroes = {{heroes[0]->heroID, 9}, {heroes[2]->heroID, 4}};
  bo.drone = {{drones[1]->droneID, 3}};
  // The profile is placed in the test's data tree before the popup asks for it. It goes through
  // JSON text because the game's JSON type and the tree's are different ones.
  ASSERT_TRUE(tree->Data().Set(engine::CloudPath::Parse("Profile/bo-42").value(),
                               nlohmann::json::parse(JsonParse::ToJson(bo.ToJson()))));
  ASSERT_TRUE(eng().LoadSceneNow("GameMenu"));
  Frames(90);
  PopupProfilePlayer* popup = PopupProfilePlayer::Show("bo-42");
  ASSERT_NE(popup, nullptr);
  // Show returns the popup before the profile has arrived, so the fields are read only once the id
  // is there.
  ASSERT_TRUE(Until([&] { return popup->table->id == "bo-42"; }));
  EXPECT_EQ(popup->table->playerNameText->textComponent->parsed().text, bo.playerName);
  EXPECT_EQ(popup->table->levelText->text(), "Level 12");
  Shot("popup");
}

// The last argument names the runs after their shapes, so a failure is reported for "landscape" or
// "tall" and not for 0 or 1.
INSTANTIATE_TEST_SUITE_P(Shapes, ProfileBoardTest,
                         testing::Values(Shape{"landscape", 1280, 720}, Shape{"tall", 720, 1280}),
                         [](const testing::TestParamInfo<Shape>& p) { return std::string(p.param.name); });

}  // namespace
