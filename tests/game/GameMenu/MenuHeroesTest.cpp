// The heroes page and the hero board: what they show for saved states, what
// their buttons spend and save, the badges, and the hero trial.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <engine/scene/GameObject.h>

#include "GameMenu/Boards/BoardHeroInfomation/BoardHeroInfomation.h"
#include "GameMenu/Boards/BoardHeroInfomation/HeroPropertyItem.h"
#include "GameMenu/Menu/Menu.h"
#include "GameMenu/Tabs/TabHeroes/HeroInventory.h"
#include "GameMenu/Tabs/TabHeroes/HeroInventoryItem.h"
#include "GameMenu/Tabs/TabHeroes/TabHeroMenu.h"
#include "GameMenu/Tabs/TabHeroes/TabHeroes.h"
#include "GameMenu/UIs/HeroMenuItemNotification.h"
#include "GameMenu/UIs/ShopMenuItemNotification.h"
#include "Scripts/BoardUIs/Board_UIs.h"
#include "Scripts/BoardUIs/Popup_UIs.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/GameSetup.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Others/GameExtension.h"
#include "Scripts/Others/ImageUI.h"
#include "Scripts/Others/ObjectRenderer/ObjectRenderer.h"
#include "Scripts/Others/RemoteConfigClient.h"
#include "game/FixedRemoteConfig.h"
#include "game/GameSceneFixture.h"

using engine::GameObject;

