// The offer boards on the real menu through the store stand-in, against the
// test's wall clock: the drone offer's rotation, the hero offers, the
// bundles, remove-ads and the rate request.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <engine/render/Sprite.h>
#include <engine/scene/GameObject.h>
#include <engine/ui/Label.h>

#include "GameMenu/Boards/BoardSale/BoardSaleDrone.h"
#include "GameMenu/Boards/BoardSale/BoardSaleEquipment.h"
#include "GameMenu/Boards/BoardSale/RemoveAds.h"
#include "GameMenu/Boards/PopupChest/PopupChestEquipment.h"
#include "GameMenu/Manager/GameMenu_Controller.h"
#include "GameMenu/Menu/Menu.h"
#include "GameMenu/Tabs/TabHeroes/TabHeroes.h"
#include "Scripts/BoardUIs/Boards/PopupNotice.h"
#include "Scripts/Datas/Characters/DroneDatabase.h"
#include "Scripts/Datas/Characters/HeroDatabase.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Language/LanguageManager.h"
#include "game/GameMenu/MenuCommerceFixture.h"

using engine::GameObject;
using engine::PurchaseOutcome;

namespace {

// Opens the menu's offer boards one at a time, scripts how the store answers and checks what the
// save holds afterwards. SetUp moves the scheduled boards thirty days ahead before the menu
// starts, so a board appears only when a test opens it. Buy queues an outcome, taps the board's
// own button and waits for the result. Failed or cancelled purchases are tried next to successful
// ones, to show that nothing is granted without payment. Two tests add a second menu controller to
// run the start schedule again on a changed save.
class MenuOffersTest : public gametest::MenuCommerceFixture {
 public:
  void SetUp() override {
    MenuCommerceFixture::SetUp();
    GameDatas::StageCurrent(3);
    // Only the boards a test opens: nothing of the start schedule is due.
    GameDatas::timeTargetDailyGift(DateTime::Now().AddDays(30));
    // These due times have to be in the save before OpenMenu, whose start reads them; a board
    // popping up by itself would cover the one under test.
    for (BoardID id : {BoardID::rate, BoardID::saleDrone, BoardID::saleHeroMegan, BoardID::saleHeroCelen,
                       BoardID::saleHeroAutobot, BoardID::saleHeroThrone})
      GameDatas::SetTimePopBoard(id, DateTime::Now().AddDays(30));
    OpenMenu();
    // Comes after OpenMenu because the board exists only in the loaded scene, which also owns it.
    drone = Board("BoardSaleDrone")->GetComponent<BoardSaleDrone>();
  }
  // The drones of the offer's list, by position.
  DroneID At(int i) const { return drone->databases[static_cast<std::size_t>(i)]->droneID; }
  std::string NoticeText() {
    // Asks for the popup through OpenPopup, so a later check that no notice is open needs it
    // hidden first.
    auto* notice = Popup_UIs::OpenPopup<PopupNotice>("NoticePopup");
    return notice ? notice->describeText->text() : "";
  }
  void Buy(const std::string& board, PurchaseOutcome outcome = PurchaseOutcome::Success) {
    // The outcome must be queued before the tap, as the tap starts the purchase. The board has to
    // be open already, or there is no button to tap.
    store->ScriptNext(outcome);
    TapPath("Board_UIs/" + board + "/Panel/ButtonBuy");
    Settle();
  }
  BoardSaleDrone* drone = nullptr;
};

TEST_F(MenuOffersTest, TheDroneOfferMovesOnEveryTwelveHoursToTheNextLockedDrone) {
  // The test names list positions 0 to 3, so at least four entries must exist.
  ASSERT_GE(drone->databases.size(), 4u);
  // Drones 1 and 3 of the list owned; 0, 2 and the rest locked.
  ResourcesData::GetDroneDatabase(At(1))->Unlock();
  ResourcesData::GetDroneDatabase(At(3))->Unlock();
  struct Visit {
    const char* name;
    double hoursLater;  // from the previous visit
    int offered;        // the list position offered
  };
  // Counted from the start, the visits fall at 0, 11 and 12 hours, and at 12 hours and one second.
  // Exactly twelve hours is not yet enough. The first turn leaves entry 0, passes the owned 1 and
  // lands on 2; the later one passes the owned 3 and comes back to 0.
  const Visit visits[] = {
      {"the first showing turns at once, from entry 0", 0, 2},
      {"eleven hours later: the same", 11, 2},
      {"twelve hours after the turn, to the second: the same", 1, 2},
      {"a second later it turns back to entry 0", 1.0 / 3600, 0},
  };
  const DateTime start = DateTime::Now();
  for (const Visit& v : visits) {
    SCOPED_TRACE(v.name);
    wallClock_->AdvanceSeconds(v.hoursLater * 3600);
    Open("BoardSaleDrone");
    EXPECT_EQ(GameDatas::droneSale(), v.offered);
    EXPECT_EQ(drone->droneNameText->text(), drone->databases[static_cast<std::size_t>(v.offered)]->droneName);
    EXPECT_EQ(drone->preview->sprite()->name, drone->databases[static_cast<std::size_t>(v.offered)]->largeImage);
    Board_UIs::Instance()->CloseBoard();
  }
  // The next change is counted from the visit that turned the offer: 12 hours and one second after
  // the start, plus 12 hours.
  EXPECT_EQ(GameDatas::timeChangeDroneSale(), start.AddHours(24).AddSeconds(1));
  EXPECT_EQ(drone->bonusText->text(), "+ <sprite name=gem_icon>300\n+ <sprite name=gold_icon>20000");
}

TEST_F(MenuOffersTest, BuyingTheDroneOfferGrantsOnceAndEndsTheOffer) {
  Open("BoardSaleDrone");
  // Kept from before the purchase, since the board may have no offer, or a different one, once
  // this drone is owned.
  const DroneDatabase* offered = drone->database();
  ASSERT_NE(offered, nullptr);
  for (PurchaseOutcome failed : {PurchaseOutcome::Failure, PurchaseOutcome::Cancelled}) {
    Buy("BoardSaleDrone", failed);
    EXPECT_FALSE(offered->unlocked());
    EXPECT_EQ(GameDatas::Gem(), 0);
    // A purchase that did not go through must leave the offer alive, or the player could not try
    // again.
    EXPECT_TRUE(GameDatas::IsActivateBoard(BoardID::saleDrone));
    EXPECT_TRUE(Board_UIs::Instance()->IsBoardOpening("BoardSaleDrone"));
  }
  Buy("BoardSaleDrone");
  EXPECT_TRUE(offered->unlocked());
  EXPECT_EQ(GameDatas::Gem(), 300);
  EXPECT_EQ(GameDatas::Gold(), 20000);
  EXPECT_FALSE(GameDatas::IsActivateBoard(BoardID::saleDrone));
  EXPECT_FALSE(Board_UIs::Instance()->IsBoardOpening("BoardSaleDrone"));
  // One entry only: the failed and the cancelled attempt leave nothing in the store's list.
  EXPECT_EQ(store->Bought(), std::vector<std::string>{"sale_drone"});
}

TEST_F(MenuOffersTest, AnOwnedDroneIsNeverOnSale) {
  // A known count, compared again further down: if the schedule had popped the board, it would no
  // longer be 1.
  GameDatas::SetCountPopBoard(BoardID::saleDrone, 1);
  // The offered drone owned, others locked: the offer moves on at once, before its 12 hours.
  ResourcesData::GetDroneDatabase(At(0))->Unlock();
  GameDatas::droneSale(0);
  // Six hours ahead, so the timed rotation is not due and only ownership can move the offer.
  const DateTime turn = DateTime::Now().AddHours(6);
  GameDatas::timeChangeDroneSale(turn);
  Open("BoardSaleDrone");
  EXPECT_TRUE(Board_UIs::Instance()->IsBoardOpening("BoardSaleDrone"));
  EXPECT_EQ(GameDatas::droneSale(), 1);
  EXPECT_EQ(GameDatas::timeChangeDroneSale(), turn) << "the rotation keeps its time";
  Board_UIs::Instance()->CloseBoard();

  // Every drone owned: the schedule passes it by, opened another way it
  // closes, and its button hides.
  for (const DroneDatabase* d : drone->databases) d->Unlock();
  // An empty DateTime lies long past, so the board is due and only the lack of a locked drone can
  // hold it back.
  GameDatas::SetTimePopBoard(BoardID::saleDrone, DateTime());
  EXPECT_FALSE(drone->onSale());
  // A new controller runs the start schedule once more on its first frame, without reloading the
  // menu.
  GameObject::Create("GameMenu_Controller")->AddComponent<GameMenu_Controller>();
  Frame();
  EXPECT_FALSE(Board_UIs::Instance()->IsBoardOpening("BoardSaleDrone"));
  EXPECT_EQ(GameDatas::GetCountPopBoard(BoardID::saleDrone), 1);
  Open("BoardSaleDrone");
  EXPECT_FALSE(Board_UIs::Instance()->IsBoardOpening("BoardSaleDrone"));
  EXPECT_EQ(Find("Pages/TabHome/Offers/ButtonSaleDrone"), nullptr);
  const int gems = GameDatas::Gem();
  // Called directly because the closed board has no button to tap; the purchase itself has to
  // refuse when nothing is on offer.
  drone->Buy();
  Settle();
  EXPECT_EQ(GameDatas::Gem(), gems) << "nothing to buy";
  EXPECT_TRUE(store->Bought().empty());
}

TEST_F(MenuOffersTest, TheHeroOffersSellTheirHeroWithItsBonusOnce) {
  struct Case {
    const char* board;
    HeroID hero;
    BoardID id;
    int gems, gold;
    bool showsHero;
  };
  const Case cases[] = {{"BoardSaleHeroMegan", HeroID::megan, BoardID::saleHeroMegan, 150, 10000, false},
                        {"BoardSaleHeroCelen", HeroID::brucy, BoardID::saleHeroCelen, 500, 50000, false},
                        {"BoardSaleHeroAutobot", HeroID::autobot, BoardID::saleHeroAutobot, 1000, 100000, true},
                        {"BoardSaleHeroThrone", HeroID::throne, BoardID::saleHeroThrone, 1500, 150000, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.board);
    // The wallet is emptied for each row, so the sums checked below are this offer's bonus alone.
    GameDatas::Gold(0);
    GameDatas::Gem(0);
    // Back to the map page, so that page 1 being open after the purchase is the purchase's doing
    // and not left over from an earlier row.
    Menu::Instance()->SelectTab(2);
    Open(c.board);
    const HeroDatabase* hero = ResourcesData::GetHeroDatabase(c.hero);
    Buy(c.board, PurchaseOutcome::Failure);
    EXPECT_FALSE(hero->unlocked());
    EXPECT_TRUE(GameDatas::IsActivateBoard(c.id));
    Buy(c.board);
    EXPECT_TRUE(hero->unlocked());
    EXPECT_EQ(GameDatas::Gem(), c.gems);
    EXPECT_EQ(GameDatas::Gold(), c.gold);
    EXPECT_FALSE(GameDatas::IsActivateBoard(c.id));
    EXPECT_FALSE(Board_UIs::Instance()->IsBoardOpening(c.board));
    EXPECT_EQ(Menu::Instance()->IsOpenTab(1), c.showsHero);
    if (c.showsHero) {
      // Opening the heroes page is not enough: it also has to show the hero just bought.
      EXPECT_EQ(Menu::Instance()->GetTab(1)->GetComponent<TabHeroes>()->database, hero);
    }
  }
  // The Autobot board's text: the hero's main skill, then the bomb talent's first level.
  auto* describe = Board("BoardSaleHeroAutobot")->transform().Find("Panel/Describe")->gameObject()->GetComponent<engine::ui::Label>();
  EXPECT_EQ(describe->text(), "* " + ResourcesData::GetHeroDatabase(HeroID::autobot)->GetDescribeSkill(3) + "\n\n* " +
                                  ResourcesData::GetTalentDatabase(TalentID::bomb)->GetTalentDescribe(1));
  // Once bought, no schedule pops them again: with all four owned no hero offer opens.
  for (BoardID id : {BoardID::saleHeroMegan, BoardID::saleHeroCelen, BoardID::saleHeroAutobot, BoardID::saleHeroThrone})
    GameDatas::SetTimePopBoard(id, DateTime());
  // Clears the screen first, so any hero offer found open below was opened by the new controller.
  Board_UIs::Instance()->CloseBoard();
  GameObject::Create("GameMenu_Controller")->AddComponent<GameMenu_Controller>();
  Frame();
  for (const Case& c : cases) EXPECT_FALSE(Board_UIs::Instance()->IsBoardOpening(c.board)) << c.board;
}

TEST_F(MenuOffersTest, TheItemBundleAddsItsCountsAndSellsAgain) {
  Open("BoardSaleItem");
  // Taken before buying, because the bundle adds to what the player has and the starting counts
  // need not be zero.
  std::vector<int> before;
  for (const auto& item : ResourcesData::GetItemDatabases()) before.push_back(item->quantity());
  const std::vector<int> bundle = {3, 3, 3, 2};  // meteor, sound wave, speed up, angel
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    Buy("BoardSaleItem");
    EXPECT_EQ(NoticeText(), language::LanguageManager::GetText("notice_purchaser_success"));
    // Hidden after each round, so that the cancelled purchase below can be shown to raise no
    // notice of its own.
    Popup_UIs::Instance()->Find("NoticePopup")->SetActive(false);
    for (std::size_t i = 0; i < bundle.size(); ++i)
      EXPECT_EQ(ResourcesData::GetItemDatabases()[i]->quantity(), before[i] + round * bundle[i]);
    EXPECT_TRUE(Board_UIs::Instance()->IsBoardOpening("BoardSaleItem")) << "it stays open";
  }
  Buy("BoardSaleItem", PurchaseOutcome::Cancelled);
  // Two paid rounds of 3 make 6; the cancelled third adds nothing.
  EXPECT_EQ(ResourcesData::GetItemDatabases()[0]->quantity(), before[0] + 6);
  EXPECT_FALSE(Popup_UIs::IsPopupOpening("NoticePopup"));
  // A tap on an item tells what it does.
  TapPath("Board_UIs/BoardSaleItem/Panel/Items/Itemangel");
  EXPECT_EQ(NoticeText(), ResourcesData::GetItemDatabase(ItemID::angel)->describe());
}

