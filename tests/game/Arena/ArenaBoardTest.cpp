// The Arena board and its widgets: the visit, the list with its projected
// changes and separators, the room line and countdown, play, the reward and
// information panels, the rows and the rank strip.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include <engine/render/RenderSystem.h>
#include <engine/ui/UiSystem.h>

#include <engine/scene/GameObject.h>

#include "ArenaFixture.h"
#include "GameMenu/Boards/BoardArena/ArenaBarrierItem.h"
#include "GameMenu/Boards/BoardArena/ArenaPlayerItem.h"
#include "GameMenu/Boards/BoardArena/BoardArena.h"
#include "GameMenu/Boards/BoardArena/BoardInformationArena.h"
#include "GameMenu/Boards/BoardArena/RewardInfomationItem.h"
#include "GameMenu/Boards/BoardProfile/CharacterProfileItem.h"
#include "GameMenu/Boards/BoardProfile/PopupProfilePlayer.h"
#include "Scripts/Arena/ArenaSetup.h"
#include "Scripts/BoardUIs/Board_UIs.h"
#include "Scripts/BoardUIs/Boards/PopupNotice.h"
#include "Scripts/BoardUIs/Popup_UIs.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/Gifts/GoldGift.h"
#include "Scripts/Others/GameExtension.h"
#include "Scripts/Datas/GameSetup.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/National/NationalAPI.h"
#include "Scripts/Others/Downloader.h"
#include "engine/services/LoopbackHttpServer.h"
#include "support/TestPictures.h"

namespace gametest {
namespace {

using Room = Arena::RankData::Room;
// Expected texts come from the same language table the board uses, so the checks do not depend on
// the wording.
std::string Text(const char* key) { return language::LanguageManager::GetText(key); }

// A test seeds the cloud tree first and then opens the board, because opening starts the visit
// that reads it. The visit runs over several frames in state visiting and ends in waiting,
// running, ended, disconnected or closed.
class ArenaBoardTest : public ArenaFixture {
 public:
  // The flag lets the search reach the board while it is inactive; several tests call this before
  // they activate it.
  BoardArena* Board() { return eng().FindObjectOfType<BoardArena>(true); }
  // Opens the board and runs the visit to its end.
  BoardArena* Visit() {
    Board_UIs::Instance()->OpenBoard("BoardArena");
    BoardArena* board = Board();
    // A visit that never ends is recorded as a failure, but the board is still returned, so the
    // caller's own checks run as well.
    EXPECT_TRUE(Until([&] { return board->state() != BoardArena::State::visiting; }));
    Frames(30);
    return board;
  }
  // The list as shown: "row <place> <projection>" or "sep <value>", in order.
  std::vector<std::string> Shown(BoardArena* board) {
    std::vector<std::string> out;
    for (engine::Transform* child : board->playerItemParent->children()) {
      // Hidden rows stay under the parent, so without this check the rows of an earlier list would
      // be counted too.
      if (!child->gameObject()->activeSelf()) continue;
      if (auto* row = child->gameObject()->GetComponent<ArenaPlayerItem>())
        out.push_back("row " + std::to_string(row->rank) + " " + std::to_string(row->rankPlus));
      else if (auto* sep = child->gameObject()->GetComponent<ArenaBarrierItem>())
        out.push_back("sep " + std::to_string(sep->rankPlus));
    }
    return out;
  }
  static Room Crafted(int count) {
    Room room;
    // Times fall as the number rises: e1 has 4999 seconds and takes place 1, e45 has 4955 and
    // takes place 45. The places therefore follow from the times and not from the order of the
    // keys.
    for (int i = 1; i <= count; ++i) room.playerDatas["e" + std::to_string(i)] = Run("e" + std::to_string(i), 5000 - i, 1);
    return room;
  }
  // A missing popup, a hidden one and one without a label give an empty string, so a match with a
  // text also proves that the notice is on screen.
  std::string Notice() {
    auto* popup = Popup_UIs::Instance()->Find("NoticePopup");
    auto* notice = popup && popup->activeSelf() ? popup->GetComponent<PopupNotice>() : nullptr;
    return notice && notice->describeText ? notice->describeText->text() : std::string();
  }
};

TEST_F(ArenaBoardTest, TheListProjectsTheRuleAndSeparatesItsBands) {
  struct Case {
    const char* what;
    int count;
    int rank;
    std::vector<std::pair<int, std::string>> at;  // index in the shown list -> what stands there
    int separators;
  };
  // Each separator shifts the rows after it by one index. At rank 5 row 10 stands at index 9, the
  // +1 separator at 10, row 11 at 11, the -1 separator at 41 and row 41 at 42. Nobody rises from
  // rank 10 and nobody falls from rank 1, so those lists have one separator; with 20 entries
  // nobody moves at all.
  const Case cases[] = {
      {"rank 10, 45 entries", 45, 10, {{0, "row 1 0"}, {39, "row 40 0"}, {40, "sep -1"}, {41, "row 41 -1"}, {45, "row 45 -1"}}, 1},
      {"rank 5, 45 entries",
       45, 5, {{0, "row 1 1"}, {9, "row 10 1"}, {10, "sep 1"}, {11, "row 11 0"}, {40, "row 40 0"}, {41, "sep -1"}, {42, "row 41 -1"}}, 2},
      {"exactly 20 entries", 20, 5, {{0, "row 1 0"}, {19, "row 20 0"}}, 0},
      {"rank 1, 45 entries", 45, 1, {{9, "row 10 1"}, {10, "sep 1"}, {46 - 1, "row 45 0"}}, 1},
  };
  BoardArena* board = Board();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    board->gameObject()->SetActive(true);
    // Rows of the previous case have to be hidden before the pools are cleared, because they stay
    // under the parent and nothing would refer to them afterwards. With empty pools, the size of
    // poolsBarrierItem counts this case's separators alone.
    for (auto* row : board->poolsPlayerItem) row->SetActive(false);
    for (auto* row : board->poolsBarrierItem) row->SetActive(false);
    board->poolsPlayerItem.clear();
    board->poolsBarrierItem.clear();
    // The crafted room carries no rank, so the projection depends on this static value being set
    // before BuildList.
    ArenaSetup::rankCurrent = c.rank;
    board->BuildList(Crafted(c.count));
    const auto shown = Shown(board);
    // The size has to be right before the list is indexed: 45 rows with two separators make 47.
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(c.count + c.separators));
    for (const auto& [index, text] : c.at) EXPECT_EQ(shown[static_cast<std::size_t>(index)], text) << index;
    EXPECT_EQ(board->poolsBarrierItem.size(), static_cast<std::size_t>(c.separators));
  }
}

