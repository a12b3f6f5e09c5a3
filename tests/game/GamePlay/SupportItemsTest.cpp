// The support item panel: where it shows and which buttons are locked, a use
// that applies the item, saves the stock and cools down in game time, the
// empty stock that opens the shop, the refresh on a stock change, and the
// items' effects on the live hero.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <engine/core/Time.h>
#include <engine/scene/GameObject.h>
#include <engine/ui/Label.h>

#include "GamePlay/Character/Base_Data.h"
#include "GamePlay/Character/Base_Shield.h"
#include "GamePlay/Character/Hero/Hero_Immune.h"
#include "GamePlay/Character/Hero/Hero_Speedup.h"
#include "GamePlay/Character/ObjectInit.h"
#include "GamePlay/UIs/SupportItemActivate.h"
#include "GamePlay/UIs/SupportItemTable.h"
#include "GamePlay/UIs/SupportItemTableElement.h"
#include "GamePlay/Weapons/Meteor.h"
#include "GamePlay/Weapons/SoundWave.h"
#include "Scripts/BoardUIs/Popup_UIs.h"
#include "Scripts/ObjectPooling/PoolingManager.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/Items/ItemDatabase.h"
#include "Scripts/Datas/Items/MeteorDatabase.h"
#include "Scripts/Datas/Items/SoundWaveDatabase.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Others/TimeGame.h"
#include "game/GamePlay/StageBoardFixture.h"

using engine::GameObject;

