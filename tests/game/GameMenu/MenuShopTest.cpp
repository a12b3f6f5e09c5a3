// The shop page on the real menu: chests and their rank draws, the free
// chest, gold for gems and for videos, the gem packs and the support items,
// through the advert and store stand-ins against the test's wall clock.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <engine/core/Random.h>
#include <engine/scene/GameObject.h>
#include <engine/ui/Label.h>

#include "GameMenu/Boards/PopupChest/PopupChestEquipment.h"
#include "GameMenu/Menu/Menu.h"
#include "GameMenu/Tabs/TabShop/ChestShopItem.h"
#include "GameMenu/Tabs/TabShop/GemShop.h"
#include "GameMenu/Tabs/TabShop/GemShopItem.h"
#include "GameMenu/Tabs/TabShop/GoldShopVideoItem.h"
#include "GameMenu/Tabs/TabShop/NormalChestShopItem.h"
#include "GameMenu/Tabs/TabShop/SupportItemShopElement.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/Items/ItemDatabase.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Others/RemoteConfigClient.h"
#include "game/FixedRemoteConfig.h"
#include "game/GameMenu/MenuCommerceFixture.h"

using engine::GameObject;

namespace {

// Opens the shop page, presses its buttons and checks what was paid and received through GameDatas
// and the owned equipment. Adverts and purchases run through the fixture, and time locks are
// crossed by moving its wall clock. Item components are also called directly where their button is
// hidden, to check that the method itself refuses. Remote values are installed before the menu
// opens, so that the page is set up with them.
constexpr const char* kList = "Pages/TabShop/List/Content/";

class MenuShopTest : public gametest::MenuCommerceFixture {
 public:
  // Closes the board in front of the menu, then selects tab 0 and gives the page three frames to
  // set itself up.
  void OpenShop() {
    OpenMenu();
    Board_UIs::Instance()->CloseBoard();
    Menu::Instance()->SelectTab(0);
    Frames(3);
  }
  // The remote config is shared state, so a test's fixed one is dropped here before it can reach
  // the next test.
  void TearDown() override {
    RemoteConfigClient::Use(nullptr);
    MenuCommerceFixture::TearDown();
  }
  // Gives nullptr both for a wrong path and for an object without the component, so callers assert
  // on it first.
  template <typename T>
  T* Item(const std::string& path) {
    GameObject* o = Find(std::string(kList) + path);
    return o ? o->GetComponent<T>() : nullptr;
  }
  int OwnedItems() const {
    int n = 0;
    for (const auto& kind : ResourcesData::GetEquipmentDatabases()) n += static_cast<int>(kind->GetEquipments().size());
    return n;
  }
  // Looks at the whole parent chain: an active button on a hidden page counts as not shown, as
  // does an empty reference.
  static bool Shown(const engine::Ref<GameObject>& o) { return o.get() && o->activeInHierarchy(); }
};

TEST(ChestRanks, EachDrawFallsToTheFirstWeightItIsBelow) {
  const std::vector<BonusChestShop> weights = {{1, 60}, {2, 30}, {3, 10}};
  struct Case {
    int draw, rank;
  };
  // The weights add up to the bounds 60, 90 and 100. A draw of 59 is below 60 and gives rank 1; 60
  // is not, but is below 90 and gives rank 2.
  for (const Case& c : {Case{0, 1}, Case{59, 1}, Case{60, 2}, Case{89, 2}, Case{90, 3}, Case{99, 3}})
    EXPECT_EQ(ChestShopItem::RankOf(weights, c.draw), c.rank) << c.draw;
  EXPECT_EQ(ChestShopItem::RankOf({}, 0), 1) << "no weights";
  // Rank 1 is the fallback even when the list does not contain it: no draw is below a total of 0.
  EXPECT_EQ(ChestShopItem::RankOf({{4, 0}, {5, 0}}, 0), 1) << "weights of 0";
}

TEST_F(MenuShopTest, SeededDrawsFollowTheChestsWeights) {
  OpenShop();
  auto* chest = Item<ChestShopItem>("Chests/ChestNormal");
  ASSERT_NE(chest, nullptr);
  // A fixed seed makes the 6000 draws the same on each run, so the tolerances below cannot fail by
  // chance.
  engine::Random::InitState(5);
  std::map<int, int> counts;
  constexpr int kDraws = 6000;
  for (int i = 0; i < kDraws; ++i) ++counts[chest->GetRankRandom()];
  EXPECT_EQ(counts.size(), 3u);
  // 3600 expected, within 180; then 1800 within 180 and 600 within 120.
  EXPECT_NEAR(counts[1], kDraws * 0.6, kDraws * 0.03);
  EXPECT_NEAR(counts[2], kDraws * 0.3, kDraws * 0.03);
  EXPECT_NEAR(counts[3], kDraws * 0.1, kDraws * 0.02);
  chest->bonus.clear();
  EXPECT_EQ(chest->GetRankRandom(), 1);
}

TEST_F(MenuShopTest, TenChestsForTheirPriceOpenOnePopupOfTenDraws) {
  OpenShop();
  auto* vip = Item<ChestShopItem>("Chests/ChestVip");
  ASSERT_NE(vip, nullptr);
  EXPECT_EQ(vip->priceTextX10->text(), "Open x10\n<size=120%><sprite name=gem_icon> 2700");
  // One gem short of the price, 2699 against 2700, to test the exact limit.
  GameDatas::Gem(vip->priceX10 - 1);
  TapPath(std::string(kList) + "Chests/ChestVip/ButtonX10");
  EXPECT_EQ(OwnedItems(), 0) << "too few gems: nothing";
  EXPECT_EQ(GameDatas::Gem(), vip->priceX10 - 1);
  // Hides whichever popup the refused purchase left open, so that it does not stand in front of
  // the button for the second tap.
  if (Popup_UIs::IsPopupOpening("ConfirmPopup")) Popup_UIs::Instance()->Find("ConfirmPopup")->SetActive(false);
  if (Popup_UIs::IsPopupOpening("NoticePopup")) Popup_UIs::Instance()->Find("NoticePopup")->SetActive(false);
  GameDatas::Gem(vip->priceX10);
  TapPath(std::string(kList) + "Chests/ChestVip/ButtonX10");
  EXPECT_EQ(GameDatas::Gem(), 0);
  EXPECT_EQ(OwnedItems(), 10);
  auto* popup = Popup_UIs::OpenPopup<PopupChestEquipment>("PopupChestEquipment");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->equipments.size(), 10u);
  for (const auto& [kind, property] : popup->equipments) {
    EXPECT_GE(property.rank, 2) << "the VIP chest's weights start at rank 2";
    EXPECT_EQ(property.level, 1);
  }
  EXPECT_EQ(popup->skeletonGraphic(), popup->skeletonGraphics[1]);
}