// The tree holds no record for the player, so the visit itself creates room 0 at rank 1 and puts
// the player in it as its first entry.
TEST_F(ArenaBoardTest, AFirstVisitJoinsAndShowsTheOwnRowAlone) {
  BoardArena* board = Visit();
  EXPECT_EQ(board->state(), BoardArena::State::waiting);
  EXPECT_EQ(GameSetup::gameMode, GameMode::arena);
  EXPECT_EQ(Shown(board), std::vector<std::string>{"row 1 0"});
  EXPECT_TRUE(board->mine->gameObject()->activeSelf()) << "the fixed own row";
  EXPECT_TRUE(board->mine->borderMineObj->activeSelf());
  EXPECT_FALSE(board->noticeNoData->activeSelf());
  // Red marks a room that still lacks entries for its start at 20; a room that has them shows
  // 20/20 in green.
  EXPECT_NE(board->roomText->text().find(GameExtension::ToColor("1/20", "FF0000FF")), std::string::npos)
      << board->roomText->text();
  EXPECT_EQ(board->noticeText->text(), Text("notice_waitingPlayersArena"));
  EXPECT_TRUE(board->buttonPlay->activeSelf());
  EXPECT_EQ(ArenaSetup::rankCurrent, 1);
  EXPECT_GE(board->stageSelected, 5) << "the stage of the room it created";
  EXPECT_EQ(Record(me)->room, 0);
}