namespace {

// Starts a stage with chosen options and finds the item panel and its table, so that tests can
// press a button by item id without going through touch input.
class SupportItemsTest : public gametest::StageBoardFixture {
 public:
  // Can be called several times in one test. Each call looks up the panel and table again, so
  // buttons taken from an earlier stage should not be used after it.
  void StartItems(int stage, GameMode mode = GameMode::normal, bool enabled = true) {
    Options o;
    o.stage = stage;
    o.mode = mode;
    o.remote = {{"enabled_item", enabled}};
    Start(o);
    Frame();
    // The true argument lets the search find inactive objects too, which the tests for a hidden
    // panel depend on.
    panel = eng().FindObjectOfType<SupportItemActivate>(true)->gameObject();
    table = eng().FindObjectOfType<SupportItemTable>(true);
  }
  // Matches on the bound record, not on position, and skips buttons without one. ADD_FAILURE does
  // not end the test, so the caller still gets null back.
  SupportItemTableElement* Button(ItemID id) const {
    for (SupportItemTableElement* e : table->elements())
      if (e->database && e->database->itemID == id) return e;
    ADD_FAILURE() << "no button";
    return nullptr;
  }
  GameObject* panel = nullptr;
  SupportItemTable* table = nullptr;
};

// Both rules are static functions of their arguments, so they are checked without a stage or the
// fixture.
TEST(SupportItemRules, PresenceAndLocksByRemoteValueStageAndMode) {
  struct Case {
    // The remote switch comes first: when off, the panel is absent even in the arena. When on, of
    // the cases listed only normal stage 1 goes without it.
    bool enabled;
    int stage;
    GameMode mode;
    bool present;
  } cases[] = {{false, 5, GameMode::normal, false}, {false, 1, GameMode::arena, false},
               {true, 1, GameMode::normal, false},  {true, 2, GameMode::normal, true},
               {true, 1, GameMode::arena, true},    {true, 1, GameMode::tournament, true},
               {true, 1, GameMode::tryHero, true}};
  for (const Case& c : cases)
    EXPECT_EQ(SupportItemActivate::Present(c.enabled, c.stage, c.mode), c.present) << c.stage;
  // In normal mode a button is locked while the stage is below its requirement: stage 2 opens a
  // requirement of 2 but not 3. Arena and tournament lock it whatever the numbers, as with stage 9
  // against 1.
  struct Lock {
    int stage;
    GameMode mode;
    int require;
    bool locked;
  } locks[] = {{2, GameMode::normal, 2, false}, {2, GameMode::normal, 3, true}, {9, GameMode::normal, 5, false},
               {9, GameMode::arena, 2, true},   {9, GameMode::tournament, 1, true}};
  for (const Lock& l : locks)
    EXPECT_EQ(SupportItemTableElement::Locked(l.stage, l.mode, l.require), l.locked) << l.stage << " " << l.require;
}

TEST_F(SupportItemsTest, ThePanelShowsFromStageTwoWithButtonsBoundInRecordOrder) {
  StartItems(1);
  EXPECT_FALSE(panel->activeSelf()) << "not in the first normal stage";
  StartItems(2, GameMode::normal, false);
  EXPECT_FALSE(panel->activeSelf()) << "not without the remote switch";
  StartItems(3);
  ASSERT_TRUE(panel->activeSelf());
  const auto& records = ResourcesData::GetItemDatabases();
  // Fatal on a mismatch, because the loop below indexes the buttons by record number.
  ASSERT_EQ(table->elements().size(), records.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    SupportItemTableElement* e = table->elements()[i];
    // Compares addresses: the button points at the shared record itself, not at a copy.
    EXPECT_EQ(e->database, records[i].get());
    EXPECT_EQ(e->quantityText->text(), "1") << "a new player owns one of each";
    // The stage is 3, so a requirement of 3 is open and 4 is locked.
    EXPECT_EQ(e->lockObj->activeSelf(), e->stageRequire > 3);
  }
}

TEST_F(SupportItemsTest, AUseAppliesTheItemSavesTheStockAndCoolsDownInGameTime) {
  StartItems(5);
  SupportItemTableElement* speedup = Button(ItemID::speedup);
  ASSERT_NE(speedup, nullptr);
  ASSERT_FALSE(speedup->locked);
  // Three in stock covers both successful uses, 3 to 2 to 1, so the empty-stock path is never
  // reached here.
  speedup->database->quantity(3);
  EXPECT_EQ(speedup->quantityText->text(), "3") << "refreshed by QuantityItemChanged";
  auto* fast = hero->GetComponent<Hero_Speedup>();
  auto* immune = hero->GetComponent<Hero_Immune>();
  ASSERT_NE(fast, nullptr);
  speedup->Use();
  EXPECT_TRUE(fast->IsSpeedup());
  ASSERT_NE(immune, nullptr);
  // The speedup item also makes the hero immune, so one use has to switch on two components.
  EXPECT_TRUE(immune->IsImmunity());
  EXPECT_EQ(GameDatas::GetQuantityItem(ItemID::speedup), 2);
  EXPECT_EQ(speedup->quantityText->text(), "2");
  EXPECT_TRUE(speedup->busy);
  speedup->Use();  // within the cool-down: nothing
  EXPECT_EQ(GameDatas::GetQuantityItem(ItemID::speedup), 2);
  // The cool-down stands still while the stage is paused.
  TimeGame::TimeScalePauseGame(0.0f);
  // These 60 paused frames outnumber the 32 that end the cool-down below, so a cool-down in real
  // time would already be over here.
  Frames(60);
  EXPECT_TRUE(speedup->busy);
  TimeGame::TimeScalePauseGame(1.0f);
  Frames(32);
  EXPECT_FALSE(speedup->busy);
  speedup->Use();
  EXPECT_EQ(GameDatas::GetQuantityItem(ItemID::speedup), 1);
}

TEST_F(SupportItemsTest, TheAngelHealsAndShieldsTheHero) {
  StartItems(5);
  SupportItemTableElement* angel = Button(ItemID::angel);
  ASSERT_NE(angel, nullptr);
  auto* data = hero->GetComponent<Base_Data>();
  data->maxHp = 1000;
  // Leaves 900 points of room below the maximum, so a heal of any size shows.
  data->hp = 100;
  angel->Use();
  EXPECT_GT(data->hp, 100.0f);
  auto* shield = hero->GetComponent<Base_Shield>();
  ASSERT_NE(shield, nullptr);
  EXPECT_TRUE(shield->IsShield());
  EXPECT_EQ(GameDatas::GetQuantityItem(ItemID::angel), 0);
}

TEST_F(SupportItemsTest, TheLastItemTurnsGreyAndTheNextTapOpensTheShop) {
  StartItems(5);
  SupportItemTableElement* speedup = Button(ItemID::speedup);
  ASSERT_NE(speedup, nullptr);
  speedup->Use();
  EXPECT_EQ(GameDatas::GetQuantityItem(ItemID::speedup), 0);
  EXPECT_FALSE(speedup->icon->gameObject()->activeSelf());
  EXPECT_TRUE(speedup->iconGray->gameObject()->activeSelf());
  EXPECT_TRUE(speedup->addObj->activeSelf());
  // Lets the cool-down from the first use run out; a tap while busy would be ignored and the shop
  // would stay shut.
  Frames(40);
  speedup->Use();
  EXPECT_TRUE(IsOpen("BoardShop"));
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  // Stock bought while the shop is open reaches the button at once.
  GameDatas::SetQuantityItem(ItemID::speedup, 2);
  EXPECT_EQ(speedup->quantityText->text(), "2");
  EXPECT_TRUE(speedup->icon->gameObject()->activeSelf());
}

TEST_F(SupportItemsTest, InAnArenaRunEveryButtonIsLockedAndShowsItsUnlockStage) {
  StartItems(1, GameMode::arena);
  ASSERT_TRUE(panel->activeSelf());
  for (SupportItemTableElement* e : table->elements()) EXPECT_TRUE(e->locked);
  SupportItemTableElement* angel = Button(ItemID::angel);
  angel->Use();
  // A tap on a locked button opens the description popup in place of using the item.
  EXPECT_TRUE(Popup_UIs::IsPopupOpening("Description"));
  EXPECT_EQ(GameDatas::GetQuantityItem(ItemID::angel), 1) << "a locked button uses nothing";
}

TEST_F(SupportItemsTest, TheMeteorFallsOnTheNearestEnemyOrOnTheHeroWhenNoneIsNear) {
  StartItems(5);
  SupportItemTableElement* meteor = Button(ItemID::meteor);
  ASSERT_NE(meteor, nullptr);
  ASSERT_FALSE(meteor->locked);
  const auto* record = static_cast<const MeteorDatabase*>(meteor->database);
  const engine::Vector3 at = hero->transform().position();
  // The enemies of the second case stand 6, 3 and about 9.4 units away, so index 1 is struck. A
  // lone enemy at 12 is out of reach and the strike falls on the hero's place.
  struct Case {
    std::vector<engine::Vector3> enemies;  // offsets from the hero
    int aim;                               // the enemy struck, -1 for the hero's place
  } cases[] = {{{}, -1}, {{{6, 0, 0}, {0, 3, 0}, {-8, -5, 0}}, 1}, {{{12, 0, 0}}, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.enemies.size());
    std::vector<GameObject*> placed;
    for (const engine::Vector3& d : c.enemies) {
      GameObject* e = PoolingManager::GetObjectPooled("Enemy_Slime", at + d);
      e->GetComponent<ObjectInit>()->InitObject();
      placed.push_back(e);
    }
    Frames(2);  // the physics grid sees them
    // Positions are read after the two frames and just before the use, since the hero or the
    // enemies may have moved from where they were placed.
    const engine::Vector3 expected = c.aim < 0 ? hero->transform().position()
                                               : placed[static_cast<std::size_t>(c.aim)]->transform().position();
    // Calls the record directly, past the button with its stock and cool-down, so the three cases
    // can follow each other at once.
    ASSERT_TRUE(record->Use());
    Meteor* strike = nullptr;
    for (Meteor* m : eng().FindObjectsOfType<Meteor>()) strike = m;
    ASSERT_NE(strike, nullptr);
    EXPECT_NEAR(strike->transform()->position().x, expected.x, 1e-3f);
    EXPECT_NEAR(strike->transform()->position().y, expected.y, 1e-3f);
    EXPECT_FLOAT_EQ(strike->damager.damage, record->Damage());
    EXPECT_FLOAT_EQ(strike->Range, record->range);
    // Clears the strike and the enemies for the next case. The enemy left at 3 units would
    // otherwise be nearer than the one at 12 and draw the strike.
    strike->gameObject()->SetActive(false);
    for (GameObject* e : placed) e->SetActive(false);
  }
}

TEST_F(SupportItemsTest, TheSoundWaveRidesOnTheHeroAtFiveTimesItsSize) {
  StartItems(5);
  SupportItemTableElement* wave = Button(ItemID::soundWave);
  ASSERT_NE(wave, nullptr);
  wave->Use();
  EXPECT_EQ(GameDatas::GetQuantityItem(ItemID::soundWave), 0);
  SoundWave* pusher = eng().FindObjectOfType<SoundWave>();
  ASSERT_NE(pusher, nullptr);
  EXPECT_EQ(pusher->transform()->parent(), &hero->transform());
  // The local scale is relative to the parent, so 5 means five times the hero's own size.
  EXPECT_FLOAT_EQ(pusher->transform()->localScale().x, 5.0f);
  // It acts for its record's time, in game seconds, and then goes out.
  Frames(static_cast<int>(static_cast<const SoundWaveDatabase*>(wave->database)->TimeAction() * 60.0f) + 5);
  // The wait is the record's time at 60 frames a second plus 5 spare frames; 2 seconds would give
  // 125.
  EXPECT_FALSE(pusher->gameObject()->activeSelf());
}

TEST_F(SupportItemsTest, AnItemWithNothingToActOnStaysInStock) {
  StartItems(5);
  SupportItemTableElement* speedup = Button(ItemID::speedup);
  ASSERT_NE(speedup, nullptr);
  ItemDatabase::UseStage(nullptr);  // no stage to apply it to
  speedup->Use();
  // Stock is spent only when the item could be applied. The cool-down does not start either, so
  // the button can be tapped again at once.
  EXPECT_EQ(GameDatas::GetQuantityItem(ItemID::speedup), 1);
  EXPECT_FALSE(speedup->busy);
}

}  // namespace
