// Usage events in the analytics log, the button click logger and the spending door.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <engine/core/Paths.h>
#include <engine/services/JsonLinesAnalytics.h>
#include <engine/services/StorePurchaseStandIn.h>
#include <engine/ui/Label.h>
#include <engine/ui/Selectable.h>
#include <nlohmann/json.hpp>

#include "GameFixture.h"
#include "Scripts/BoardUIs/Board_UIs.h"
#include "Scripts/BoardUIs/IBoard.h"
#include "Scripts/BoardUIs/Popup_UIs.h"
#include "Scripts/BoardUIs/Boards/PopupConfirm.h"
#include "Scripts/BoardUIs/Boards/PopupNotice.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/QuestValue.h"
#include "Scripts/Others/ButtonAnalytic.h"
#include "Scripts/Others/GameAnalytics.h"
#include "Scripts/Purchaser/GamePurchaser.h"

using engine::GameObject;
using nlohmann::json;

namespace {
// Parsing runs with exceptions off, so a malformed line becomes a discarded json value that still
// takes its place in the result. A file that cannot be opened gives an empty vector, so callers
// check the size before they index.
std::vector<json> ReadLines(const std::string& path) {
  std::vector<json> out;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) out.push_back(json::parse(line, nullptr, false));
  return out;
}

// The scene holds a shop board and two popups so that a refused spend has something to open.
// GameAnalytics and GamePurchaser keep static state, which is why SetUp and TearDown both replace
// it.
class AnalyticsPurchaserTest : public gametest::GameFixture {
 public:
  void SetUp() override {
    GameFixture::SetUp();
    GameAnalytics::Use(nullptr);  // the default log in this test's data folder
    // The fixture keeps its own shared pointer, so a test can script the store's next answer and
    // read its purchases after GamePurchaser has been given it.
    GamePurchaser::UseStore(store_ = std::make_shared<engine::StorePurchaseStandIn>());
    engine::Engine::RegisterScene("SpendScene", [](engine::Scene&) {
      auto* boards = GameObject::Create("Board_UIs");
      // A shop board the confirm can lead to.
      struct ShopBoard : engine::Component, IBoard {
        void OnBegin() override {}
        void OnClose() override {}
      };
      auto* shop = GameObject::Create("BoardShop", &boards->transform());
      shop->AddComponent<ShopBoard>();
      shop->SetActive(false);
      // Added after its children exist, as Popup_UIs is below, so anything it looks up when
      // created is already in place.
      boards->AddComponent<Board_UIs>();
      auto* popups = GameObject::Create("Popup_UIs");
      auto* notice = GameObject::Create("NoticePopup", &popups->transform());
      // The right side of an assignment is evaluated first, so the label object exists before
      // PopupNotice is added.
      notice->AddComponent<PopupNotice>()->describeText =
          GameObject::Create("text", &notice->transform())->AddComponent<engine::ui::Label>();
      notice->SetActive(false);
      auto* confirm = GameObject::Create("ConfirmPopup", &popups->transform());
      confirm->AddComponent<PopupConfirm>()->describeText =
          GameObject::Create("text", &confirm->transform())->AddComponent<engine::ui::Label>();
      // The confirm starts hidden because SpendingTable reads a shown one as the sign of a
      // refusal.
      confirm->SetActive(false);
      popups->AddComponent<Popup_UIs>();
    });
    eng().LoadSceneNow("SpendScene");
    Frame();
  }
  void TearDown() override {
    // Both settings are static and would outlive the test, so they are replaced while the fixture
    // is still up.
    GameAnalytics::Use(nullptr);
    GamePurchaser::UseStore(nullptr);
    GameFixture::TearDown();
  }
  std::vector<json> Lines() { return ReadLines(engine::Paths::DataFile("analytics.jsonl")); }
  std::shared_ptr<engine::StorePurchaseStandIn> store_;
};
}  // namespace

TEST_F(AnalyticsPurchaserTest, StageEventsAreWrittenAsJsonLinesInTheDataFolder) {
  // A won stage 3 and a stage 7 lost after 2 min 30 s, as the stage logs them.
  GameAnalytics::LogEventPlayGame(3);
  // A second argument moves the stage into the event name and becomes the minute: (3, 1) gives
  // play_game_stage_3 with minute 1, while (3) alone gives play_game with stage 3.
  GameAnalytics::LogEventPlayGame(3, 1);
  GameAnalytics::LogEventWinGame(3);
  GameAnalytics::LogEventPlayGame(7, 3);
  GameAnalytics::LogEventDefeatGame(7, 3);
  GameAnalytics::LogEventWatchVideo("reborn_hero");
  GameAnalytics::LogEventClickButton("more_game_start");

  struct Expect {
    const char* event;
    const char* parameter;
    const char* value;
  };
  const std::vector<Expect> expected = {
      {"play_game", "stage", "3"},          {"play_game_stage_3", "minute", "1"},
      {"win_game", "stage", "3"},           {"play_game_stage_7", "minute", "3"},
      {"lose_game_stage_7", "minute", "3"}, {"watch_video_reward", "videoID", "reborn_hero"},
      {"click_on_button", "button", "more_game_start"},
  };
  const auto lines = Lines();
  // The loop below indexes lines by the position in expected, so a different count has to stop the
  // test here.
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].event);
    ASSERT_TRUE(lines[i].is_object());
    EXPECT_EQ(lines[i]["event"], expected[i].event);
    // The whole params object is compared, so an extra parameter fails, and so does a number where
    // the text "3" is expected.
    EXPECT_EQ(lines[i]["params"], json({{expected[i].parameter, expected[i].value}})) << "one text parameter";
    // The log stores milliseconds while the fixture's clock value is in microseconds.
    EXPECT_EQ(lines[i]["time"], gametest::kNow.unixMicros / 1000);
  }
}