TEST_F(ArenaBoardTest, ARunningRoomCountsDownToItsEndAndAnEndedOneToItsSettlement) {
  PutRecord(me, 3, 2);
  auto others = std::vector<ArenaAPI::Entry>{};
  // Nineteen others and the player make exactly the 20 entries shown in the room line.
  for (int i = 0; i < 19; ++i) others.push_back(Run("o" + std::to_string(i), 100 + i, 1));
  others.push_back(Run(me, 50, 1));
  // The room was created 3 hours ago and started 2 hours ago. The countdown runs from the start,
  // so 24 hours less 2 leave the 22:00:00 checked below.
  PutRoom(3, 2, 3, others, 2);
  BoardArena* board = Visit();
  EXPECT_EQ(board->state(), BoardArena::State::running);
  EXPECT_NE(board->roomText->text().find(GameExtension::ToColor("20/20", "00FF00FF")), std::string::npos);
  EXPECT_EQ(board->noticeText->text(), Text("endIn"));
  EXPECT_EQ(board->durationText->text(), Text("endIn") + ": 22:00:00");
  EXPECT_TRUE(board->buttonPlay->activeSelf());
  // The board is closed so that the next Visit opens it anew and starts another visit.
  Board_UIs::Instance()->CloseBoard("BoardArena");

  // Ended two seconds short of the settlement: no play, and the countdown's end runs a visit that settles.
  tree->Data().Set(engine::CloudPath::Parse(Arena::RoomPath(3, 2)).value(), nullptr);
  // Started 25 hours less 2 seconds ago: the 24 hours of play are over and the further hour before
  // the settlement has 2 seconds left. Dividing by 3600 turns the seconds into the hours PutRoom
  // takes.
  PutRoom(3, 2, 30, others, 25.0 - 2.0 / 3600.0);
  board = Visit();
  EXPECT_EQ(board->state(), BoardArena::State::ended);
  EXPECT_EQ(board->noticeText->text(), Text("notice_summaryArena"));
  EXPECT_EQ(board->durationText->text(), Text("endIn") + ": 00:00:02");
  EXPECT_FALSE(board->buttonPlay->activeSelf());
  // Three seconds pass the mark by one; a room exactly 25 hours after its start is not yet due for
  // settlement.
  wallClock_->AdvanceSeconds(3);
  // The settled flag is awaited before the state, because the state is still ended from the visit
  // before and a wait for it to leave visiting could pass at once.
  EXPECT_TRUE(Until([&] { return board->settled(); })) << "the new visit settled the room";
  EXPECT_TRUE(Until([&] { return board->state() != BoardArena::State::visiting; }));
  EXPECT_EQ(Record(me)->rank, 3) << "20 entries move nobody";
  EXPECT_TRUE(board->boardReward->gameObject()->activeSelf());
}

TEST_F(ArenaBoardTest, TheRewardIsCreditedOnceEvenWhenTheJoinFails) {
  Put(Arena::RoomPath(5, 1) + "/activate", false);
  // The result waits in a room that is already deactivated: second place at rank 5 with one rank
  // up, so collecting it moves the player to rank 6.
  Put(Arena::RoomPath(5, 1) + "/resultDatas/" + me, {{"id", me}, {"rank", 5}, {"top", 2}, {"rankPlus", 1}});
  PutRecord(me, 5, 1);
  tree->Data().Set(engine::CloudPath::Parse(Arena::RankInfoPath(6)).value(), nullptr);  // rank 6 cannot be joined
  // The balances are read before the visit because the visit itself credits the reward.
  const int gold = GameDatas::Gold(), gem = GameDatas::Gem();
  BoardArena* board = Visit();
  EXPECT_EQ(board->state(), BoardArena::State::disconnected);
  EXPECT_EQ(board->noticeText->text(), Text("notice_arenaDisconnected"));
  EXPECT_FALSE(board->buttonPlay->activeSelf());
  // The reward belongs to the rank that was played, 5, and not to the new rank 6.
  const auto reward = ResourcesData::GetArenaReward().GetGift(5, 2);
  ASSERT_FALSE(reward.empty());
  int goldPlus = 0, gemPlus = 0;
  // Gifts not named Gift_Gold are summed as gems, so the totals hold only while this reward
  // consists of gold and gems.
  for (const auto& gift : reward) (gift->name == "Gift_Gold" ? goldPlus : gemPlus) += gift->count;
  EXPECT_EQ(GameDatas::Gold(), gold + goldPlus);
  EXPECT_EQ(GameDatas::Gem(), gem + gemPlus);
  // The rank change was stored before the join failed, so being disconnected does not undo it.
  EXPECT_EQ(Record(me)->rank, 6);
  EXPECT_TRUE(board->boardReward->gameObject()->activeSelf());
  Board_UIs::Instance()->CloseBoard("BoardArena");
  // The second visit finds no result left to collect, so the balance has to stay where the first
  // one put it.
  Visit();
  EXPECT_EQ(GameDatas::Gold(), gold + goldPlus) << "nothing twice";
}

TEST_F(ArenaBoardTest, AClosedVisitsAnswersAreDropped) {
  PutRecord(me, 2, 1);
  // The entry x has 20 seconds against the player's 10, so the finished list has exactly two rows.
  PutRoom(2, 1, 1, {Run(me, 10, 1), Run("x", 20, 2)});
  Board_UIs::Instance()->OpenBoard("BoardArena");
  // One frame passes between opening and closing, so the first visit is under way when it is cut
  // off.
  Frame();
  Board_UIs::Instance()->CloseBoard("BoardArena");
  BoardArena* board = Visit();
  // The extra frames give late answers of the closed visit time to arrive; if they were used,
  // their rows would show up beside those of the second visit.
  Frames(60);
  EXPECT_EQ(Shown(board), (std::vector<std::string>{"row 1 0", "row 2 0"})) << "one visit's rows, not two";
}