TEST_F(MenuOffersTest, TheEquipmentBundleGivesItsSixItemsInThePremiumChest) {
  const std::vector<int> pattern = {5, 2, 2, 2, 2, 2};
  Open("BoardSaleEquipment");
  auto* board = Board("BoardSaleEquipment")->GetComponent<BoardSaleEquipment>();
  ASSERT_EQ(board->saleEquipmentStructs.size(), 6u) << "drawn at its first showing";
  // Replaces the board's own draw with one whose ranks are known. Setup has to follow, since the
  // rows on screen still belong to the old draw.
  board->saleEquipmentStructs = BoardSaleEquipment::Draw(pattern);
  board->Setup();
  EXPECT_EQ(board->elementStruct.objs.size(), 6u);
  EXPECT_EQ(board->infoStruct.objs.size(), 6u);
  Buy("BoardSaleEquipment");
  std::vector<int> ranks;
  // The kinds are drawn, so the items may land in any of them; all are gathered and only the ranks
  // are compared, sorted.
  for (const auto& kind : ResourcesData::GetEquipmentDatabases())
    for (const std::string& id : kind->GetEquipments()) {
      const EquipmentProperty p = kind->GetEquipmentProperty(id);
      ranks.push_back(p.rank);
      EXPECT_EQ(p.level, 1);
      // A slot of -1 means not worn: bought equipment goes to the stock and does not replace what
      // the hero wears.
      EXPECT_EQ(p.slotEquipped, -1);
    }
  std::sort(ranks.begin(), ranks.end());
  EXPECT_EQ(ranks, (std::vector<int>{2, 2, 2, 2, 2, 5}));
  auto* popup = Popup_UIs::OpenPopup<PopupChestEquipment>("PopupChestEquipment");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->equipments.size(), 6u);
  EXPECT_EQ(popup->skeletonGraphic(), popup->skeletonGraphics[1]) << "the premium chest";
  EXPECT_TRUE(Board_UIs::Instance()->IsBoardOpening("BoardSaleEquipment"));
  // Every pattern's draw: six items of the pattern's ranks, kinds among the registry's.
  for (const auto& p : BoardSaleEquipment::Patterns()) {
    const auto drawn = BoardSaleEquipment::Draw(p);
    // An ASSERT, because the loop below indexes the draw by the pattern's length.
    ASSERT_EQ(drawn.size(), p.size());
    for (std::size_t i = 0; i < p.size(); ++i) {
      EXPECT_EQ(drawn[i].rank, p[i]);
      EXPECT_NE(ResourcesData::GetEquipmentDatabase(drawn[i].equipmentID), nullptr);
    }
  }
}

