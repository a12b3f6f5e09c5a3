// The menu scene as built: the tab bar, the stage map's nodes from a table of
// saves, the paths between them, the marker, the remind-upgrade popup and the
// stage choice board.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <engine/scene/GameObject.h>
#include <engine/ui/RectTransform.h>

#include "GameMenu/Boards/BoardSelectLevel/BoardSelectLevel.h"
#include "GameMenu/Manager/GameMenu_Controller.h"
#include "GameMenu/Menu/IMenuItem.h"
#include "Scripts/Others/Link.h"
#include "GameMenu/Menu/Menu.h"
#include "GameMenu/Tabs/TabHome/PopupRemindUpgrade.h"
#include "GameMenu/Tabs/TabHome/SelectStage.h"
#include "GameMenu/Tabs/TabHome/StageItem.h"
#include "GameMenu/Tabs/TabRanking/TabRanking.h"
#include "KordaneMoreGame/ScrollRectSnap.h"
#include "Scripts/BoardUIs/Board_UIs.h"
#include "Scripts/BoardUIs/Boards/Description.h"
#include "Scripts/BoardUIs/Boards/PopupNotice.h"
#include "Scripts/BoardUIs/Popup_UIs.h"
#include "Scripts/Datas/Characters/HeroDatabase.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/GameSetup.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Loading/LoadingManager.h"
#include "Scripts/Others/EventDispatcher.h"
#include "Scripts/Others/StringFormat.h"
#include "Scripts/Others/AudioManager.h"
#include "Scripts/Others/ScrollRectFixed.h"
#include "Scripts/SavePrefs/SavePrefs.h"
#include <algorithm>
#include <engine/core/Time.h>
#include <engine/audio/AudioSource.h>
#include <engine/audio/AudioClip.h>
#include "game/GameSceneFixture.h"

using engine::GameObject;

namespace {

// Sets up saved progress, builds the real menu scene and checks what the map, tabs, popups and
// boards show and write back. Load opens the scene and keeps its live SelectStage in select; Node
// reaches one stage's item through it, and StateOf reduces that item to one letter. select points
// into the loaded scene, so after another Load every node must be fetched again. Progress that the
// map reads while it is built is set before Load, while stars, gold and the reminder flag are
// changed between taps.
class MenuMapTest : public gametest::GameSceneFixture {
 public:
  // An ASSERT here returns from Load only, not from the calling test, so after a failed load
  // select may still be null or hold the previous scene's object.
  void Load() {
    ASSERT_TRUE(eng().LoadSceneNow("GameMenu"));
    Frame();
    select = SelectStage::Instance();
    ASSERT_NE(select, nullptr);
  }
  StageItem* Node(int stage) { return select->GetStageItem(stage); }
  static bool On(const engine::Ref<GameObject>& o) { return o.get() && o->activeSelf(); }
  // Reaches the popup through OpenPopup, not a plain lookup, so it belongs after the action that
  // sets the text, and a test that wants the popup gone hides it again.
  static std::string NoticeText() {
    auto* notice = Popup_UIs::OpenPopup<PopupNotice>("NoticePopup");
    return notice ? notice->describeText->text() : std::string();
  }
  SelectStage* select = nullptr;
};

// One state a node shows: p passed, c current, l locked (or coming soon), - none.
char StateOf(StageItem* item) {
  // The order decides when several looks are on at once: current wins over locked, and locked over
  // passed.
  if (MenuMapTest::On(item->currentObj)) return 'c';
  if (MenuMapTest::On(item->lockedObj)) return 'l';
  if (MenuMapTest::On(item->passObj)) return 'p';
  return '-';
}

TEST_F(MenuMapTest, TheTabBarStartsOnTheMapAndGatesTheOnlineModes) {
  Load();
  Menu* menu = Menu::Instance();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->IsOpenTab(2));
  EXPECT_TRUE(menu->GetTab(2)->activeSelf());
  EXPECT_FALSE(menu->GetTab(0)->activeSelf());
  // Past the pages: the coming-soon notice, and the page stays.
  menu->SelectTab(static_cast<int>(menu->tabs.size()));
  EXPECT_EQ(NoticeText(), "Comming soon!\nThank you for wating!");
  // An index equal to tabs.size() is one past the last page, so the open page must not change.
  EXPECT_TRUE(menu->IsOpenTab(2));
  Popup_UIs::OpenPopup<PopupNotice>("NoticePopup")->gameObject()->SetActive(false);
  // The ranking page's doors, by stage.
  menu->SelectTab(4);
  auto* ranking = menu->GetTab(4)->GetComponent<TabRanking>();
  ASSERT_NE(ranking, nullptr);
  // Stage 5 is one short of the stage 6 that the tournament notice names, so this is the last
  // stage at which the door stays shut.
  GameDatas::StageCurrent(5);
  ranking->OpenTournament();
  EXPECT_EQ(NoticeText(), StringFormat::Format(language::LanguageManager::GetText("notice_requireUnlockArena"), {"6"}));
  // Both sides above go through the same format text, so they would still match if it had no place
  // for the number. This check proves the 6 reaches the player.
  EXPECT_NE(NoticeText().find('6'), std::string::npos);
  ranking->OpenArena();  // from stage 1 on: the board
  EXPECT_TRUE(Board_UIs::Instance()->IsBoardOpening("BoardArena"));
}