TEST_F(ArenaBoardTest, TheSwitchOffClosesTheBoardAndKeepsTheMode) {
  Put("ArenaVer3/activate", false);
  // A visit that goes through sets the mode to arena, so starting from normal shows that a
  // switched-off Arena leaves it untouched.
  GameSetup::gameMode = GameMode::normal;
  BoardArena* board = Visit();
  EXPECT_EQ(board->state(), BoardArena::State::closed);
  EXPECT_FALSE(board->gameObject()->activeSelf());
  EXPECT_EQ(Notice(), Text("notice_maintenanceSystem"));
  EXPECT_EQ(GameSetup::gameMode, GameMode::normal);
  Board_UIs::Instance()->OpenBoard("BoardArena");
  // Called directly on the board, since the switch keeps a visit from staying open; CloseArena
  // resets the mode, unlike the board closing itself.
  Board()->CloseArena();
  EXPECT_EQ(GameSetup::gameMode, GameMode::none) << "the close button leaves the mode";
}

TEST_F(ArenaBoardTest, NoRoomHidesPlay) {
  BoardArena* board = Board();
  board->gameObject()->SetActive(true);
  // Room -1 is the value for having no room, and the start time is left at its default.
  board->ShowRoom(-1, 24, 0, DateTime());
  EXPECT_EQ(board->roomText->text(), Text("notice_noRoomArena"));
  EXPECT_FALSE(board->buttonPlay->activeSelf());
}

TEST_F(ArenaBoardTest, PlayChecksTheBanWritesTheProfileAndStartsTheRoomsStage) {
  BoardArena* board = Visit();
  ASSERT_EQ(board->state(), BoardArena::State::waiting);
  // The ban list maps ids to flags and is read when Play is called, so a ban set after the visit
  // still takes effect.
  Put("PlayerBanned", {{me, true}});
  board->Play();
  Frames(10);
  EXPECT_EQ(Notice(), Text("notice_banned"));
  // The ban is checked before the profile is written, so a banned player leaves nothing in the
  // cloud.
  EXPECT_FALSE(Get("Profile/" + me).has_value());
  Popup_UIs::Instance()->Find("NoticePopup")->SetActive(false);
  // An entry of false does not ban, and neither does the ban of another id; both have to hold for
  // this second try to go through.
  Put("PlayerBanned", {{me, false}, {"someone", true}});
  // The level starts at hard so that the last check proves Play sets it back to normal.
  GameSetup::gameLevel = GameLevel::hard;
  board->Play();
  Frames(10);
  const auto profile = Get("Profile/" + me);
  ASSERT_TRUE(profile.has_value());
  EXPECT_EQ(profile->at("id"), me);
  EXPECT_EQ(GameSetup::stageSelected, board->stageSelected);
  EXPECT_EQ(GameSetup::gameLevel, GameLevel::normal);
}

// ---------------------------------------------------------------- rows, badges and panels

