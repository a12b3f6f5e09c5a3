// The menu's tutorial walks on the real menu, each from the saved state that
// starts it and driven by taps: only the lifted button answers, the hand
// points at it half a real second after it is lifted, and everything is as
// before once the step is done.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <engine/core/Time.h>
#include <engine/scene/GameObject.h>
#include <engine/ui/Canvas.h>
#include <engine/ui/Selectable.h>

#include "GameMenu/Menu/Menu.h"
#include "GameMenu/Tabs/TabHeroes/DroneInventory.h"
#include "GameMenu/Tabs/TabHeroes/DroneInventoryItem.h"
#include "GameMenu/Tabs/TabHeroes/EquipmentInventory.h"
#include "GameMenu/Tabs/TabHeroes/EquipmentInventoryItem.h"
#include "GameMenu/Tabs/TabHome/SelectStage.h"
#include "GameMenu/Tabs/TabHome/StageItem.h"
#include "GameMenu/Tutorial/GameMenu_Tutorial_Base.h"
#include "GameMenu/Tutorial/GameMenu_Tutorial_HeroHandle.h"
#include "GameMenu/Tutorial/GameMenu_Tutorial_Stage.h"
#include "Scripts/Datas/Characters/DroneDatabase.h"
#include "Scripts/Datas/Characters/HeroDatabase.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Others/Hand.h"
#include "game/GameMenu/MenuCommerceFixture.h"

using engine::GameObject;