// Pages that note their hooks, in a bar of three.
struct RecordingPage : engine::Component, IMenuItem {
  std::vector<std::string>* log = nullptr;
  void OnBegin() override { log->push_back("begin " + gameObject()->name()); }
  void OnClose() override { log->push_back("close " + gameObject()->name()); }
};

TEST_F(MenuMapTest, SelectingATabBeginsTheNewPageThenClosesTheOldOneButNeverTheSame) {
  std::vector<std::string> log;
  auto* bar = GameObject::Create("Menu");
  auto* menu = bar->AddComponent<Menu>();
  for (const char* name : {"A", "B", "C"}) {
    auto* page = GameObject::Create(name);
    // Set before the first Frame, because the page hooks write through this pointer as soon as the
    // bar starts. The log belongs to the test and has to outlive the pages.
    page->AddComponent<RecordingPage>()->log = &log;
    menu->tabs.emplace_back(page);
  }
  Frame();  // the bar's own start: page 2
  EXPECT_EQ(log, (std::vector<std::string>{"begin C"}));
  menu->SelectTab(1);
  menu->SelectTab(1);
  // The first SelectTab(1) adds "begin B" and then "close C". The second adds only "begin B": old
  // and new page are the same, and closing it would shut the page just begun.
  EXPECT_EQ(log, (std::vector<std::string>{"begin C", "begin B", "close C", "begin B"}));
  EXPECT_TRUE(menu->IsOpenTab(1));
  EXPECT_FALSE(menu->GetTab(2)->activeSelf());
  // Three pages have indexes 0 to 2, so 3 is the first index outside and must give null.
  EXPECT_EQ(menu->GetTab(3), nullptr);
}