TEST_F(ArenaBoardTest, RowsShowPlaceBackgroundAndOwnBorder) {
  // The background field is an index into the row's five backgrounds, of which exactly one may be
  // active.
  struct Case {
    const char* what;
    int place;
    bool own;
    bool medal;
    int background;
  };
  // In these cases a medal place uses its own number as background, so place 2 gives 2 even for
  // the player's row. Without a medal the player's row gets 0 and another player's row gets 4.
  const Case cases[] = {
      {"own row at place 2", 2, true, true, 2},
      {"own row at place 12", 12, true, false, 0},
      {"another row at place 1", 1, false, true, 1},
      {"another row at place 12", 12, false, false, 4},
  };
  BoardArena* board = Board();
  board->gameObject()->SetActive(true);
  // The board's fixed own row serves as the sample; the same row is set up again for each case, so
  // Setup also has to undo what the case before switched on.
  ArenaPlayerItem* row = board->mine;
  row->gameObject()->SetActive(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // 3723 seconds are 1 hour, 2 minutes and 3 seconds, which gives the 01:02:03 below.
    auto entry = Run(c.own ? me : "other", 3723, 9);
    entry.playerName = "<color=red>Eve</color>";
    row->Setup(c.place, 0, entry);
    EXPECT_EQ(row->rankIcon->gameObject()->activeSelf(), c.medal);
    EXPECT_EQ(row->rankText->gameObject()->activeSelf(), !c.medal);
    EXPECT_EQ(row->borderMineObj->activeSelf(), c.own);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(row->backgrounds[static_cast<std::size_t>(i)]->activeSelf(), i == c.background);
    EXPECT_EQ(row->timeText->text(), "01:02:03");
    EXPECT_EQ(row->countKilledText->text(), "Killed: 9");
    EXPECT_FALSE(row->droneUsedItem->gameObject()->activeSelf()) << "no drone";
    EXPECT_EQ(row->nameText->parsed().text, "<color=red>Eve</color>") << "a name is text, not markup";
  }
  auto french = Run("other", 60, 1);
  french.countryCode = CountryCode::FR;
  row->Setup(5, 0, french);
  EXPECT_EQ(row->avatar->national(), CountryCode::FR) << "the row's flag";
  // At 26 hours the time no longer fits the clock form, and the row must show what GetDisplay
  // returns for it.
  auto day = Run("other", 26 * 3600, 0);
  row->Setup(20, -1, day);
  EXPECT_EQ(row->timeText->text(), GameExtension::GetDisplay(TimeSpan::FromHours(26)));
  // A projection of -1 shows the marker at index 1 and hides the one at index 0.
  EXPECT_TRUE(row->rankPlusObjs[1]->activeSelf());
  EXPECT_FALSE(row->rankPlusObjs[0]->activeSelf());
}

TEST_F(ArenaBoardTest, TheRankStrip) {
  BoardArena* board = Board();
  board->gameObject()->SetActive(true);
  ArenaRankSort* strip = board->rankSort;
  ASSERT_EQ(strip->arenaRankUIs.size(), 10u);
  struct Case {
    int rank;
    int unlocked;
  };
  // Rank 4 has to be the last case: after SetRank(0) the strip is expected to keep the text and
  // position that rank 4 left.
  for (const Case& c : {Case{1, 1}, Case{10, 10}, Case{4, 4}}) {
    SCOPED_TRACE(c.rank);
    strip->SetRank(c.rank);
    Frames(2);
    for (int i = 0; i < 10; ++i) {
      ArenaRankUI* badge = strip->arenaRankUIs[static_cast<std::size_t>(i)];
      // Badges are indexed from 0, so rank 4 unlocks indices 0 to 3 and leaves 4 to 9 locked.
      EXPECT_EQ(!badge->lockObj->activeSelf(), i < c.unlocked) << i;
      EXPECT_FLOAT_EQ(badge->transform()->localScale().x, i + 1 == c.rank ? 1.0f : 0.5f) << i;
    }
    EXPECT_EQ(strip->rankText->text(), ArenaAPI::GetRankTex(c.rank));
    // The body is moved by the negative of the badge's own x, which brings the current badge to
    // the middle of the strip.
    EXPECT_FLOAT_EQ(strip->body->localPosition().x,
                    -strip->arenaRankUIs[static_cast<std::size_t>(c.rank - 1)]->transform()->localPosition().x);
  }
  const auto before = strip->body->localPosition();
  // Rank 0 names no badge, so all of them are locked and shrunk while the text and the body stay
  // as they were.
  strip->SetRank(0);
  Frames(2);
  for (ArenaRankUI* badge : strip->arenaRankUIs) {
    EXPECT_TRUE(badge->lockObj->activeSelf());
    EXPECT_FLOAT_EQ(badge->transform()->localScale().x, 0.5f);
  }
  EXPECT_EQ(strip->rankText->text(), ArenaAPI::GetRankTex(4)) << "unchanged";
  EXPECT_EQ(strip->body->localPosition().x, before.x) << "not moved";
}

