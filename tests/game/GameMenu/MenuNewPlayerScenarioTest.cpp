// A new player's first three stages through the real scenes, by taps: each
// stage played from the map and won, the daily gift claimed when the menu
// offers it, a quest claimed on the quest board, gems bought as a store
// product and a chest bought with them; every grant read back from the save.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <engine/scene/GameObject.h>

#include "GameMenu/Boards/BoardDailyGift/DailyGiftItem.h"
#include "GameMenu/Boards/BoardQuest/QuestItem.h"
#include "GameMenu/Boards/PopupChest/PopupChestEquipment.h"
#include "GameMenu/Menu/Menu.h"
#include "GameMenu/Tabs/TabHome/SelectStage.h"
#include "GameMenu/Tabs/TabHome/StageItem.h"
#include "GamePlay/Character/Hero/Hero_Data.h"
#include "GamePlay/Managers/GamePlay_Controller.h"
#include "GamePlay/Managers/GamePlay_LoadCharacter.h"
#include "GamePlay/Managers/GamePlay_SpawnEnemies.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/Gifts/GemGift.h"
#include "Scripts/Datas/Gifts/GoldGift.h"
#include "Scripts/Datas/Quests/QuestData.h"
#include "Scripts/Datas/ResourcesData.h"
#include "game/GameMenu/MenuCommerceFixture.h"

using engine::GameObject;