TEST_F(MenuMapTest, NodeStatesAndTheMarkerFromATableOfSaves) {
  struct Case {
    const char* name;
    int stageCurrent;
    std::vector<int> claimed;  // zones claimed beyond zone 1
    std::string states;        // stages 1 .. 8
    int marker;
  };
  // Stages 1 to 5 belong to zone 1, which needs no claim, and 6 is the first of zone 2. At stage 6
  // the node shows l until zone 2 is claimed and c afterwards, so the last two rows differ in one
  // letter while the marker stays on 6.
  const Case cases[] = {
      {"a new player", 1, {}, "clllllll", 1},
      {"stage 4 reached", 4, {}, "pppcllll", 4},
      {"zone 2 reached but not claimed", 6, {}, "pppppl" "ll", 6},
      {"zone 2 claimed", 6, {2}, "pppppcll", 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row starts from an empty save; a zone claimed by an earlier row would otherwise stay
    // claimed here.
    SavePrefs::DeleteAll();
    GameDatas::StageCurrent(c.stageCurrent);
    for (int z : c.claimed) GameDatas::ClaimZone(z);
    Load();
    std::string states;
    for (int s = 1; s <= 8; ++s) states += StateOf(Node(s));
    EXPECT_EQ(states, c.states);
    // The marker has no stage number to read: it is hung under the node it marks, so its parent
    // tells the stage.
    EXPECT_EQ(select->selectingStage->transform().parent(), Node(c.marker)->transform());
  }
  // Claiming zone 2 on the map unlocks stage 6 without leaving it.
  SavePrefs::DeleteAll();
  GameDatas::StageCurrent(6);
  Load();
  EXPECT_EQ(StateOf(Node(6)), 'l');
  GameDatas::ClaimZone(2);
  // No frame runs and nothing is reloaded after the claim, so the node has to change its look
  // within the ClaimZone call itself.
  EXPECT_EQ(StateOf(Node(6)), 'c');
  EXPECT_FALSE(Node(6)->locked);
}

TEST_F(MenuMapTest, EveryBuiltStageHasANodeAndTheOneBeyondIsComingSoon) {
  const int maps = static_cast<int>(ResourcesData::GetMapDatabases().size());
  // With more than five maps the table reaches beyond zone 1, so the claiming loop below has work
  // to do.
  ASSERT_GT(maps, 5);
  GameDatas::StageCurrent(maps + 1);
  // Starts at 2 because zone 1 is open from the beginning. Claiming the rest rules out an
  // unclaimed zone as the reason the last node cannot be played.
  for (int z = 2; z <= GameDatas::GetZoneOfStage(maps + 1); ++z) GameDatas::ClaimZone(z);
  Load();
  EXPECT_EQ(select->GetCountStage(), maps + 1);
  StageItem* beyond = Node(maps + 1);
  ASSERT_NE(beyond, nullptr);
  EXPECT_TRUE(beyond->commingSoon);
  // The neighbour before it guards the boundary: the coming-soon flag starts exactly one stage
  // after the last map.
  EXPECT_FALSE(Node(maps)->commingSoon);
  EXPECT_EQ(select->selectingStage->transform().parent(), beyond->transform()) << "every stage won: the last node";
  beyond->Select();
  auto* tip = Popup_UIs::OpenPopup<Description>("Description");
  EXPECT_EQ(tip->describeText->text(), "Comming soon!\nThank you for wating!");
  EXPECT_FALSE(Board_UIs::Instance()->IsBoardOpening("BoardSelectLevel"));
}

TEST_F(MenuMapTest, PathsRunFromEachNodeToTheNextWithTheLookOfItsState) {
  GameDatas::StageCurrent(3);
  Load();
  // With stage 3 current, nodes 1 and 2 cover the passed look and 3 and 4 the open one, so both
  // sides of the change are seen.
  for (int s = 1; s <= 4; ++s) {
    SCOPED_TRACE(s);
    StageItem* a = Node(s);
    StageItem* b = Node(s + 1);
    const auto pa = a->GetComponent<engine::ui::RectTransform>()->anchoredPosition();
    const auto pb = b->GetComponent<engine::ui::RectTransform>()->anchoredPosition();
    const float dx = pb.x - pa.x, dy = pb.y - pa.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    for (const auto& ref : a->connections) {
      engine::Transform& t = ref->transform();
      // The path's position is relative to the node it leaves, so half the step puts it midway.
      // With the next node at (60, 80) the path sits at (30, 40), the distance is 100, the x scale
      // 99 and the right axis (0.6, 0.8).
      EXPECT_NEAR(t.localPosition().x, dx / 2, 0.01f);
      EXPECT_NEAR(t.localPosition().y, dy / 2, 0.01f);
      EXPECT_NEAR(t.localScale().x, distance - 1, 0.01f);
      // The right axis points at the next node.
      const engine::Vector3 right = t.localRotation() * engine::Vector3{1, 0, 0};
      EXPECT_NEAR(right.x, dx / distance, 1e-3f);
      EXPECT_NEAR(right.y, dy / distance, 1e-3f);
    }
    // A path takes its look from the node it leaves. At s = 2 the passed piece shows although the
    // path leads to the current stage; from s = 3 on the open piece shows. One of the two is on
    // each time.
    EXPECT_EQ(On(a->connections[0]), s < 3) << "the passed look";
    EXPECT_EQ(On(a->connections[1]), s >= 3) << "the open look";
  }
  StageItem* last = Node(select->GetCountStage());
  for (const auto& ref : last->connections) EXPECT_FALSE(ref->activeSelf()) << "the last node has no path";
}

TEST_F(MenuMapTest, AfterADefeatTheFirstTapSuggestsAnUpgradeWhenGoldAllowsFive) {
  GameDatas::StageCurrent(3);
  const HeroDatabase* hero = ResourcesData::GetHeroDatabase(GameSetup::heroSelected());
  ASSERT_NE(hero, nullptr);
  const int price = hero->priceUpgrade();
  // A price of zero would make the two gold amounts below meaningless as a threshold.
  ASSERT_GT(price, 0);
  Load();
  Board_UIs* boards = Board_UIs::Instance();
  // Below five upgrades: straight to the board.
  GameDatas::Gold(5 * price - 1);
  GameDatas::remindUpgradeHero = true;
  Node(2)->Select();
  // The limit is inclusive: at a price of 100, 499 gold brings no reminder and 500 does.
  EXPECT_FALSE(Popup_UIs::IsPopupOpening("PopupRemindUpgrade"));
  EXPECT_TRUE(boards->IsBoardOpening("BoardSelectLevel"));
  boards->CloseBoard();
  // Enough gold: the reminder, once; declining it opens the board for the tapped node.
  GameDatas::Gold(5 * price);
  // The flag is not raised again here, so the tap without enough gold must have left it set.
  // Clearing it there would lose the reminder for this defeat.
  Node(2)->Select();
  ASSERT_TRUE(Popup_UIs::IsPopupOpening("PopupRemindUpgrade"));
  EXPECT_FALSE(boards->IsBoardOpening());
  // The flag drops when the reminder is shown, before the player answers it.
  EXPECT_FALSE(GameDatas::remindUpgradeHero);
  Popup_UIs::OpenPopup<PopupRemindUpgrade>("PopupRemindUpgrade")->Ignore();
  EXPECT_FALSE(Popup_UIs::IsPopupOpening("PopupRemindUpgrade"));
  EXPECT_TRUE(boards->IsBoardOpening("BoardSelectLevel"));
  // The tapped stage has to survive the detour through the popup, or declining would open the
  // board for another stage.
  EXPECT_EQ(GameSetup::stageSelected, 2);
  EXPECT_EQ(select->selectingStage->transform().parent(), Node(2)->transform());
  boards->CloseBoard();
  // Gold still covers five upgrades, so only the cleared flag can keep the reminder away.
  Node(1)->Select();
  EXPECT_FALSE(Popup_UIs::IsPopupOpening("PopupRemindUpgrade")) << "once per defeat";
  EXPECT_TRUE(boards->IsBoardOpening("BoardSelectLevel"));
  // A locked node does nothing.
  boards->CloseBoard();
  // Stage 4 lies one beyond the current stage 3, the nearest locked node.
  Node(4)->Select();
  EXPECT_FALSE(boards->IsBoardOpening());
  // Upgrading instead: the heroes page.
  GameDatas::remindUpgradeHero = true;
  Node(1)->Select();
  Popup_UIs::OpenPopup<PopupRemindUpgrade>("PopupRemindUpgrade")->Continue();
  EXPECT_TRUE(Menu::Instance()->IsOpenTab(1));
  EXPECT_FALSE(boards->IsBoardOpening("BoardSelectLevel"));
}

TEST_F(MenuMapTest, TheChoiceBoardOpensTheDifficultiesTheStarsAllow) {
  struct Case {
    int stars;
    std::vector<bool> active;   // normal, hard, very hard
    std::vector<bool> cleared;  // the cleared marks
    int chosen;
  };
  // A difficulty is active when its index is at most the number of stars, and the chosen one is
  // the hardest active. One star gives indexes 0 and 1 and chooses 1; three stars would point past
  // the list, so the choice stays at 2.
  const Case cases[] = {
      {0, {true, false, false}, {false, false, false}, 0},
      {1, {true, true, false}, {true, false, false}, 1},
      {2, {true, true, true}, {true, true, false}, 2},
      {3, {true, true, true}, {true, true, false}, 2},
  };
  GameDatas::StageCurrent(3);
  Load();
  Board_UIs* boards = Board_UIs::Instance();
  auto* board = boards->GetBoard("BoardSelectLevel")->GetComponent<BoardSelectLevel>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stars);
    // Stars are written while the board is closed and the node is tapped afterwards, so each
    // opening has to read them anew. The board object itself is the same in all rows.
    GameDatas::SetStarStage(2, c.stars);
    Node(2)->Select();
    ASSERT_TRUE(boards->IsBoardOpening("BoardSelectLevel"));
    ASSERT_EQ(board->stageLevels.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
      StageLevel* level = board->stageLevels[i].get();
      EXPECT_EQ(level->IsActivate(), c.active[i]) << i;
      EXPECT_EQ(On(level->starObj), c.cleared[i]) << i;
      EXPECT_EQ(On(level->selectedObj), static_cast<int>(i) == c.chosen) << i;
    }
    EXPECT_EQ(board->stageLevel(), board->stageLevels[static_cast<std::size_t>(c.chosen)].get());
    // The cast needs GameLevel's values to run in the same order as stageLevels, starting at 0 for
    // normal.
    EXPECT_EQ(GameSetup::gameLevel, static_cast<GameLevel>(c.chosen));
    EXPECT_EQ(board->stageText->text(), language::LanguageManager::GetText("stage") + " 2");
    EXPECT_EQ(board->rewardsList->icons().size(),
              ResourcesData::GetVictoryReward(2)->GetGifts(static_cast<GameLevel>(c.chosen)).size());
    boards->CloseBoard();
  }
  // One star: very hard can be looked at, not played; Play goes back to hard.
  GameDatas::SetStarStage(2, 1);
  Node(2)->Select();
  StageLevel* veryHard = board->stageLevels[2].get();
  veryHard->Select();
  EXPECT_EQ(board->stageLevel(), veryHard);
  EXPECT_EQ(board->rewardsList->icons().size(), ResourcesData::GetVictoryReward(2)->GetGifts(GameLevel::veryhard).size());
  // Looking at a closed difficulty changes the board and its rewards but not the level the game
  // would start with.
  EXPECT_EQ(GameSetup::gameLevel, GameLevel::hard);
  // Serves as a tell-tale: starting a stage from this board writes mode normal, so arena still
  // standing after Play means no start took place.
  GameSetup::gameMode = GameMode::arena;
  board->Play();
  EXPECT_EQ(board->stageLevel(), board->stageLevels[1].get());
  EXPECT_EQ(GameSetup::gameMode, GameMode::arena) << "nothing started";
  // Two stars, cleared normal chosen: Play starts stage 2 at normal in mode normal.
  boards->CloseBoard();
  GameDatas::SetStarStage(2, 2);
  Node(2)->Select();
  board->stageLevels[0]->Select();
  board->Play();
  // The mode was still arena from the part above, so this value can only come from the Play that
  // went through.
  EXPECT_EQ(GameSetup::gameMode, GameMode::normal);
  EXPECT_EQ(GameSetup::gameLevel, GameLevel::normal);
  EXPECT_EQ(GameSetup::stageSelected, 2);
  ASSERT_TRUE(RunUntilScene("GamePlay"));
}

}  // namespace