TEST_F(ArenaBoardTest, TheRewardPanelShowsTheChange) {
  BoardArena* board = Board();
  board->gameObject()->SetActive(true);
  BoardRewardArena* panel = board->boardReward;
  struct Case {
    int rankPlus;
    const char* state;
    const char* notice;
  };
  for (const Case& c : {Case{-1, "rank_down", "arena_rank_decrease"}, Case{0, "rank_noChange", "arena_rank_noChange"},
                        Case{1, "rank_up", "arena_rank_increase"}}) {
    SCOPED_TRACE(c.state);
    // Setup takes the rank that was played and the change, and shows their sum: rank 4 with -1 is
    // shown as rank 3. The gifts are passed in ready-made for rank 4 and place 7.
    panel->Setup(4, c.rankPlus, 7, ResourcesData::GetArenaReward().GetGift(4, 7));
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    ASSERT_NE(panel->anim, nullptr);
    EXPECT_TRUE(panel->anim->IsInState(c.state));
    EXPECT_EQ(panel->noticeText->text(), Text(c.notice));
    EXPECT_EQ(panel->rankText->text(), ArenaAPI::GetRankTex(4 + c.rankPlus));
    EXPECT_EQ(panel->rewardsList->icons().size(), panel->gifts.size());
    EXPECT_FALSE(panel->gifts.empty());
  }
  const int gold = GameDatas::Gold();
  panel->Close();
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  // Closing plays the reward's effects, and these frames let them run. The gold was already
  // credited by the visit, so a credit here would pay it twice.
  Frames(30);
  EXPECT_EQ(GameDatas::Gold(), gold) << "the bursts credit nothing";
}

TEST_F(ArenaBoardTest, TheInformationPanel) {
  const std::string rules = BoardInformationArena::RulesText();
  EXPECT_NE(rules.find(GameExtension::ToColor(50, "FFEB04FF")), std::string::npos);
  EXPECT_NE(rules.find(GameExtension::ToColor(60, "FFEB04FF")), std::string::npos);
  EXPECT_NE(rules.find(GameExtension::ToColor(20, "00FF00FF")), std::string::npos);
  // Six line breaks mean seven lines of rules, so adding or dropping a rule has to change this
  // number.
  EXPECT_EQ(std::count(rules.begin(), rules.end(), '\n'), 6);
  // A band whose two ends are equal is titled with one number instead of a range.
  EXPECT_EQ(RewardInfomationItem::Title(4, 10), "Top 4-10");
  EXPECT_EQ(RewardInfomationItem::Title(1, 1), "Top 1");
  BoardArena* board = Board();
  board->gameObject()->SetActive(true);
  auto* info = board->transform()->Find("BoardInformationArena")->gameObject();
  info->SetActive(true);
  Frame();
  const auto rows = info->GetComponentsInChildren<RewardInfomationItem>(true);
  // Ten ranks with six reward bands each make 60 rows. The count is asserted because rows.back()
  // is used below.
  ASSERT_EQ(rows.size(), 60u);
  for (const RewardInfomationItem* row : rows) {
    ASSERT_NE(row->rankTitle, nullptr);
    EXPECT_EQ(row->rewardsList->icons().size(), ResourcesData::GetArenaReward().GetGift(row->rankTitle->rank(), row->topX).size());
  }
  EXPECT_EQ(rows.back()->rankTitle->rank(), 10);
}

// Plain TEST without the fixture: the reward table needs neither an engine nor a cloud tree.
TEST(ArenaReward, BandsByPlaceAndTheAuthoringMultiplier) {
  ArenaReward reward;
  GoldGift gold;
  reward.rewardRanks.resize(10);
  for (auto& row : reward.rewardRanks) {
    // Each band gets a different count, so the count that comes back tells which band GetGift
    // chose.
    row.top1 = {{&gold, 100}};
    row.top2 = {{&gold, 2}};
    row.top3 = {{&gold, 3}};
    row.top4_10 = {{&gold, 4}};
    row.top11_39 = {{&gold, 11}};
    row.top40_50 = {{&gold, 40}};
  }
  // The places sit on the edges of the bands: 39 is still in the fourth-to-last list with 11,
  // while 40 opens the last one. Place 0 falls into the first band instead of returning nothing.
  for (auto [top, count] : {std::pair{1, 100}, {3, 3}, {10, 4}, {39, 11}, {40, 40}, {50, 40}, {0, 100}}) {
    const auto gifts = reward.GetGift(2, top);
    ASSERT_EQ(gifts.size(), 1u) << top;
    EXPECT_EQ(gifts[0]->count, count) << top;
  }
  // Ranks run from 1 to 10, so 11 and 0 lie just outside the table and give an empty list.
  EXPECT_TRUE(reward.GetGift(11, 1).empty());
  EXPECT_TRUE(reward.GetGift(0, 1).empty());
  // The counts are scaled in place by 1 + 0.5 x (rank - 1): 100 stays 100 at rank 1, becomes 150
  // at rank 2 and 550 at rank 10. A second call would scale them again.
  reward.Caculate();
  EXPECT_EQ(reward.rewardRanks[0].top1[0].count, 100);
  EXPECT_EQ(reward.rewardRanks[1].top1[0].count, 150);
  EXPECT_EQ(reward.rewardRanks[9].top1[0].count, 550);
  EXPECT_EQ(reward.rewardRanks[1].top2[0].count, 3) << "truncated";
  // The entries share this one GoldGift, so a count written into it would carry over from one band
  // to another.
  EXPECT_EQ(gold.count, 0) << "the asset is not changed";
}

}  // namespace
}  // namespace gametest