namespace {

// An unset reference counts as not shown, so a false result does not prove that the object exists.
// Only the object's own flag is read; a hidden parent makes no difference here.
bool Shown(const engine::Ref<GameObject>& o) { return o.get() && o.get()->activeSelf(); }

// The tests change saved data through GameDatas and then read the scene's own components. OpenMenu
// must come before OpenBoard or Cell, because both work on objects of the loaded menu scene.
class MenuHeroesTest : public gametest::GameSceneFixture {
 public:
  // The page is left in the tab field instead of being returned, since gtest's ASSERT macros need
  // a function that returns void.
  void OpenMenu() {
    ASSERT_TRUE(eng().LoadSceneNow("GameMenu"));
    Frames(5);
    Menu::Instance()->SelectTab(1);
    Frames(2);
    tab = eng().FindObjectOfType<TabHeroes>();
    ASSERT_NE(tab, nullptr);
  }
  // ShowHero comes first because ShowInfomation takes no hero and opens the board for the one on
  // the page. The check is an EXPECT because this helper returns a value. Callers close the board
  // before they open it for another hero.
  BoardHeroInfomation* OpenBoard(HeroID id) {
    tab->ShowHero(ResourcesData::GetHeroDatabase(id));
    tab->ShowInfomation();
    Frames(2);
    auto* board = Board_UIs::Instance()->GetBoard("BoardHeroInfomation")->GetComponent<BoardHeroInfomation>();
    EXPECT_TRUE(Board_UIs::Instance()->IsBoardOpening("BoardHeroInfomation"));
    return board;
  }
  // Gives null when no cell holds the hero. Cells without a database are skipped, so an empty slot
  // is never dereferenced.
  HeroInventoryItem* Cell(HeroID id) {
    for (const auto& ref : eng().FindObjectOfType<HeroInventory>()->items())
      if (HeroInventoryItem* item = ref.get(); item && item->database && item->database->heroID == id) return item;
    return nullptr;
  }
  // The button's image index is the signal: index 0 means the row can take a point, and any other
  // index means it cannot.
  static bool RowActive(HeroPropertyItem* row) { return row->buttonUpgrade->index() == 0; }
  // Each active flag adds 0 or 1, so the sum is the number of lit nodes, which the tests compare
  // with the points spent in that row.
  static int NodesShown(HeroPropertyItem* row) {
    int n = 0;
    for (GameObject* node : row->nodes()) n += node->activeSelf();
    return n;
  }
  // Points into the loaded scene, so it has to be fetched again after each load of GameMenu.
  TabHeroes* tab = nullptr;
};

TEST_F(MenuHeroesTest, TheHeroBoardShowsTheSavedStateOfEachHero) {
  struct Case {
    const char* name;
    HeroID hero;
    // Runs after the menu is open and before the board opens. Saves add up from case to case, so
    // each case uses a different hero.
    std::function<void()> save;
    bool select, selected, upgrade, max, unlock;
    // Points left are the hero's level less the points spent over the three rows.
    int points;
    // False for two different reasons in the table: megan has a point but is locked, while zane is
    // owned but has no point left and full rows.
    bool rowsActive;
    int damageNodes;
  };
  const Case cases[] = {
      {"locked", HeroID::megan, [] {}, false, false, false, false, true, 1, false, 0},
      {"main, level 3, one point spent", HeroID::raphen,
       [] {
         // Level 3 less the one point spent in row 1 leaves the 2 points expected below.
         GameDatas::SetLevelHero(HeroID::raphen, 3);
         GameDatas::SetLevelSkillHero(HeroID::raphen, 1, 1);
       },
       false, true, true, false, false, 2, true, 1},
      {"owned at level 60, every point spent", HeroID::zane,
       [] {
         GameDatas::UnlockHero(HeroID::zane);
         GameDatas::SetLevelHero(HeroID::zane, 60);
         // Three rows of 20 use up all 60 points of level 60, so none is left.
         for (int i = 1; i <= 3; ++i) GameDatas::SetLevelSkillHero(HeroID::zane, i, 20);
       },
       true, false, false, true, false, 0, false, 20},
  };
  OpenMenu();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.save();
    // Ample gold in each case, so a dark badge can only come from the hero being locked or at the
    // top level.
    GameDatas::Gold(1000000);
    BoardHeroInfomation* board = OpenBoard(c.hero);
    const HeroDatabase* hero = ResourcesData::GetHeroDatabase(c.hero);
    EXPECT_EQ(board->nameText->text(), hero->heroName);
    EXPECT_EQ(board->levelText->text(), std::to_string(hero->level()));
    EXPECT_EQ(board->levelTextFade->text(), board->levelText->text());
    EXPECT_EQ(board->damageText->text(), GameExtension::ToText(hero->GetData()->damage));
    EXPECT_EQ(board->hpText->text(), GameExtension::ToText(hero->GetData()->maxHp));
    EXPECT_EQ(Shown(board->buttonSelect), c.select);
    EXPECT_EQ(Shown(board->selectedObj), c.selected);
    EXPECT_EQ(Shown(board->buttonUpgrade), c.upgrade);
    EXPECT_EQ(Shown(board->upgradeMaxObj), c.max);
    EXPECT_EQ(Shown(board->buttonUnlockByGem), c.unlock);
    EXPECT_EQ(Shown(board->buttonUnlockByInApp), c.unlock);
    EXPECT_EQ(board->upgradePointText->text(), std::to_string(c.points));
    for (HeroPropertyItem* row : {board->damageProperty, board->hpProperty, board->skillProperty}) {
      EXPECT_EQ(RowActive(row), c.rowsActive);
      EXPECT_EQ(Shown(row->highlightUpgrade), c.rowsActive);
      // Holds for zane too, whose rows have 20 points each: points fill the nodes and do not move
      // this label.
      EXPECT_EQ(row->levelText->text(), "Lv.1") << "the row's label shows the rank";
    }
    EXPECT_EQ(NodesShown(board->damageProperty), c.damageNodes);
    // Both prices are checked in each case, even when the button that goes with them is hidden.
    EXPECT_EQ(board->priceUpgrade->text(), "<sprite name=gold_icon> " + std::to_string(hero->priceUpgrade()));
    EXPECT_EQ(board->priceUnlock->text(), "<sprite name=gem_icon> " + std::to_string(hero->priceUnlock.value()));
    EXPECT_EQ(board->NoticeActivate(), c.upgrade) << "the badge: an affordable upgrade below level 60";
    Board_UIs::Instance()->CloseBoard();
  }
}

