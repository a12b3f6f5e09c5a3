// The tournament board: the opening and its failures, the set-up's states by
// the clock (grey while not running, the reset 30 minutes after the end),
// the ranked rows and the own row, play, the claim and the reward list.
#include <gtest/gtest.h>

#include <engine/ui/Graphic.h>

#include "TournamentFixture.h"
#include "GameMenu/Boards/BoardTournament/BoardTournament.h"
#include "GameMenu/Boards/BoardTournament/NormalTournament.h"
#include "Scripts/BoardUIs/Board_UIs.h"
#include "Scripts/BoardUIs/Boards/PopupNotice.h"
#include "Scripts/BoardUIs/Popup_UIs.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/GameSetup.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Others/GameExtension.h"
#include "Scripts/Others/StringFormat.h"

namespace gametest {
namespace {

// Runs the tournament board against a data tree and a clock that the tests control. A test writes
// a set-up and entries with the Put helpers, calls Open, which steps frames until the view has
// left its opening state, and then reads the view's texts, rows and buttons or the tree itself.
// The view lays itself out at an opening, so a change in the data needs the board closed and
// opened again before it shows. Failures reach the player as a notice popup, which Notice reads
// back.
std::string Text(const char* key) { return language::LanguageManager::GetText(key); }

class TournamentBoardTest : public TournamentFixture {
 public:
  NormalTournament* View() { return eng().FindObjectOfType<NormalTournament>(true); }
  // Opens the board and runs the opening to its end.
  NormalTournament* Open() {
    Board_UIs::Instance()->OpenBoard("BoardTournament");
    NormalTournament* view = View();
    // EXPECT and not ASSERT, because ASSERT returns without a value and this method has to return
    // the view.
    EXPECT_TRUE(Until([&] { return view->state() != NormalTournament::State::opening; }));
    Frames(10);
    return view;
  }
  bool BoardOpen() { return Board_UIs::Instance()->IsBoardOpening("BoardTournament"); }
  // A popup that is missing, hidden or without its component counts as no notice and gives an
  // empty string. A hidden popup may still hold its last text, hence the test for active.
  std::string Notice() {
    auto* popup = Popup_UIs::Instance()->Find("NoticePopup");
    auto* notice = popup && popup->activeSelf() ? popup->GetComponent<PopupNotice>() : nullptr;
    return notice && notice->describeText ? notice->describeText->text() : std::string();
  }
  // Hides the popup between steps, so the next call to Notice cannot read the message of the step
  // before.
  void DismissNotice() {
    if (auto* popup = Popup_UIs::Instance()->Find("NoticePopup")) popup->SetActive(false);
  }
  static float Grey(NormalTournament* view) {
    // The tests expect 0 for colour and 1 for grey, so the -1 passed here cannot be mistaken for
    // either.
    return view->buttonPlayUI->GetComponent<engine::ui::Graphic>()->GetMaterialFloat("_EffectAmount", -1);
  }
  std::vector<TournamentPlayItem*> Rows(NormalTournament* view) {
    std::vector<TournamentPlayItem*> out;
    for (engine::GameObject* row : view->rows) out.push_back(row->GetComponent<TournamentPlayItem>());
    return out;
  }
};

TEST_F(TournamentBoardTest, AnOpeningThatCannotGoOnClosesTheBoardWithItsNotice) {
  struct Case {
    const char* what;
    // Takes the fixture as an argument, so the table's lambdas need no capture.
    std::function<void(TournamentBoardTest&)> seed;
    const char* notice;
  };
  // The failed read is chosen by count: failAt is the number of requests issued so far plus 2, the
  // second one from the seed on. If an opening made more or fewer requests before it reads the
  // switch, this number would have to follow.
  const Case cases[] = {
      {"the switch off", [](TournamentBoardTest& t) { t.Put("Tournament/activate", false); }, "notice_maintenanceSystem"},
      {"the switch missing", [](TournamentBoardTest& t) { t.Drop("Tournament/activate"); }, "notice_maintenanceSystem"},
      {"the switch's read fails", [](TournamentBoardTest& t) { t.faults->failAt = t.faults->issued + 2; },
       "notice_maintenanceSystem"},
      {"no set-up", [](TournamentBoardTest&) {}, "notice_canNotConnectToServer"},
      {"a set-up that does not read", [](TournamentBoardTest& t) { t.Put("Tournament/normal/setup", "soon"); },
       "notice_canNotConnectToServer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from the same tree, with only the switch on. The seed runs last because
    // some seeds overwrite or remove that switch, and the case with no set-up needs no seed at
    // all.
    Drop("Tournament");
    Put("Tournament/activate", true);
    c.seed(*this);
    NormalTournament* view = Open();
    EXPECT_EQ(view->state(), NormalTournament::State::closed);
    EXPECT_FALSE(BoardOpen());
    EXPECT_EQ(Notice(), Text(c.notice));
    EXPECT_EQ(GameSetup::gameMode, GameMode::tournament) << "the mode stays until a run or the close control";
    DismissNotice();
  }
}

TEST_F(TournamentBoardTest, TheStateFollowsTheClock) {
  struct Case {
    const char* what;
    // Both are hours relative to now, and a negative value turns the meaning round: -0.5 started
    // hours ago starts in 30 minutes, and -20/60 ended 20 minutes ago. That second case leaves 30
    // - 20 = 10 minutes to the reset, shown as 00:10:00. At exactly 30 minutes the text reads zero
    // and the reset has not happened yet.
    double startedHoursAgo, endsInHours;
    std::string notice;
    bool canPlay;
    bool reset;
  };
  const Case cases[] = {
      {"not started", -0.5, 120, StringFormat::Format(Text("notice_tournament_startIn"), {"00:30:00"}), false, false},
      {"running", 1, 2, Text("notice_tournament_goingOn"), true, false},
      {"ended 20 minutes ago", 120, -20.0 / 60, Text("notice_tournament_ended") + "00:10:00", false, false},
      {"ended 30 minutes ago", 120, -0.5, Text("notice_tournament_ended") + "00:00:00", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PutSetup(c.startedHoursAgo, c.endsInHours);
    // A copy taken before the opening, so a reset that wrote a new end would be noticed.
    const TournamentSetup before = *Setup();
    NormalTournament* view = Open();
    ASSERT_EQ(view->state(), NormalTournament::State::shown);
    EXPECT_EQ(view->noticeText->text(), c.notice);
    EXPECT_EQ(view->canPlay(), c.canPlay);
    EXPECT_EQ(Grey(view), c.canPlay ? 0.0f : 1.0f) << "grey while not running";
    // The duration is shown only while the tournament runs and is empty in the other states.
    EXPECT_EQ(view->durationText->text().empty(), !c.canPlay);
    EXPECT_EQ(Setup()->end, before.end) << "no reset";
    EXPECT_EQ(view->resets(), 0);
    Board_UIs::Instance()->CloseBoard("BoardTournament");
  }
}

TEST_F(TournamentBoardTest, TheCountdownRunsOnRealTimeToTheEnd) {
  // The helper takes hours, so 3.0 / 3600 is three seconds.
  PutSetup(1, 3.0 / 3600);  // three seconds left
  NormalTournament* view = Open();
  EXPECT_EQ(view->durationText->text(), Text("endIn") + ": 00:00:03");
  Frame(1.0);
  Frame(1.0);
  EXPECT_EQ(view->durationText->text(), Text("endIn") + ": 00:00:01");
  // Runs well past the end. The text is not written again at zero, so it stays at the value for
  // one second left.
  for (int i = 0; i < 4; ++i) Frame(1.0);
  EXPECT_EQ(view->durationText->text(), Text("endIn") + ": 00:00:01") << "the last text stays at the end";
  EXPECT_TRUE(view->canPlay()) << "the state changes only at the next opening";
}

TEST_F(TournamentBoardTest, ThirtyOneMinutesAfterTheEndTheBoardResetsAndOpensTheNewTournament) {
  // One minute past the 30 minute limit, in contrast to the case at exactly 30 minutes, which does
  // not reset.
  PutSetup(120, -31.0 / 60);
  const TournamentSetup old = *Setup();
  // The first number falls from 10 to 8 and the player has 1, so the places written at the reset
  // are p0 to p2 on 1 to 3 and the player on 4.
  for (int i = 0; i < 3; ++i) PutEntry(Entry("p" + std::to_string(i), 10 - i, 100));
  PutEntry(Entry(me, 1, 50));
  NormalTournament* view = Open();
  // Both conditions are needed: Open returns once the view first leaves its opening state, and the
  // reset then opens the board a second time.
  ASSERT_TRUE(Until([&] { return view->resets() == 1 && view->state() == NormalTournament::State::shown; }));
  Frames(10);
  const auto next = Setup();
  ASSERT_TRUE(next);
  EXPECT_EQ(next->start, Now().AddMinutes(10));
  EXPECT_EQ(Get("Tournament/normal/playerTops"), (nlohmann::json{{"p0", 1}, {"p1", 2}, {"p2", 3}, {me, 4}}));
  // The reset turns the entries into places and then has no more use for them, so the new
  // tournament starts with an empty list.
  EXPECT_FALSE(Get("Tournament/normal/playerDatas"));
  EXPECT_EQ(view->noticeText->text(), StringFormat::Format(Text("notice_tournament_startIn"), {"00:10:00"}))
      << "opened again on the new set-up";
  EXPECT_TRUE(view->noticeNoData->activeSelf());
  EXPECT_TRUE(view->buttonClaim->interactable()) << "the player's place waits to be claimed";
  EXPECT_EQ(view->resets(), 1);
  EXPECT_NE(next->end, old.end);
}

TEST_F(TournamentBoardTest, NoNetworkTimeLeavesTheSetupAsItWasLaidOut) {
  PutSetup(1, 2);
  // Without the network time the view cannot tell whether the tournament runs. It is still shown,
  // but lays out no state.
  clock->down = true;
  NormalTournament* view = Open();
  EXPECT_EQ(view->state(), NormalTournament::State::shown);
  EXPECT_FALSE(view->canPlay()) << "nothing laid out at the first opening: play does nothing";
  EXPECT_EQ(view->noticeText->text(), "");
  Board_UIs::Instance()->CloseBoard("BoardTournament");
  clock->down = false;
  // With the time back, this opening lays out a running tournament. The view is the same object as
  // before, so its state carries over to the next opening.
  Open();
  EXPECT_TRUE(view->canPlay());
  Board_UIs::Instance()->CloseBoard("BoardTournament");
  clock->down = true;
  PutSetup(120, -1);  // ended an hour ago: no reset without the network time
  Open();
  EXPECT_TRUE(view->canPlay()) << "the last lay-out stays";
  EXPECT_EQ(view->resets(), 0);
}

TEST_F(TournamentBoardTest, RowsShowPlacesBackgroundsAndTheOwnRow) {
  PutSetup(1, 2);
  // A single entry takes place 1, whatever its score. The leading place has an icon in place of
  // the number.
  PutEntry(Entry(me, 4, 60));
  NormalTournament* view = Open();
  auto rows = Rows(view);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->rank, 1);
  EXPECT_TRUE(rows[0]->rankIcon->gameObject()->activeSelf());
  EXPECT_FALSE(rows[0]->rankText->gameObject()->activeSelf());
  EXPECT_EQ(rows[0]->background, 1);
  EXPECT_TRUE(view->mine->gameObject()->activeSelf()) << "the own row repeats place 1";
  EXPECT_EQ(view->mine->rank, 1);
  EXPECT_FALSE(view->noticeNoData->activeSelf());

  // 36 better entries: the player at place 37, with background 0 in the list and in the own row.
  for (int i = 0; i < 36; ++i) {
    // Scores run from 10 to 45, all above the player's 4, so o35 leads and the player comes last
    // at 36 + 1 = 37.
    PlayerRankStruct e = Entry("o" + std::to_string(i), 10 + i, 30);
    // A name with markup in it, to show that a player cannot colour or style the list through the
    // name.
    e.playerName = "<color=red>Eve " + std::to_string(i) + "</color>";
    // Odd numbers fly a drone, so the two leading rows, o35 and o34, cover both cases.
    e.droneUsed = i % 2 ? DroneID::craze : DroneID::none;
    PutEntry(e);
  }
  Board_UIs::Instance()->CloseBoard("BoardTournament");
  Open();
  // The rows are fetched again because an opening rebuilds the list from the pool, and the old
  // vector describes the opening before.
  rows = Rows(view);
  ASSERT_EQ(rows.size(), 37u) << "the rows of the last opening went back to their pool";
  EXPECT_EQ(rows[36]->id, me);
  EXPECT_EQ(rows[36]->background, 0);
  EXPECT_TRUE(rows[36]->rankText->gameObject()->activeSelf());
  EXPECT_EQ(rows[36]->rankText->text(), "37");
  EXPECT_EQ(view->mine->rank, 37);
  EXPECT_EQ(view->mine->background, 0);
  // Index 3 is place 4 and has background 4, while place 37 above falls back to 0.
  EXPECT_EQ(rows[3]->background, 4);
  EXPECT_EQ(rows[0]->countRescuedText->text(), "45");
  EXPECT_EQ(rows[0]->timeText->text(), "00:00:30");
  EXPECT_EQ(rows[0]->nameText->text(), engine::ui::EscapeMarkup("<color=red>Eve 35</color>")) << "names are text";
  EXPECT_NE(rows[0]->nameText->text(), "<color=red>Eve 35</color>");
  EXPECT_TRUE(rows[0]->heroUsedItem->gameObject()->activeSelf());
  EXPECT_TRUE(rows[0]->droneUsedItem->gameObject()->activeSelf()) << "o35 flew a drone";
  EXPECT_FALSE(rows[1]->droneUsedItem->gameObject()->activeSelf()) << "o34 flew none";

  // Cleared elsewhere: the no-data mark, and the reward list names nobody.
  Drop("Tournament/normal/playerDatas");
  Board_UIs::Instance()->CloseBoard("BoardTournament");
  Open();
  EXPECT_TRUE(Rows(view).empty());
  EXPECT_TRUE(view->noticeNoData->activeSelf());
  EXPECT_FALSE(view->mine->gameObject()->activeSelf());
  view->OpenBoardReward();
  // With no entry for the place, the row shows its label in place of a name.
  EXPECT_EQ(view->boardReward->tournamentRewardItems[0]->playerNameText->text(), "Top 1");
}

TEST_F(TournamentBoardTest, TheRewardListNamesTheLeadersAndLabelsTheRest) {
  PutSetup(1, 2);
  for (int i = 0; i < 3; ++i) {
    PlayerRankStruct e = Entry("o" + std::to_string(i), 10 - i, 30);
    e.droneUsed = i == 0 ? DroneID::craze : DroneID::none;
    PutEntry(e);
  }
  NormalTournament* view = Open();
  view->OpenBoardReward();
  BoardRewardTournament* panel = view->boardReward;
  ASSERT_TRUE(panel->gameObject()->activeSelf());
  // Six rows cover all places: one each for 1 to 5, and the last for 6 to 50.
  ASSERT_EQ(panel->tournamentRewardItems.size(), 6u);
  const char* names[] = {"Player o0", "Player o1", "Player o2", "Top 4", "Top 5", "Top 6 - 50"};
  for (std::size_t i = 0; i < 6; ++i) {
    TournamentRewardItem* row = panel->tournamentRewardItems[i];
    EXPECT_EQ(row->playerNameText->text(), names[i]) << i;
    // The icon index follows the row for the first three and stays at 3 for the rest: 0, 1, 2, 3,
    // 3, 3.
    EXPECT_EQ(row->rankIcon->index(), std::min<int>(static_cast<int>(i), 3));
    EXPECT_EQ(row->heroUsedItem->gameObject()->activeSelf(), i < 3);
  }
  EXPECT_TRUE(panel->tournamentRewardItems[0]->droneUsedItem->gameObject()->activeSelf());
  // The same row for a player without a drone: the icon goes.
  panel->tournamentRewardItems[0]->Setup(ResourcesData::GetRewardTournament().GetGift(1), Entry("x", 1, 1), 1);
  EXPECT_FALSE(panel->tournamentRewardItems[0]->droneUsedItem->gameObject()->activeSelf());
  // Later places share the last list.
  const auto sixth = ResourcesData::GetRewardTournament().GetGift(6);
  const auto fiftieth = ResourcesData::GetRewardTournament().GetGift(50);
  ASSERT_EQ(sixth.size(), fiftieth.size());
  ASSERT_FALSE(sixth.empty());
  EXPECT_EQ(sixth[0]->count, fiftieth[0]->count);
}

TEST_F(TournamentBoardTest, AClaimedPlaceGrantsItsGiftsOnce) {
  PutSetup(1, 2);
  // Only places are written and no entries, so the claim depends on playerTops and not on the rows
  // shown.
  Put("Tournament/normal/playerTops", {{me, 2}, {"other", 1}});
  NormalTournament* view = Open();
  EXPECT_TRUE(view->buttonClaim->interactable());
  const int gold = GameDatas::Gold(), gem = GameDatas::Gem();
  // The expected sums come from the same gift list the claim uses, so the test still holds when
  // the amounts in the content change.
  int wantGold = 0, wantGem = 0;
  for (const auto& gift : ResourcesData::GetRewardTournament().GetGift(2)) {
    if (gift->name == "Gift_Gold") wantGold += gift->count;
    if (gift->name == "Gift_Gem") wantGem += gift->count;
  }
  // Without gold in the list, the balance check below would pass even if nothing had been granted.
  ASSERT_GT(wantGold, 0);
  view->ClaimReward();
  ASSERT_TRUE(Until([&] { return view->boardNoticeReward->gameObject()->activeSelf(); }));
  EXPECT_EQ(GameDatas::Gold(), gold + wantGold);
  EXPECT_EQ(GameDatas::Gem(), gem + wantGem);
  EXPECT_EQ(view->boardNoticeReward->place, 2);
  EXPECT_EQ(view->boardNoticeReward->describeText->text(),
            StringFormat::Format(Text("notice_claimRewardTopTournament"), {"<color=#00FFFFFF><size=40>2</size></color>"}));
  // Closed so that the last checks can tell whether the second claim opened it again.
  view->boardNoticeReward->Close();
  view->ClaimReward();
  Frames(20);
  EXPECT_EQ(Notice(), Text("notice_rewardClaimed"));
  EXPECT_EQ(GameDatas::Gold(), gold + wantGold) << "granted once";
  EXPECT_FALSE(view->boardNoticeReward->gameObject()->activeSelf());
  EXPECT_TRUE(Get("Tournament/normal/playerTops/other")) << "another player's place stays";
}

TEST_F(TournamentBoardTest, PlayChecksTheBanWritesTheProfileAndStartsTheStage) {
  // The third argument is the stage of the tournament, which the end of the test finds in
  // stageSelected.
  PutSetup(-1, 120, 9);  // not started
  NormalTournament* view = Open();
  view->Play();
  Frames(10);
  EXPECT_FALSE(Get("Profile/" + me)) << "nothing before the start";
  // Whether play is allowed was settled at the last opening, so the new set-up needs the board
  // closed and opened again.
  Board_UIs::Instance()->CloseBoard("BoardTournament");
  PutSetup(1, 2, 9);
  Open();
  Put("PlayerBanned", {{me, true}});
  view->Play();
  Frames(10);
  EXPECT_EQ(Notice(), Text("notice_banned"));
  EXPECT_FALSE(Get("Profile/" + me));
  DismissNotice();
  // The player is still listed, but with false, and somebody else with true: only a true value
  // under the player's own id is a ban.
  Put("PlayerBanned", {{me, false}, {"someone", true}});
  // Differs from the level expected below, so the check shows that Play itself sets it to normal.
  GameSetup::gameLevel = GameLevel::hard;
  view->Play();
  Frames(10);
  const auto profile = Get("Profile/" + me);
  ASSERT_TRUE(profile);
  EXPECT_EQ(profile->at("id"), me);
  EXPECT_EQ(GameSetup::stageSelected, 9);
  EXPECT_EQ(GameSetup::gameLevel, GameLevel::normal);
  EXPECT_EQ(GameSetup::gameMode, GameMode::tournament);
}

TEST_F(TournamentBoardTest, TheCloseControlLeavesTheMode) {
  PutSetup(1, 2);
  Open();
  EXPECT_EQ(GameSetup::gameMode, GameMode::tournament);
  // Clean does two things, closing the board and setting the mode to none. An opening that fails
  // closes the board too, but leaves the mode on tournament.
  eng().FindObjectOfType<BoardTournament>(true)->Clean();
  EXPECT_EQ(GameSetup::gameMode, GameMode::none);
  EXPECT_FALSE(BoardOpen());
}

}  // namespace
}  // namespace gametest