TEST_F(MenuOffersTest, RemoveAdsAndTheRateRequest) {
  Open("BoardRemoveAds");
  auto* widget = Board("BoardRemoveAds")->GetComponentInChildren<RemoveAds>();
  EXPECT_TRUE(widget->buttonBuy->activeSelf());
  // The script covers only the next purchase: the second tap has none queued and succeeds.
  store->ScriptNext(PurchaseOutcome::Failure);
  TapPath("Board_UIs/BoardRemoveAds/Panel/RemoveAds/ButtonBuy");
  Settle();
  EXPECT_FALSE(GameDatas::RemoveAdsForever());
  TapPath("Board_UIs/BoardRemoveAds/Panel/RemoveAds/ButtonBuy");
  Settle();
  EXPECT_TRUE(GameDatas::RemoveAdsForever());
  // The widget has to switch from its button to the owned mark at once, while the board is still
  // open.
  EXPECT_FALSE(widget->buttonBuy->activeSelf());
  EXPECT_TRUE(widget->ownObj->activeSelf());
  Board_UIs::Instance()->CloseBoard();

  Open("BoardRate");
  // Emptied first, so the count of one belongs to this tap alone.
  opened.clear();
  TapPath("Board_UIs/BoardRate/Panel/ButtonRate");
  EXPECT_EQ(opened.size(), 1u) << "the store page";
  EXPECT_FALSE(Board_UIs::Instance()->IsBoardOpening("BoardRate"));
  // Exact equality works because Now reads the test's clock. Rating postpones the request by ten
  // days.
  EXPECT_EQ(GameDatas::GetTimePopBoard(BoardID::rate), DateTime::Now().AddDays(10));
}

}  // namespace