namespace {

class MenuNewPlayerScenarioTest : public gametest::MenuCommerceFixture {
 public:
  void TearDown() override {
    GamePlay_SpawnEnemies::testWaveDuration = 0.0f;
    MenuCommerceFixture::TearDown();
  }
  // The named active object anywhere in the scene.
  GameObject* Named(const std::string& name) {
    for (engine::Transform* root : eng().ActiveScene()->RootTransforms())
      if (engine::Transform* t = In(root, name)) return t->gameObject();
    return nullptr;
  }
  static engine::Transform* In(engine::Transform* t, const std::string& name) {
    if (!t->gameObject()->activeInHierarchy()) return nullptr;
    if (t->gameObject()->name() == name) return t;
    for (engine::Transform* c : t->children())
      if (engine::Transform* hit = In(c, name)) return hit;
    return nullptr;
  }
  void TapNamed(const std::string& name) {
    GameObject* o = nullptr;
    for (int i = 0; i < 120 && !(o = Named(name)); ++i) Frame();
    ASSERT_NE(o, nullptr) << name;
    gametest::Tap(*this, o);
  }
  // Plays `stage` from its map node to the victory board and back home.
  void PlayAndWin(int stage) {
    SCOPED_TRACE(stage);
    Board_UIs::Instance()->CloseBoard();
    Menu::Instance()->SelectTab(2);
    Frames(2);
    gametest::Tap(*this, SelectStage::Instance()->GetStageItem(stage)->transform()->Find("Button")->gameObject());
    ASSERT_TRUE(Board_UIs::Instance()->IsBoardOpening("BoardSelectLevel"));
    GamePlay_SpawnEnemies::testWaveDuration = 3.0f;
    TapNamed("ButtonPlay");
    ASSERT_TRUE(RunUntilScene("GamePlay"));
    Frame();
    auto* hero = GamePlay_LoadCharacter::Instance()->hero()->GetComponent<Hero_Data>();
    hero->maxHp = hero->hp = 1e12f;
    GamePlay_Controller::Instance()->autoControl = true;
    Board_UIs* boards = Board_UIs::Instance();
    for (int frame = 0; frame < 60 * 60 * 12 && !boards->IsBoardOpening("BoardVictory"); ++frame) Frame();
    ASSERT_TRUE(boards->IsBoardOpening("BoardVictory"));
    Frames(60);
    TapNamed("ButtonHome");
    ASSERT_TRUE(RunUntilScene("GameMenu"));
    Frames(90);
    EXPECT_EQ(GameDatas::StageCurrent(), stage + 1);
  }
  // What a list of gifts adds to the wallet.
  static std::pair<int, int> Worth(const std::vector<std::unique_ptr<Gift>>& gifts) {
    int gold = 0, gems = 0;
    for (const auto& g : gifts) {
      if (dynamic_cast<const GoldGift*>(g.get())) gold += g->count;
      if (dynamic_cast<const GemGift*>(g.get())) gems += g->count;
    }
    return {gold, gems};
  }
};

TEST_F(MenuNewPlayerScenarioTest, ThreeStagesTheDailyGiftAQuestAndAChest) {
  OpenMenu();
  PlayAndWin(1);

  // Stage 2 opens the daily gift: day 1 claimed by a tap, once.
  ASSERT_TRUE(Board_UIs::Instance()->IsBoardOpening("BoardDailyGift"));
  DailyGiftItem* day1 = nullptr;
  for (auto* item : Board_UIs::Instance()->GetBoard("BoardDailyGift")->GetComponentsInChildren<DailyGiftItem>())
    if (item->day() == 1) day1 = item;
  ASSERT_NE(day1, nullptr);
  const auto [giftGold, giftGems] = Worth(day1->gifts);
  int gold = GameDatas::Gold(), gems = GameDatas::Gem();
  gametest::Tap(*this, day1->gameObject());
  gametest::Tap(*this, day1->gameObject());
  EXPECT_EQ(GameDatas::Gold(), gold + giftGold);
  EXPECT_EQ(GameDatas::Gem(), gems + giftGems);
  EXPECT_EQ(GameDatas::dayClaimDailyGift(), 2);
  EXPECT_GT(giftGold + giftGems, 0);

  PlayAndWin(2);
  PlayAndWin(3);

  // The quest board: the first claimable row claimed by a tap, once.
  Board_UIs::Instance()->CloseBoard();
  Board_UIs::Instance()->OpenBoard("BoardQuest");
  Frames(3);
  QuestItem* claimable = nullptr;
  for (auto* row : Board_UIs::Instance()->GetBoard("BoardQuest")->GetComponentsInChildren<QuestItem>())
    if (row->buttonClaim.get() && row->buttonClaim->activeInHierarchy()) claimable = row;
  ASSERT_NE(claimable, nullptr) << "three won stages leave a quest to claim";
  const auto [questGold, questGems] = Worth(claimable->questData->GetGifts());
  gold = GameDatas::Gold();
  gems = GameDatas::Gem();
  gametest::Tap(*this, claimable->buttonClaim.get());
  EXPECT_TRUE(claimable->questData->claimed());
  claimable->Claim();
  EXPECT_EQ(GameDatas::Gold(), gold + questGold);
  EXPECT_EQ(GameDatas::Gem(), gems + questGems) << "granted once";
  Board_UIs::Instance()->CloseBoard();

  // Gems from the store (the first purchase of a pack pays double), then a chest for gems.
  Menu::Instance()->SelectTab(0);
  Frames(3);
  gems = GameDatas::Gem();
  PressPath("Pages/TabShop/List/Content/GemShop/Type1/Pack1/ButtonBuy");
  Settle();
  EXPECT_EQ(GameDatas::Gem(), gems + 160);
  EXPECT_EQ(store->Bought(), std::vector<std::string>{"gem_pack1"});
  gems = GameDatas::Gem();
  ASSERT_GE(gems, 90);
  const auto owned = [] {
    int n = 0;
    for (const auto& kind : ResourcesData::GetEquipmentDatabases()) n += static_cast<int>(kind->GetEquipments().size());
    return n;
  };
  const int before = owned();
  // The free chest first (its video), then the same chest for 90 gems.
  TapAndWatch("Pages/TabShop/List/Content/Chests/ChestNormal/ButtonOpenByAds");
  EXPECT_EQ(owned(), before + 1);
  EXPECT_EQ(GameDatas::TimeGetAdsChestNormal(), DateTime::Now().AddHours(5));
  Popup_UIs::Instance()->Find("PopupChestEquipment")->SetActive(false);
  TapPath("Pages/TabShop/List/Content/Chests/ChestNormal/ButtonX1");
  EXPECT_EQ(owned(), before + 2);
  EXPECT_EQ(GameDatas::Gem(), gems - 90);
  auto* popup = Popup_UIs::OpenPopup<PopupChestEquipment>("PopupChestEquipment");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->equipments.size(), 1u);
}

}  // namespace