namespace {
TEST_F(MenuMapTest, TheMapOpensCentredOnTheReachedStageWithTheMenuMusic) {
  struct Case {
    int stage;
  };
  // An early, a middle and a late stage, so the centring is tried near both ends of the map as
  // well as where it has room.
  for (const Case c : {Case{1}, Case{12}, Case{24}}) {
    SCOPED_TRACE(c.stage);
    GameDatas::StageCurrent(c.stage);
    Load();
    Frames(120);
    ScrollRectFixed* scroll = select->scrollRect();
    ASSERT_NE(scroll, nullptr);
    const float d = scroll->contentSize().y - scroll->viewportSize().y;
    ASSERT_GT(d, 0.0f);
    const float y = Node(c.stage)->transform()->localPosition().y;
    // d is the length of map that does not fit the view, and y is measured from the map's middle.
    // With d = 1000, y = 200 gives (500 + 200) / 1000 = 0.7, and y = -600 gives -0.1, which the
    // clamp turns into 0, since the map cannot scroll past its end.
    EXPECT_NEAR(scroll->normalizedPosition().y, std::clamp((d * 0.5f + y) / d, 0.0f, 1.0f), 0.01f);
    ASSERT_NE(AudioManager::Instance()->currentMusic(), nullptr);
    EXPECT_EQ(AudioManager::Instance()->currentMusic()->clip()->name(), "menu_soundTrack");
  }
  // Stage 12 sits inside the view: its node is on screen, between the bars.
  GameDatas::StageCurrent(12);
  Load();
  Frames(120);
  engine::Vector3 node[4], view[4];
  Node(12)->GetComponent<engine::ui::RectTransform>()->GetWorldCorners(node);
  select->scrollRect()->GetComponent<engine::ui::RectTransform>()->GetWorldCorners(view);
  // Corner 0 is a bottom corner and corner 1 a top one, so the two checks together hold the whole
  // height of the node inside the view.
  EXPECT_GT(node[0].y, view[0].y);
  EXPECT_LT(node[1].y, view[1].y);
}

TEST_F(MenuMapTest, TheHomePageLinksOpenTheGamesStorePages) {
  Load();
  GameMenu_Controller* controller = eng().FindObjectOfType<GameMenu_Controller>();
  ASSERT_NE(controller, nullptr);
  controller->Feedback();
  controller->OpenCrossGame();
  // The list is compared whole, so the order of the two links counts and a link opened twice would
  // fail.
  EXPECT_EQ(opened, (std::vector<std::string>{Link::linkGame(), Link::linkCrossGame()}));
}

TEST_F(MenuMapTest, AStarGainedPopsInAfterTwoRealSeconds) {
  GameDatas::StageCurrent(3);
  GameDatas::SetStarStage(1, 1);
  Load();
  StageStar* row = Node(1)->star;
  ASSERT_EQ(row->stars.size(), 3u);
  EXPECT_TRUE(row->stars[0]->activeSelf());
  EXPECT_FALSE(row->stars[1]->activeSelf());
  engine::Time::timeScale(0.0f);  // real time: it runs while the game is paused
  row->StarUp(2);
  // At sixty frames a second 110 frames are about 1.83 seconds, just short of the wait, and the 15
  // that follow bring it to about 2.08.
  Frames(110);
  EXPECT_TRUE(row->stars[0]->activeSelf());
  EXPECT_FALSE(row->stars[1]->activeSelf()) << "still waiting";
  Frames(15);
  EXPECT_TRUE(row->stars[1]->activeSelf());
  EXPECT_FALSE(row->stars[2]->activeSelf());
  // The effect may play on whichever source was free, so all are searched; one that has played
  // nothing may have no clip.
  bool sounded = false;
  for (auto* source : AudioManager::Instance()->soundSources())
    sounded = sounded || (source->clip() && source->clip()->name() == "star" && source->isPlaying());
  EXPECT_TRUE(sounded);
  // The time scale is a global setting, not part of the scene. The checks since the pause are
  // EXPECTs, so this line is reached even when one fails.
  engine::Time::timeScale(1.0f);
}

TEST_F(MenuMapTest, TheBannerLandsOnThePageItTurnedTo) {
  Load();
  auto* snap = eng().FindObjectOfType<moreGame::ScrollRectSnap>();
  ASSERT_NE(snap, nullptr);
  ASSERT_EQ(snap->pageCount(), 2);
  // Three seconds at sixty frames a second, enough for the banner to have turned by itself and
  // come to rest.
  Frames(60 * 3);
  // The page it turned to fills the banner, centre on centre.
  auto centre = [](engine::GameObject* o) {
    engine::Vector3 c[4];
    o->GetComponent<engine::ui::RectTransform>()->GetWorldCorners(c);
    // Corners 0 and 2 lie opposite each other, so their midpoint is the centre wherever the pivot
    // is.
    return (c[0] + c[2]) * 0.5f;
  };
  // Read after the wait and not assumed: the check is that the page shown matches the index,
  // whichever of the two it is.
  const int index = snap->indexCurrent();
  EXPECT_FALSE(snap->gliding());
  const engine::Vector3 page = centre(snap->pages[static_cast<std::size_t>(index)].get());
  const engine::Vector3 banner = centre(snap->gameObject());
  EXPECT_NEAR(page.x, banner.x, 0.01f) << index;
  EXPECT_NEAR(page.y, banner.y, 0.01f) << index;
}
}  // namespace