TEST_F(MenuHeroesTest, SkillRowsSpendPointsUpToTheRankCapAndResetForFree) {
  GameDatas::SetLevelHero(HeroID::raphen, 25);
  // With 19 of 25 points spent, 6 are left and row 1 is one short of its cap.
  GameDatas::SetLevelSkillHero(HeroID::raphen, 1, 19);
  OpenMenu();
  BoardHeroInfomation* board = OpenBoard(HeroID::raphen);
  const HeroDatabase* hero = ResourcesData::GetHeroDatabase(HeroID::raphen);
  // The base damage, read from the stored data; GetData() gives the figure with the skill points
  // applied.
  const float damage0 = ResourcesData::GetHeroDatabase(HeroID::raphen)->data->damage;
  board->damageProperty->Upgrade();
  EXPECT_EQ(hero->GetLevelSkill(1), 20);
  EXPECT_EQ(board->upgradePointText->text(), "5") << "the board redrew on the saved change";
  EXPECT_FALSE(RowActive(board->damageProperty)) << "rank 1 caps a row at 20";
  EXPECT_TRUE(RowActive(board->hpProperty));
  EXPECT_EQ(NodesShown(board->damageProperty), 20);
  // Five points are still free here, so it is the row's cap that refuses the upgrade and not a
  // lack of points.
  board->damageProperty->Upgrade();
  EXPECT_EQ(hero->GetLevelSkill(1), 20) << "a full row saves nothing";
  // Each point adds 12% of the base, so 20 points add 240% and the result is 3.4 times the base
  // damage.
  EXPECT_NEAR(hero->GetData()->damage, damage0 * (1 + 0.12f * 20), 0.01f);

  // Uses up the last 5 points, so the skill row stops at 5, far below its cap.
  for (int i = 0; i < 5; ++i) board->skillProperty->Upgrade();
  EXPECT_EQ(hero->GetLevelSkill(3), 5);
  EXPECT_EQ(board->upgradePointText->text(), "0");
  for (HeroPropertyItem* row : {board->damageProperty, board->hpProperty, board->skillProperty})
    EXPECT_FALSE(RowActive(row)) << "no point left";
  // The opposite refusal to the full row above: this row is empty, but no point is left to spend.
  board->hpProperty->Upgrade();
  EXPECT_EQ(hero->GetLevelSkill(2), 0);

  const int gold = GameDatas::Gold();
  board->ResetSkill();
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(hero->GetLevelSkill(i), 0);
  // All 25 points come back, one for each level, because the reset clears the rows and leaves the
  // level alone.
  EXPECT_EQ(board->upgradePointText->text(), "25");
  EXPECT_EQ(hero->level(), 25);
  EXPECT_EQ(GameDatas::Gold(), gold) << "the reset is free";
}

TEST_F(MenuHeroesTest, TheLevelUpgradeSpendsItsGoldOnceAndUnlockingSpendsGems) {
  OpenMenu();
  BoardHeroInfomation* board = OpenBoard(HeroID::raphen);
  const HeroDatabase* raphen = ResourcesData::GetHeroDatabase(HeroID::raphen);
  // One gold short of two upgrades: 4399 pays the first price of 2000 and leaves 2399, just under
  // the second price of 2400.
  GameDatas::Gold(2000 + 2400 - 1);
  board->Upgrade();
  EXPECT_EQ(raphen->level(), 2);
  EXPECT_EQ(GameDatas::Gold(), 2399);
  EXPECT_EQ(board->levelText->text(), "2");
  EXPECT_EQ(board->priceUpgrade->text(), "<sprite name=gold_icon> 2400");
  board->Upgrade();
  EXPECT_EQ(raphen->level(), 2) << "2399 gold does not pay 2400";
  EXPECT_EQ(GameDatas::Gold(), 2399);
  EXPECT_TRUE(Popup_UIs::IsPopupOpening()) << "the not-enough notice";

  Board_UIs::Instance()->CloseBoard();
  board = OpenBoard(HeroID::megan);
  // One gem below the price of 300, so the hero has to stay locked.
  GameDatas::Gem(299);
  board->UnlockByGem();
  EXPECT_FALSE(ResourcesData::GetHeroDatabase(HeroID::megan)->unlocked());
  // 350 less the price of 300 leaves the 50 gems checked below. The board stays open, so its
  // buttons must change without being reopened.
  GameDatas::Gem(350);
  board->UnlockByGem();
  EXPECT_TRUE(ResourcesData::GetHeroDatabase(HeroID::megan)->unlocked());
  EXPECT_EQ(GameDatas::Gem(), 50);
  EXPECT_TRUE(Shown(board->buttonSelect)) << "the board redrew for the owned hero";
  board->Select();
  EXPECT_EQ(GameDatas::heroSelected(), HeroID::megan);
  EXPECT_TRUE(Shown(board->selectedObj));
}