TEST_F(MenuShopTest, TheFreeChestComesBackEveryFiveHours) {
  OpenShop();
  auto* chest = Item<NormalChestShopItem>("Chests/ChestNormal");
  ASSERT_NE(chest, nullptr);
  EXPECT_TRUE(Shown(chest->buttonOpenByAds));
  EXPECT_FALSE(Shown(chest->buttonOpenByGem));
  TapAndWatch(std::string(kList) + "Chests/ChestNormal/ButtonOpenByAds");
  EXPECT_EQ(OwnedItems(), 1);
  const DateTime claimed = DateTime::Now();
  // An exact comparison works because the test's wall clock moves by AdvanceSeconds and not with
  // the frames.
  EXPECT_EQ(GameDatas::TimeGetAdsChestNormal(), claimed.AddHours(5));
  EXPECT_FALSE(Shown(chest->buttonOpenByAds));
  EXPECT_TRUE(Shown(chest->buttonOpenByGem));
  // The button is hidden by now, so the method is called directly; 400 frames leave time for an
  // advert to play out if one were wrongly started.
  chest->OpenWithAds();
  Frames(400);
  EXPECT_EQ(OwnedItems(), 1) << "not due: no second free chest";
  struct Later {
    double seconds;
    bool free;
  };
  // The steps add up: at exactly 18,000 seconds the chest is still locked, and at 18,001 it is
  // free. Setup refreshes the buttons after each move of the clock.
  for (const Later& l : {Later{5 * 3600.0, false}, Later{1, true}}) {
    wallClock_->AdvanceSeconds(l.seconds);
    chest->Setup();
    EXPECT_EQ(Shown(chest->buttonOpenByAds), l.free);
    EXPECT_EQ(Shown(chest->buttonOpenByGem), !l.free);
  }
}