TEST_F(AnalyticsPurchaserTest, ButtonAnalyticLogsEachClickUnderItsNameOrTheObjectName) {
  auto* named = GameObject::Create("ButtonPlay");
  named->AddComponent<engine::ui::Button>();
  auto* given = GameObject::Create("ButtonShop");
  given->AddComponent<engine::ui::Button>();
  auto* plain = GameObject::Create("Label");  // no button: nothing to listen to
  plain->AddComponent<ButtonAnalytic>();
  // The name is set before the component is created, as scene data is.
  given->SetActive(false);
  given->AddComponent<ButtonAnalytic>()->buttonName = "shop_open";
  given->SetActive(true);
  named->AddComponent<ButtonAnalytic>();

  // The presses alternate between the two buttons, so the order of the lines is checked along with
  // the fallback to the object's name.
  named->GetComponent<engine::ui::Button>()->Press();
  given->GetComponent<engine::ui::Button>()->Press();
  named->GetComponent<engine::ui::Button>()->Press();
  const auto lines = Lines();
  // The third object adds no line: a ButtonAnalytic without a button must neither fail nor log.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["params"]["button"], "ButtonPlay");
  EXPECT_EQ(lines[1]["params"]["button"], "shop_open");
  EXPECT_EQ(lines[2]["params"]["button"], "ButtonPlay");
  for (const auto& l : lines) EXPECT_EQ(l["event"], "click_on_button");
}

TEST_F(AnalyticsPurchaserTest, SpendingTable) {
  struct Case {
    const char* name;
    bool gem;
    int balance;
    int amount;
    bool spent;
  };
  const std::vector<Case> cases = {
      {"gold: exactly enough spends it all", false, 100, 100, true},
      {"gold: one short is refused", false, 99, 100, false},
      {"gold: zero always passes", false, 0, 0, true},
      {"gem: enough", true, 50, 20, true},
      {"gem: too little is refused", true, 19, 20, false},
      {"gem: zero always passes", true, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Opening the popup and hiding it at once gives each case a closed confirm, even after a
    // refused case left it open.
    Popup_UIs::OpenPopup<PopupConfirm>("ConfirmPopup")->gameObject()->SetActive(false);
    // The other currency is set to zero, so a cost taken from the wrong one is refused and the
    // case fails.
    GameDatas::Gold(c.gem ? 0 : c.balance);
    GameDatas::Gem(c.gem ? c.balance : 0);
    const int gemsSpentBefore = QuestValue::countUseCrystal();
    int granted = 0;
    // No case ends on a balance of -1, so this value surviving would show that the grant never
    // read one.
    int balanceInGrant = -1;
    // The grant notes the balance at the moment it runs: with 50 gems and a cost of 20 it has to
    // see 30, not 50.
    auto grant = [&] {
      ++granted;
      balanceInGrant = c.gem ? GameDatas::Gem() : GameDatas::Gold();
    };
    if (c.gem)
      GamePurchaser::UseGem(c.amount, grant);
    else
      GamePurchaser::UseGold(c.amount, grant);
    const int balance = c.gem ? GameDatas::Gem() : GameDatas::Gold();
    EXPECT_EQ(granted, c.spent ? 1 : 0);
    EXPECT_EQ(balance, c.spent ? c.balance - c.amount : c.balance);
    if (c.spent) {
      EXPECT_EQ(balanceInGrant, c.balance - c.amount) << "the grant runs after the currency is taken";
    }
    // Outside the menu's shop tab the not-enough notice is a confirm that leads to the shop.
    EXPECT_EQ(Popup_UIs::IsPopupOpening("ConfirmPopup"), !c.spent);
    // The spent gems are compared as a difference because the quest counter is not reset between
    // cases; the gem case of 20 out of 50 must add 20.
    if (c.gem && c.spent) {
      EXPECT_EQ(QuestValue::countUseCrystal(), gemsSpentBefore + c.amount);
    }
  }
  GamePurchaser::UseGold(0, nullptr);  // no grant given: nothing to run
}

TEST_F(AnalyticsPurchaserTest, BuyProductGrantsOnlyWhatTheStoreSold) {
  struct Case {
    const char* name;
    engine::PurchaseOutcome outcome;
    bool granted;
  };
  const std::vector<Case> cases = {
      {"success", engine::PurchaseOutcome::Success, true},
      {"failure", engine::PurchaseOutcome::Failure, false},
      {"cancelled", engine::PurchaseOutcome::Cancelled, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The scripted outcome is for the next purchase, so it has to be set before BuyProduct in each
    // round.
    store_->ScriptNext(c.outcome);
    int granted = 0;
    // The callback refers to a variable of this round, so the store's answer has to arrive within
    // the frames run below.
    GamePurchaser::BuyProduct("remove_ads", [&] { ++granted; });
    EXPECT_EQ(granted, 0) << "nothing is granted before the store answers";
    Frames(3);
    EXPECT_EQ(granted, c.granted ? 1 : 0);
    // Three more frames would expose an answer that is delivered twice.
    Frames(3);
    EXPECT_EQ(granted, c.granted ? 1 : 0) << "granted once";
  }
  // Three purchases of the same product were tried, and the single entry is the successful one.
  EXPECT_EQ(store_->Bought(), std::vector<std::string>{"remove_ads"});
}
