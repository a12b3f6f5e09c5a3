// The collection as a player uses it, by taps: a hero upgraded, an item
// equipped, a drone and a team chosen, then stage 1 played with all of it.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include <engine/input/Input.h>
#include <engine/input/InputSystem.h>
#include <engine/scene/GameObject.h>
#include <engine/ui/UiSystem.h>

#include "GameMenu/Tabs/TabHeroes/DroneInventory.h"
#include "GameMenu/Tabs/TabHeroes/DroneInventoryItem.h"
#include "GameMenu/Tabs/TabHeroes/EquipmentInventory.h"
#include "GameMenu/Tabs/TabHeroes/EquipmentInventoryItem.h"
#include "GameMenu/Tabs/TabHeroes/TabHeroMenu.h"
#include "GameMenu/Boards/BoardHeroTeam/PopupSelectHeroTeam.h"
#include "GameMenu/Tabs/TabHome/SelectStage.h"
#include "GameMenu/Tabs/TabHome/StageItem.h"
#include "GamePlay/Character/Drone/Drone_Data.h"
#include "GamePlay/Character/Hero/Hero_Data.h"
#include "GamePlay/Managers/GamePlay_LoadCharacter.h"
#include "Scripts/BoardUIs/Board_UIs.h"
#include "Scripts/Datas/Equipments/EquipmentValues.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/GameSetup.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Others/RemoteConfigClient.h"
#include "game/FixedRemoteConfig.h"
#include "game/GameMenu/MenuTaps.h"
#include "game/GameSceneFixture.h"

using engine::GameObject;

namespace {

// Walks through the collection pages by tapping and then checks that stage 1 uses what was chosen
// there. The fixture swaps the usual engine for one with an input system and has the UI read it,
// so a tap takes the same route as a player's. The steps build on one another: gold left by one
// purchase pays for the next, and the hero unlocked at the start is the only one the team can
// take. The final checks compare the spawned hero and drone with values worked out from the
// databases.
class MenuCollectionScenarioTest : public gametest::GameSceneFixture {
 public:
  void SetUp() override {
    GameSceneFixture::SetUp();
    // The old engine is destroyed before the new one is built; assigning alone would let both
    // exist for a moment.
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>();
    // Added ahead of the game's own systems. The UI system can be fetched only after those are in
    // place, as the line that uses it does not check for null.
    eng().AddSystem<engine::InputSystem>();
    AddSystems(eng());
    eng().GetSystem<engine::ui::UiSystem>()->UseEngineInput();
  }
  void TearDown() override {
    // Input is static state outside the engine, so it is cleared here to keep a press from
    // reaching the next test.
    engine::Input::Reset();
    GameSceneFixture::TearDown();
  }
  // The active object at `path` under one of the scene's roots.
  GameObject* Find(const std::string& path) {
    // An inactive match is skipped and the search goes on to the next root, so a path into a
    // closed board gives null.
    for (engine::Transform* root : eng().ActiveScene()->RootTransforms())
      if (engine::Transform* t = root->Find(path); t && t->gameObject()->activeInHierarchy()) return t->gameObject();
    return nullptr;
  }
  void TapPath(const std::string& path) {
    GameObject* o = Find(path);
    // A failed assert leaves only this helper; the test itself goes on to its next line.
    ASSERT_NE(o, nullptr) << path;
    gametest::Tap(*this, o);
    Frames(2);  // what the tap opened starts and is laid out
  }
};

TEST_F(MenuCollectionScenarioTest, WhatThePlayerSetsInTheMenuIsWhatStageOnePlays) {
  // The hero team depends on this remote switch, so it is set before the menu loads and taken away
  // again at the end.
  RemoteConfigClient::Use(std::make_shared<gametest::FixedRemoteConfig>(
      std::map<std::string, nlohmann::json>{{"enabled_hero_team", true}}));
  // Gold for the upgrades, crystals for the drone, and a second hero who can join the team.
  GameDatas::Gold(5000);
  GameDatas::Gem(1000);
  GameDatas::UnlockHero(HeroID::megan);
  const EquipmentDatabase* gun = ResourcesData::GetEquipmentDatabases().front().get();
  // The later steps take the first database to be the gun's, so a changed order stops the test
  // here.
  ASSERT_EQ(gun->equipmentID, EquipmentID::gun);
  const std::string item = gun->CreateEquipment(2);
  ASSERT_TRUE(eng().LoadSceneNow("GameMenu"));
  Frames(60);

  const std::string page = "Pages/TabHeroes/";
  const std::string heroes = page + "SubPages/PageHeroes/HeroShow/Show/";
  TapPath("TabBar/ButtonTabHeroes");
  TapPath(heroes + "ButtonUpgrade");
  ASSERT_TRUE(Board_UIs::Instance()->IsBoardOpening("BoardHeroInfomation"));
  const std::string board = "Board_UIs/BoardHeroInfomation/Panel/";
  TapPath(board + "ButtonUpgrade");
  TapPath(board + "DamageProperty/ButtonUpgrade");
  TapPath(board + "DamageProperty/ButtonUpgrade");
  const HeroDatabase* raphen = ResourcesData::GetHeroDatabase(HeroID::raphen);
  EXPECT_EQ(raphen->level(), 2);
  // The purchases on this board cost 2000 gold together, leaving 3000 of the 5000.
  EXPECT_EQ(GameDatas::Gold(), 3000);
  EXPECT_EQ(raphen->GetLevelSkill(1), 2);
  TapPath(board + "ButtonClose");

  TapPath(page + "SubTabs/ButtonPageEquipment");
  // Tabs count from 0, so the equipment page is tab 1.
  ASSERT_EQ(TabHeroMenu::Instance()->tabSelected(), TabHeroMenu::Instance()->GetTab(1));
  auto* equipment = eng().FindObjectOfType<EquipmentInventory>();
  ASSERT_NE(equipment, nullptr);
  ASSERT_NE(equipment->GetItem(gun, item), nullptr);
  gametest::Tap(*this, equipment->GetItem(gun, item)->gameObject());
  ASSERT_TRUE(Board_UIs::Instance()->IsBoardOpening("BoardEquipmentInfomation"));
  TapPath("Board_UIs/BoardEquipmentInfomation/Panel/ButtonSelect");
  // Slots count from 0 as well: the item went into the first one.
  EXPECT_EQ(gun->GetEquipmentProperty(item).slotEquipped, 0);

  TapPath(page + "SubTabs/ButtonPageDrones");
  auto* drones = eng().FindObjectOfType<DroneInventory>();
  ASSERT_NE(drones, nullptr);
  gametest::Tap(*this, drones->GetItem(DroneID::craze)->gameObject());
  // The order matters: the drone has to be owned before it can be selected or upgraded.
  TapPath("Board_UIs/BoardDroneInfomation/Panel/ButtonUnlockByCrystal");
  TapPath("Board_UIs/BoardDroneInfomation/Panel/ButtonSelect");
  TapPath("Board_UIs/BoardDroneInfomation/Panel/ButtonUpgrade");
  EXPECT_EQ(GameDatas::droneSelected(), DroneID::craze);
  EXPECT_EQ(ResourcesData::GetDroneDatabase(DroneID::craze)->level(), 2);
  // The drone's upgrade took another 1000 gold; unlocking it was paid in crystals.
  EXPECT_EQ(GameDatas::Gold(), 2000);
  TapPath("Board_UIs/BoardDroneInfomation/Panel/ButtonClose");

  TapPath(page + "SubTabs/ButtonPageHeroes");
  TapPath(heroes + "ButtonTeamMatch");
  ASSERT_TRUE(Board_UIs::Instance()->IsBoardOpening("BoardHeroTeam"));
  TapPath("Board_UIs/BoardHeroTeam/Panel/Slots/Slot1");
  auto* popup = eng().FindObjectOfType<PopupSelectHeroTeam>();
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->heroStruct.objs.size(), 1u) << "megan, the only other owned hero";
  gametest::Tap(*this, popup->heroStruct.objs.front());
  // Checked before front() is used below, which needs a list that is not empty.
  ASSERT_EQ(GameDatas::GetHeroesTeam(HeroID::raphen).size(), 1u);
  EXPECT_EQ(GameDatas::GetHeroesTeam(HeroID::raphen).front().heroID, HeroID::megan);
  TapPath("Board_UIs/BoardHeroTeam/Panel/ButtonClose");