TEST_F(MenuHeroesTest, TheHeroesPageShowsAPickedHeroAndItsButtons) {
  for (bool team : {false, true}) {
    SCOPED_TRACE(team ? "team on" : "team off");
    // Set before OpenMenu, so the page is loaded with this pass's flag already in place.
    RemoteConfigClient::Use(std::make_shared<gametest::FixedRemoteConfig>(
        std::map<std::string, nlohmann::json>{{"enabled_hero_team", team}}));
    OpenMenu();
    EXPECT_EQ(TabHeroMenu::Instance()->tabSelected(), TabHeroMenu::Instance()->GetTab(0));
    ASSERT_EQ(tab->database, ResourcesData::GetHeroDatabase(HeroID::raphen)) << "the main hero first";
    EXPECT_NE(tab->preview->shown(), nullptr);
    EXPECT_TRUE(Shown(tab->selectedObj));
    EXPECT_EQ(Shown(tab->buttonTeamMatch), team);
    HeroInventoryItem* megan = Cell(HeroID::megan);
    HeroInventoryItem* zane = Cell(HeroID::zane);
    ASSERT_TRUE(megan && zane);
    EXPECT_EQ(eng().FindObjectOfType<HeroInventory>()->items().size(), ResourcesData::GetHeroDatabases().size());
    megan->Select();
    EXPECT_EQ(tab->database->heroID, HeroID::megan);
    EXPECT_TRUE(Shown(megan->selectingObj));
    EXPECT_TRUE(Shown(megan->lockObj));
    EXPECT_TRUE(Shown(tab->buttonTry) && Shown(tab->buttonUnlock));
    // A locked hero offers only the trial and the unlock; the team button stays hidden even when
    // the flag is on.
    EXPECT_FALSE(Shown(tab->buttonUpgrade) || Shown(tab->buttonSelect) || Shown(tab->buttonTeamMatch));
    zane->Select();
    EXPECT_FALSE(Shown(megan->selectingObj)) << "the marker moves";
    EXPECT_TRUE(Shown(zane->selectingObj));
    EXPECT_TRUE(Shown(Cell(HeroID::raphen)->selectedObj)) << "the main hero's marker stays until Select";
    // Zane is the hero on the page, and no frame runs before the next checks, so the buttons must
    // change as part of the save itself.
    GameDatas::UnlockHero(HeroID::zane);
    EXPECT_TRUE(Shown(tab->buttonSelect));
    EXPECT_EQ(Shown(tab->buttonTeamMatch), team);
    tab->Select();
    EXPECT_EQ(GameDatas::heroSelected(), HeroID::zane);
    EXPECT_TRUE(Shown(zane->selectedObj));
    EXPECT_FALSE(Shown(Cell(HeroID::raphen)->selectedObj));
    // Puts the main hero back, since the next pass expects the page to open on raphen.
    GameDatas::heroSelected(HeroID::raphen);
    GameDatas::SetLevelHero(HeroID::zane, 1);
    // The config is set through a static call and would otherwise stay in place after the loop.
    RemoteConfigClient::Use(nullptr);
  }
}

TEST_F(MenuHeroesTest, TryingAHeroPlaysStageOneWithItAtTheChosenDifficulty) {
  OpenMenu();
  GameSetup::gameLevel = GameLevel::hard;
  // Any stage but 1 would do: it shows that the trial sets the stage itself, while the difficulty
  // chosen above is kept.
  GameSetup::stageSelected = 7;
  Cell(HeroID::brucy)->Select();
  tab->Try();
  EXPECT_EQ(GameSetup::gameMode, GameMode::tryHero);
  EXPECT_EQ(GameSetup::heroTry, HeroID::brucy);
  EXPECT_EQ(GameSetup::stageSelected, 1);
  EXPECT_EQ(GameSetup::gameLevel, GameLevel::hard);
  // During a trial GameSetup answers with the tried hero; the saved choice in GameDatas is a
  // separate value.
  EXPECT_EQ(GameSetup::heroSelected(), HeroID::brucy);
  ASSERT_TRUE(RunUntilScene("GamePlay"));
}