namespace gametest {
namespace {

// A tap on a row opens the popup with that player's cloud profile, its
// texts shown as text; no profile (too short an id, none stored, a failed
// read) closes it.
TEST_F(ArenaBoardTest, ARowOpensThePlayersProfile) {
  const auto& heroes = ResourcesData::GetHeroDatabases();
  // Two heroes are the minimum, one for the cell the player owns and one for the cell that stays
  // locked.
  ASSERT_GE(heroes.size(), 2u);
  Profile amy;
  amy.id = "amy1";
  amy.playerName = "<b>Amy</b>";
  amy.level = 7;
  amy.expRatio = 0.5f;
  amy.national = CountryCode::VN;
  amy.starCollected = 12;
  // Only the hero at index 1 is owned, so the cells at 1 and 0 can be compared below as unlocked
  // and locked.
  amy.heroes = {{heroes[1]->heroID, 7}};
  // The profile's JSON is written out as text and parsed again to obtain the nlohmann value the
  // tree is seeded with.
  Put("Profile/amy1", nlohmann::json::parse(JsonParse::ToJson(amy.ToJson())));
  // The rank picture is drawn from the Arena record, not from the profile, so the record has to be
  // stored as well.
  PutRecord("amy1", 4, 0);

  BoardArena* board = Board();
  board->gameObject()->SetActive(true);
  ArenaPlayerItem* row = board->mine;
  row->gameObject()->SetActive(true);
  // The row takes the id from its entry, so Setup must run before the click is sent through the
  // button as a real tap would be.
  auto tap = [&](const std::string& id) {
    row->Setup(3, 0, Run(id, 100, 1));
    row->gameObject()->GetComponent<engine::ui::Button>()->onClick.Invoke();
  };
  tap("amy1");
  auto* popup = Popup_UIs::Instance()->Find(PopupProfilePlayer::popupName);
  ASSERT_NE(popup, nullptr);
  ProfileTable* table = popup->GetComponent<PopupProfilePlayer>()->table;
  // The id and the rank picture are awaited together because profile and Arena record are stored
  // in different places and may arrive in different frames.
  ASSERT_TRUE(Until([&] { return table->id == "amy1" && table->rank->images[0]->sprite()->name == "arena_rank_4"; }));
  EXPECT_TRUE(popup->activeSelf());
  EXPECT_EQ(table->playerNameText->text(), "<b>Amy</b>");
  EXPECT_FALSE(table->playerNameText->textComponent->richText()) << "another player's name is no markup";
  EXPECT_FALSE(table->playerNameText->interactable()) << "the popup's name cannot be edited";
  EXPECT_EQ(table->idText->parsed().text, "ID: amy1");
  EXPECT_EQ(table->levelText->text(), "Level 7");
  EXPECT_FLOAT_EQ(table->expBar->fillAmount(), 0.5f);
  EXPECT_EQ(table->flag->national(), CountryCode::VN);
  EXPECT_NE(table->starText->text().find("12"), std::string::npos);
  ASSERT_EQ(table->heroStruct.objs.size(), heroes.size()) << "a cell for every hero";
  // The cells follow the order of the hero database, so index 1 is the hero put into the profile
  // above.
  auto* owned = table->heroStruct.objs[1]->GetComponent<CharacterProfileItem>();
  EXPECT_EQ(owned->levelText->text(), "Lvl.7");
  EXPECT_FALSE(owned->lockedObj->activeSelf());
  auto* lacking = table->heroStruct.objs[0]->GetComponent<CharacterProfileItem>();
  EXPECT_EQ(lacking->levelText->text(), "");
  EXPECT_TRUE(lacking->lockedObj->activeSelf());
  EXPECT_EQ(table->droneStruct.objs.size(), ResourcesData::GetDroneDatabases().size());

  struct Case {
    const char* what;
    std::string id;
    bool failRead;
  };
  const Case cases[] = {{"an id of one character", "x", false}, {"no stored profile", "ghost", false},
                        {"a failed read", "amy1", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // failAt is an absolute request number, so the next request to go out is issued + 1.
    if (c.failRead) faults->failAt = faults->issued + 1;
    tap(c.id);
    EXPECT_TRUE(Until([&] { return !popup->activeSelf(); }));
    // The table is filled only from a profile that arrived, so a failed lookup closes the popup
    // without clearing it.
    EXPECT_EQ(table->id, "amy1") << "the popup keeps what it showed last";
  }
  // An empty id does nothing: the popup stays as it was.
  popup->SetActive(true);
  PopupProfilePlayer::Show("");
  Frames(5);
  EXPECT_TRUE(popup->activeSelf());
}

}  // namespace
}  // namespace gametest

namespace gametest {
namespace {

// The rows show their entries' flags, fetched from a flag server; the board
// is drawn to build/profile-shots/arena-flags.png for people to see.
TEST_F(ArenaBoardTest, TheRowsShowTheirPlayersFlags) {
  engine::testing::LoopbackHttpServer server([](httplib::Server& s, const auto&) {
    s.Get(R"(/flags/([a-z]+)\.png)", [](const httplib::Request& req, httplib::Response& res) {
      const std::string code = req.matches[1];
      // The colour is derived from the two letters so that the countries can be told apart in the
      // picture: vn gives 118 x 7 + 110 x 13 = 2256, which is 208 after the cast to one byte, and
      // fr gives 148.
      const auto shade = static_cast<Uint8>(code[0] * 7 + code[1] * 13);
      res.set_content(testsupport::Png(48, 32, shade, static_cast<Uint8>(255 - shade), 120, true), "image/png");
    });
  });
  engine::RenderOptions options;
  // Headless rendering needs no window, yet the attached UI can still be captured in a screenshot.
  options.headless = true;
  auto* render = &eng().AddSystem<engine::RenderSystem>(options);
  eng().GetSystem<engine::ui::UiSystem>()->AttachTo(*render);
  // The {0} in the address is replaced by the country code; the server's pattern accepts
  // lower-case letters only.
  NationalAPI::UseUrl(server.Url("/flags/{0}.png"));
  Downloader::CreateInstance();
  // The entry without a country sits between the others to show that a missing flag does not shift
  // its neighbours.
  const CountryCode countries[] = {CountryCode::VN, CountryCode::FR, CountryCode::none, CountryCode::BR, CountryCode::JP};
  PutRecord(me, 1, 0);
  std::vector<ArenaAPI::Entry> entries;
  for (int i = 0; i < 5; ++i) {
    // Times fall from 900 to 500 seconds, so p0 to p4 keep this order in the list and rows[i]
    // belongs to countries[i]. The player's 50 seconds come last.
    auto e = Run("p" + std::to_string(i), 900 - 100 * i, 10 - i);
    e.countryCode = countries[i];
    entries.push_back(e);
  }
  entries.push_back(Run(me, 50, 1));
  PutRoom(1, 0, 1, entries);
  BoardArena* board = Visit();
  std::vector<ArenaPlayerItem*> rows;
  for (engine::Transform* child : board->playerItemParent->children())
    if (auto* row = child->gameObject()->GetComponent<ArenaPlayerItem>(); row && child->gameObject()->activeSelf())
      rows.push_back(row);
  ASSERT_EQ(rows.size(), entries.size());
  auto flagsIn = [&] {
    // A row without a country has no flag to fetch, so it is not waited for.
    for (ArenaPlayerItem* row : rows)
      if (row->avatar->national() != CountryCode::none && row->avatar->loadingObj->activeSelf()) return false;
    return true;
  };
  // The server answers in real time, so the loop sleeps between frames: 2500 rounds of 2 ms allow
  // at least 5 seconds. Each frame advances the game by 1 ms only, which keeps the board almost
  // unchanged meanwhile.
  for (int i = 0; i < 2500 && !flagsIn(); ++i) {
    Frame(0.001);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_TRUE(flagsIn());
  for (std::size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(ToString(countries[i]));
    EXPECT_EQ(rows[i]->avatar->national(), countries[i]);
    // The comparison works both ways: the default icon must be there for no country and must be
    // gone for each real one.
    EXPECT_EQ(rows[i]->avatar->icon->sprite() == NationalAPI::GetIconDefault(), countries[i] == CountryCode::none);
  }
  Frames(3);
  const auto out = std::filesystem::path(ENGINE_SOURCE_DIR) / "build" / "profile-shots";
  // Creating directories that already exist is no error, so the test can be run repeatedly and
  // overwrites its picture.
  std::filesystem::create_directories(out);
  render->Screenshot((out / "arena-flags.png").string());
}

}  // namespace
}  // namespace gametest