namespace {

class MenuTutorialTest : public gametest::MenuCommerceFixture {
 public:
  void SetUp() override {
    MenuCommerceFixture::SetUp();
    menuLessons = true;
    // No offer of the start schedule is due.
    GameDatas::timeTargetDailyGift(DateTime::Now().AddDays(30));
    for (BoardID id : {BoardID::rate, BoardID::saleDrone, BoardID::saleHeroMegan, BoardID::saleHeroCelen,
                       BoardID::saleHeroAutobot, BoardID::saleHeroThrone})
      GameDatas::SetTimePopBoard(id, DateTime::Now().AddDays(30));
  }
  Hand* TheHand() { return eng().FindObjectOfType<Hand>(true); }
  // The menu with the daily gift in front: the walk waits until it is closed.
  void OpenMenuBehindTheGift() {
    GameDatas::timeTargetDailyGift(DateTime());
    OpenMenu();
    ASSERT_TRUE(Board_UIs::Instance()->IsBoardOpening("BoardDailyGift"));
    ExpectOnlyLive(nullptr);
    Board_UIs::Instance()->CloseBoard();
  }
  static bool Lifted(GameObject* o) {
    auto* canvas = o->GetComponent<engine::ui::Canvas>();
    return canvas && canvas->overrideSorting && canvas->sortingOrder == GameMenu_Tutorial_Base::kLiftOrder;
  }
  // Every button of the scene answers exactly when it is `live` (none: all of them).
  void ExpectOnlyLive(GameObject* live) {
    int others = 0;
    for (auto* b : eng().FindObjectsOfType<engine::ui::Button>(true)) {
      const bool self = live && b->gameObject() == live;
      EXPECT_EQ(b->interactable(), !live || self) << b->gameObject()->name();
      others += !self;
    }
    EXPECT_GT(others, 20);
  }
  // One hint step: the button lifted alone, the hand on it after half a
  // second, a tap elsewhere ignored, the tap on it taken.
  void Step(GameObject* button, const char* what) {
    SCOPED_TRACE(what);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(RunUntil([button] { return Lifted(button); }, 2));
    ExpectOnlyLive(button);
    Frames(20);
    EXPECT_FALSE(TheHand()->gameObject()->activeSelf()) << "not before half a second";
    Frames(15);
    ASSERT_TRUE(TheHand()->gameObject()->activeSelf());
    const engine::Vector2 at = gametest::WindowPixelOf(button);
    const engine::Vector2 hand = gametest::WindowPixelOf(TheHand()->gameObject());
    EXPECT_NEAR(hand.x, at.x, 4);
    EXPECT_NEAR(hand.y, at.y, 4);
    const int tab = MenuTab();
    gametest::Tap(*this, Find("TopBar/ButtonSettings"));
    EXPECT_FALSE(Board_UIs::Instance()->IsBoardOpening("BoardSettings")) << "a button not hinted does nothing";
    EXPECT_EQ(MenuTab(), tab);
    gametest::Tap(*this, button);
    Frames(2);
  }
  int MenuTab() const {
    for (int i = 0; i < 5; ++i)
      if (Menu::Instance()->IsOpenTab(i)) return i;
    return -1;
  }
  // After a step: the layer gone, every button answering, the hand away.
  void ExpectRestored(GameObject* button) {
    EXPECT_FALSE(Lifted(button));
    EXPECT_FALSE(TheHand()->gameObject()->activeSelf());
  }
};

TEST_F(MenuTutorialTest, StageTwoUpgradesTheHeroThenPlaysStageTwo) {
  GameDatas::StageCurrent(2);
  OpenMenuBehindTheGift();
  const HeroDatabase* hero = ResourcesData::GetHeroDatabase(GameDatas::heroSelected());
  GameObject* heroes = Find("TabBar/ButtonTabHeroes");
  Step(heroes, "the heroes tab");
  EXPECT_EQ(MenuTab(), 1);
  GameObject* upgrade = eng().FindObjectOfType<GameMenu_Tutorial_Stage>()->heroHandle->buttonUpgrade.get();
  Step(upgrade, "the hero board");
  EXPECT_TRUE(Board_UIs::Instance()->IsBoardOpening("BoardHeroInfomation"));
  GameObject* damage = Find("Board_UIs/BoardHeroInfomation/Panel/DamageProperty/ButtonUpgrade");
  Step(damage, "the damage skill");
  EXPECT_EQ(hero->GetLevelSkill(1), 1);
  ExpectRestored(damage);
  Frames(40);
  ExpectOnlyLive(nullptr);  // the stage walk waits for the hero board to close
  TapPath("Board_UIs/BoardHeroInfomation/Panel/ButtonClose");
  Step(Find("TabBar/ButtonTabHome"), "the map");
  EXPECT_EQ(MenuTab(), 2);
  Step(SelectStage::Instance()->GetStageItem(2)->transform()->Find("Button")->gameObject(), "stage 2");
  EXPECT_TRUE(Board_UIs::Instance()->IsBoardOpening("BoardSelectLevel"));
  GameObject* play = Find("Board_UIs/BoardSelectLevel/Panel/ButtonPlay");
  ASSERT_TRUE(RunUntil([play] { return Lifted(play); }, 2));
  ExpectOnlyLive(play);
  Frames(120);
  EXPECT_TRUE(Lifted(play)) << "Play stays hinted until the stage replaces the menu";
}

TEST_F(MenuTutorialTest, StageTwoWithTheSkillAlreadyRaisedGoesStraightToTheMap) {
  GameDatas::StageCurrent(2);
  GameDatas::SetLevelSkillHero(GameDatas::heroSelected(), 1, 1);
  OpenMenuBehindTheGift();
  // The map is the page shown: its step ends at once, and stage 2's node is next.
  GameObject* node = SelectStage::Instance()->GetStageItem(2)->transform()->Find("Button")->gameObject();
  ASSERT_TRUE(RunUntil([node] { return Lifted(node); }, 2));
  EXPECT_FALSE(Lifted(Find("TabBar/ButtonTabHeroes")));
  ExpectOnlyLive(node);
}

TEST_F(MenuTutorialTest, AtStageThreeTheFirstOwnedDroneIsPutInUse) {
  GameDatas::StageCurrent(3);
  const DroneDatabase* craze = ResourcesData::GetDroneDatabase(DroneID::craze);
  craze->Unlock();
  OpenMenuBehindTheGift();
  Step(Find("TabBar/ButtonTabHeroes"), "the heroes tab");
  Step(Find("Pages/TabHeroes/SubTabs/ButtonPageDrones"), "the drones");
  Step(eng().FindObjectOfType<DroneInventory>()->GetItem(DroneID::craze)->gameObject(), "the drone's row");
  EXPECT_TRUE(Board_UIs::Instance()->IsBoardOpening("BoardDroneInfomation"));
  GameObject* select = Find("Board_UIs/BoardDroneInfomation/Panel/ButtonSelect");
  Step(select, "select");
  EXPECT_TRUE(craze->used());
  ExpectRestored(select);
  Frames(30);
  ExpectOnlyLive(nullptr);
}

TEST_F(MenuTutorialTest, AtStageThreeWithNoDroneOwnedNothingIsHinted) {
  GameDatas::StageCurrent(3);
  OpenMenu();
  Board_UIs::Instance()->CloseBoard();
  Frames(90);
  ExpectOnlyLive(nullptr);
  EXPECT_FALSE(TheHand()->gameObject()->activeSelf());
}

TEST_F(MenuTutorialTest, TheBestItemIsEquippedOnceAndTheWalkMarkedDone) {
  GameDatas::StageCurrent(3);
  ResourcesData::GetDroneDatabase(DroneID::craze)->Unlock();
  GameDatas::droneSelected(DroneID::craze);
  const EquipmentDatabase* motor = ResourcesData::GetEquipmentDatabase(EquipmentID::motor);
  const EquipmentDatabase* armor = ResourcesData::GetEquipmentDatabase(EquipmentID::armor);
  const EquipmentDatabase* gun = ResourcesData::GetEquipmentDatabase(EquipmentID::gun);
  motor->CreateEquipment(1);
  armor->CreateEquipment(2);
  const std::string best = gun->CreateEquipment(2);  // of equal ranks the lowest kind
  OpenMenuBehindTheGift();
  Step(Find("TabBar/ButtonTabHeroes"), "the heroes tab");
  Step(Find("Pages/TabHeroes/SubTabs/ButtonPageEquipment"), "the equipment");
  Step(eng().FindObjectOfType<EquipmentInventory>()->GetItem(gun, best)->gameObject(), "the gun's row");
  GameObject* equip = Find("Board_UIs/BoardEquipmentInfomation/Panel/ButtonSelect");
  Step(equip, "equip");
  EXPECT_NE(gun->GetEquipmentProperty(best).slotEquipped, -1);
  ExpectRestored(equip);
  EXPECT_TRUE(GameDatas::IsClearTutorial(TutorialID::select_equipment));
  // The next visit walks no more.
  gun->UseEquipment(best, -1);
  OpenMenu();
  Board_UIs::Instance()->CloseBoard();
  Frames(90);
  ExpectOnlyLive(nullptr);
}

TEST_F(MenuTutorialTest, WithNoEquipmentOwnedNothingIsHintedOrMarked) {
  GameDatas::StageCurrent(3);
  ResourcesData::GetDroneDatabase(DroneID::craze)->Unlock();
  GameDatas::droneSelected(DroneID::craze);
  OpenMenu();
  Board_UIs::Instance()->CloseBoard();
  Frames(90);
  ExpectOnlyLive(nullptr);
  EXPECT_FALSE(GameDatas::IsClearTutorial(TutorialID::select_equipment));
}

TEST_F(MenuTutorialTest, TheHandShowsHalfASecondLaterAlsoAtTimeScaleZero) {
  GameDatas::StageCurrent(2);
  OpenMenu();
  engine::Time::timeScale(0.0f);
  GameObject* heroes = Find("TabBar/ButtonTabHeroes");
  ASSERT_TRUE(RunUntil([heroes] { return Lifted(heroes); }, 2));
  Frames(35);
  EXPECT_TRUE(TheHand()->gameObject()->activeSelf());
  engine::Time::timeScale(1.0f);
}

}  // namespace