TEST_F(MenuShopTest, FiveGoldVideosACycleThenAnEightHourLock) {
  OpenShop();
  auto* video = Item<GoldShopVideoItem>("Gold/GoldVideo");
  ASSERT_NE(video, nullptr);
  const int ladder[] = {1000, 1500, 2000, 2500, 3000};
  int gold = 0;
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(video->bonusText->text(), "+" + std::string(i == 0 ? "1,000" : i == 1 ? "1,500" : i == 2 ? "2,000" : i == 3 ? "2,500" : "3,000"));
    // The text counts the video about to be watched, so it reads 1/5 before the first one.
    EXPECT_NE(video->watchVideoText->text().find(std::to_string(i + 1) + "/5"), std::string::npos);
    PressAndWatch(std::string(kList) + "Gold/GoldVideo/ButtonWatchVideo");
    gold += ladder[i];
    EXPECT_EQ(GameDatas::Gold(), gold);
  }
  EXPECT_EQ(gold, 10000);
  EXPECT_FALSE(Shown(video->buttonWatchVideo));
  EXPECT_EQ(GameDatas::timeShopVideo(), DateTime::Now().AddHours(8));
  // At 60 frames a second, 70 frames are just over one second, so the countdown has gone from
  // 08:00:00 to 07:59:59.
  Frames(70);
  EXPECT_EQ(video->titleText->text(), "07:59:59");
  video->WatchVideo();
  Frames(400);
  EXPECT_EQ(GameDatas::Gold(), 10000) << "no sixth video in the cycle";
  // Eight hours to the second still locks; a second more starts a new cycle.
  for (const auto& [seconds, open] : {std::pair{8 * 3600.0, false}, std::pair{1.0, true}}) {
    wallClock_->AdvanceSeconds(seconds);
    video->Setup();
    EXPECT_EQ(Shown(video->buttonWatchVideo), open);
  }
  // Setup after the lock clears both the count and the target time, which puts the reward back at
  // 1,000.
  EXPECT_EQ(GameDatas::countWatchVideoShop(), 0);
  EXPECT_TRUE(GameDatas::timeShopVideo().IsZero());
  EXPECT_EQ(video->bonusText->text(), "+1,000");
}