  TapPath("TabBar/ButtonTabHome");
  gametest::Tap(*this, SelectStage::Instance()->GetStageItem(1)->transform()->Find("Button")->gameObject());
  TapPath("Board_UIs/BoardSelectLevel/Panel/ButtonPlay");
  ASSERT_TRUE(RunUntilScene("GamePlay"));
  Frames(2);

  // The stage plays the main hero at its new level and skills, with the gun's bonus.
  EXPECT_EQ(GameSetup::heroSelected(), HeroID::raphen);
  ASSERT_NE(GamePlay_LoadCharacter::Instance(), nullptr);
  auto* hero = GamePlay_LoadCharacter::Instance()->hero()->GetComponent<Hero_Data>();
  ASSERT_NE(hero, nullptr);
  const float bonus = gun->GetData(gun->GetEquipmentProperty(item)).percentageDamage;
  EXPECT_GT(bonus, 0.0f);
  // The gun is the only item equipped, so the total bonus equals that item's own.
  EXPECT_NEAR(EquipmentValues::current.percentageDamage, bonus, 1e-4f);
  const float upgraded = raphen->data->damage * (1 + 0.12f * 2);
  // The item's bonus is a percentage applied on top of the upgraded damage, not on the base: the
  // base is first multiplied by 1 + 0.12 * 2 = 1.24, then by the bonus factor.
  EXPECT_NEAR(hero->currentData->damage, upgraded * (1 + bonus / 100), 0.01f);
  // The chosen drone at its new level flies beside the hero.
  GameObject* drone = GamePlay_LoadCharacter::Instance()->drone();
  ASSERT_NE(drone, nullptr);
  auto* droneData = drone->GetComponent<Drone_Data>();
  ASSERT_TRUE(droneData && droneData->database && droneData->currentData);
  EXPECT_EQ(droneData->database->droneID, DroneID::craze);
  const DroneDatabase* craze = ResourcesData::GetDroneDatabase(DroneID::craze);
  // At level 2 the drone does 2 percent more than its base damage.
  EXPECT_NEAR(droneData->currentData->damage, craze->data->damage * 1.02f, 0.01f);
  // The main hero's team, as the stage reads it.
  const auto team = GameDatas::GetHeroesTeam(GameSetup::heroSelected());
  ASSERT_EQ(team.size(), 1u);
  EXPECT_EQ(team.front().heroID, HeroID::megan);
  // The place follows the slot that was tapped, Slot1.
  EXPECT_EQ(team.front().slot, 1);
  RemoteConfigClient::Use(nullptr);
}

}  // namespace