TEST_F(MenuHeroesTest, BackFromATrialTheHeroesPageShowsTheTriedHero) {
  // The state a trial leaves behind, set by hand before the scene loads. OpenMenu is not used
  // because it selects tab 1 itself and would hide whether the menu does so.
  GameSetup::gameMode = GameMode::tryHero;
  GameSetup::heroTry = HeroID::mike;
  ASSERT_TRUE(eng().LoadSceneNow("GameMenu"));
  Frames(5);
  EXPECT_TRUE(Menu::Instance()->IsOpenTab(1));
  tab = eng().FindObjectOfType<TabHeroes>();
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(tab->database, ResourcesData::GetHeroDatabase(HeroID::mike));
  // The page takes the trial mode back to none once it has shown the hero, while the saved main
  // hero stays as it was.
  EXPECT_EQ(GameSetup::gameMode, GameMode::none);
  EXPECT_EQ(GameDatas::heroSelected(), HeroID::raphen) << "a trial chooses nothing";
}

TEST_F(MenuHeroesTest, BadgesLightForAnAffordableUpgradeBelowLevelSixty) {
  OpenMenu();
  auto* heroesBadge = Menu::Instance()->menuUIs[1]->gameObject()->GetComponent<HeroMenuItemNotification>();
  ASSERT_NE(heroesBadge, nullptr);
  HeroInventoryItem* raphenCell = Cell(HeroID::raphen);
  HeroInventoryItem* zaneCell = Cell(HeroID::zane);
  GameDatas::UnlockHero(HeroID::zane);
  Cell(HeroID::megan)->Select();  // the page shows neither raphen nor zane
  struct Case {
    int raphenLevel, zaneLevel, gold;
    // In this table the tab's badge is lit exactly when at least one of the two cells is.
    bool heroes, raphen, zane;
  };
  const Case cases[] = {
      {1, 1, 1999, false, false, false},
      {1, 1, 2000, true, true, false},   // raphen's 2000; zane's first level costs 4000
      {1, 1, 4000, true, true, true},
      {60, 60, 1000000, false, false, false},  // nothing to buy at the top level
      {60, 59, 1000000, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.raphenLevel) + "/" + std::to_string(c.zaneLevel) + " " + std::to_string(c.gold));
    GameDatas::SetLevelHero(HeroID::raphen, c.raphenLevel);
    GameDatas::SetLevelHero(HeroID::zane, c.zaneLevel);
    // Gold is set last, after both levels, so the checks see the complete state of the case.
    GameDatas::Gold(c.gold);
    EXPECT_EQ(heroesBadge->NoticeActivate(), c.heroes);
    EXPECT_EQ(raphenCell->NoticeActivate(), c.raphen);
    EXPECT_EQ(zaneCell->NoticeActivate(), c.zane);
    // The dot is looked at apart from NoticeActivate, which only gives the answer. No frame runs
    // in between, so the saves above must already have switched it.
    auto* badge = Menu::Instance()->menuUIs[1]->transform()->Find("Badge");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->gameObject()->activeSelf(), c.heroes) << "the dot follows the gold";
  }
  // The last case leaves zane at level 59 with ample gold, so his upgrade is still affordable and
  // only the hero on the page changes.
  tab->ShowHero(ResourcesData::GetHeroDatabase(HeroID::zane));
  EXPECT_FALSE(zaneCell->NoticeActivate()) << "the hero shown lights the page's badge, not its cell";
  EXPECT_TRUE(tab->NoticeActivate());
}

TEST_F(MenuHeroesTest, TheShopBadgeLightsForADueChestOrVideosLeft) {
  struct Case {
    int chestHours;  // the free chest's time, from now
    // Counts videos already watched, not those left: at 5 none remains, at 4 there is one more.
    int videos;
    bool lit;
  };
  // The first case is the only dark one, with the chest an hour away and all videos used. The next
  // two each change one condition, and the last meets both.
  const Case cases[] = {{1, 5, false}, {-1, 5, true}, {1, 4, true}, {-1, 0, true}};
  // The badge works on a bare object, so this test loads no menu scene.
  auto& badge = *GameObject::Create("ButtonTabShop")->AddComponent<ShopMenuItemNotification>();
  for (const Case& c : cases) {
    // A negative offset puts the time in the past, which makes the chest due.
    GameDatas::TimeGetAdsChestNormal(DateTime::Now().AddHours(c.chestHours));
    GameDatas::countWatchVideoShop(c.videos);
    EXPECT_EQ(badge.NoticeActivate(), c.lit) << c.chestHours << " " << c.videos;
  }
}

}  // namespace