TEST_F(MenuShopTest, AGemPackPaysDoubleOnItsBonusPurchase) {
  struct Case {
    const char* name;
    int remoteCount;  // "count_to_bonus_gem_shop"
    std::vector<int> paid;  // gems of each purchase of pack 1 (80 gems)
  };
  const Case cases[] = {{"the first purchase, by default", -1, {160, 80, 80}},
                        {"the third with a remote 2", 2, {80, 80, 160, 80}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts with no gems and no purchases counted, since the bonus depends on how many
    // came before.
    SavePrefs::DeleteAll();
    // The case without a remote value has to stay first: a config installed here remains in use
    // for the cases after it.
    if (c.remoteCount >= 0)
      RemoteConfigClient::Use(std::make_shared<gametest::FixedRemoteConfig>(
          std::map<std::string, nlohmann::json>{{"count_to_bonus_gem_shop", c.remoteCount}, {"type_gem_shop", 1}}));
    OpenShop();
    auto* pack = Item<GemShopItem>("GemShop/Type1/Pack1");
    ASSERT_NE(pack, nullptr);
    for (int want : c.paid) {
      // The sale mark announces the coming purchase, so it is checked before the press: shown when
      // 160, twice the 80 gems, is due.
      EXPECT_EQ(Shown(pack->saleObj), want == 160);
      const int before = GameDatas::Gem();
      PressPath(std::string(kList) + "GemShop/Type1/Pack1/ButtonBuy");
      Settle();
      EXPECT_EQ(GameDatas::Gem() - before, want);
    }
    store->ScriptNext(engine::PurchaseOutcome::Failure);
    const int before = GameDatas::Gem();
    PressPath(std::string(kList) + "GemShop/Type1/Pack1/ButtonBuy");
    Settle();
    EXPECT_EQ(GameDatas::Gem(), before) << "a declined purchase pays nothing";
    // The declined purchase is not counted: 3 in the first case and 4 in the second.
    EXPECT_EQ(GameDatas::GetCountBuyGemShopItem(GemShopID::pack1), static_cast<int>(c.paid.size()));
  }
}

TEST_F(MenuShopTest, TheRemoteLayoutOfTheGemPacks) {
  // Type 3 shows neither of the two layouts.
  for (const auto& [type, one, two] : {std::tuple{1, true, false}, std::tuple{2, false, true}, std::tuple{3, false, false}}) {
    SCOPED_TRACE(type);
    RemoteConfigClient::Use(std::make_shared<gametest::FixedRemoteConfig>(
        std::map<std::string, nlohmann::json>{{"type_gem_shop", type}}));
    OpenShop();
    auto* shop = Find(std::string(kList) + "GemShop")->GetComponent<GemShop>();
    EXPECT_EQ(Shown(shop->type1), one);
    EXPECT_EQ(Shown(shop->type2), two);
  }
}

TEST_F(MenuShopTest, SupportItemsAreBoughtOneAtATimeAndUpgradedToTwenty) {
  OpenShop();
  auto* element = Item<SupportItemShopElement>("Items/Item1");
  ASSERT_NE(element, nullptr);
  const ItemDatabase* item = element->database;
  ASSERT_EQ(item->price, 100);  // the meteor
  // price / 3 + level x price / 10 in whole numbers: 33 + 10 per level.
  struct Step {
    int level, price;
  };
  // For level 19: 100 / 3 gives 33, and 19 x 100 / 10 gives 190, together 223. The price text
  // follows the level at once, without a Setup call.
  for (const Step& s : {Step{1, 43}, Step{2, 53}, Step{10, 133}, Step{19, 223}}) {
    item->level(s.level);
    EXPECT_EQ(item->priceUpgrade(), s.price) << s.level;
    EXPECT_NE(element->priceUpgradeText->text().find(std::to_string(s.price)), std::string::npos);
  }
  // Enough for the upgrade from level 19 (223) and one item (100), so the purchases below end at
  // exactly 0.
  GameDatas::Gem(223 + 100);
  PressPath(std::string(kList) + "Items/Item1/ButtonUpgrade");
  EXPECT_EQ(item->level(), 20);
  EXPECT_EQ(element->levelText->text(), "Level: 20<size=120%>/20");
  EXPECT_FALSE(Shown(element->buttonUpgrade));
  EXPECT_TRUE(Shown(element->maxObj));
  element->Upgrade();
  EXPECT_EQ(item->level(), 20) << "no level past 20";
  const int quantity = item->quantity();
  PressPath(std::string(kList) + "Items/Item1/ButtonBuy");
  EXPECT_EQ(item->quantity(), quantity + 1);
  EXPECT_EQ(GameDatas::Gem(), 0);
  PressPath(std::string(kList) + "Items/Item1/ButtonBuy");
  EXPECT_EQ(item->quantity(), quantity + 1) << "no gems left";
}

}  // namespace
