// The drones page and board, and the vehicles page: unlock paths, upgrades,
// the choice of a drone, the vehicle prices and the top level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <engine/render/SpriteLibrary.h>
#include <engine/scene/GameObject.h>

#include "GameMenu/Boards/BoardDroneInfomation/BoardDroneInfomation.h"
#include "GameMenu/Menu/Menu.h"
#include "GameMenu/Tabs/TabHeroes/DroneInventory.h"
#include "GameMenu/Tabs/TabHeroes/DroneInventoryItem.h"
#include "GameMenu/Tabs/TabHeroes/DronePreview.h"
#include "GameMenu/Tabs/TabHeroes/TabHeroMenu.h"
#include "GameMenu/Tabs/TabVehicles/TabVehicles.h"
#include "GameMenu/Tabs/TabVehicles/VehicleItem.h"
#include "Scripts/BoardUIs/Board_UIs.h"
#include "Scripts/BoardUIs/Popup_UIs.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Purchaser/GamePurchaser.h"
#include "game/GameSceneFixture.h"

using engine::GameObject;

namespace {

// Plays the drones page, the drone board and the vehicles page through their own methods and
// compares saved data with what the rows and boards show. Tests set gems, gold or levels in
// GameDatas, call a method such as Upgrade, then read both the saved value and the drawn texts and
// markers. Drone tests go through OpenDrones first, which finds the list that OpenBoard needs.
// Purchases are answered in a later frame, so those steps run frames until the result shows, up to
// a limit.
bool Shown(const engine::Ref<GameObject>& o) { return o.get() && o.get()->activeSelf(); }

class MenuDronesVehiclesTest : public gametest::GameSceneFixture {
 public:
  // Saved data a test wants at load time must be written before this call. The list is looked up
  // after its page, the third of the heroes tab, has been selected.
  void OpenDrones() {
    ASSERT_TRUE(eng().LoadSceneNow("GameMenu"));
    Frames(5);
    Menu::Instance()->SelectTab(1);
    TabHeroMenu::Instance()->SelectTab(2);
    Frames(2);
    inventory = eng().FindObjectOfType<DroneInventory>();
    ASSERT_NE(inventory, nullptr);
  }
  // Goes the player's way: selecting the drone's row opens the board. OpenDrones must have run. A
  // plain EXPECT is used because ASSERT cannot stand in a function that returns a value. It does
  // not suit the comingSoon row, whose selection shows a notice and opens no board.
  BoardDroneInfomation* OpenBoard(DroneID id) {
    DroneInventoryItem* row = inventory->GetItem(id);
    EXPECT_NE(row, nullptr);
    row->Select();
    Frames(2);
    return Board_UIs::Instance()->GetBoard("BoardDroneInfomation")->GetComponent<BoardDroneInfomation>();
  }
  // Null until OpenDrones finds it; the scene owns the object.
  DroneInventory* inventory = nullptr;
};

TEST_F(MenuDronesVehiclesTest, TheDroneListHoldsEveryDroneAndThePlaceholderSaysItIsComing) {
  OpenDrones();
  const auto& records = ResourcesData::GetDroneDatabases();
  ASSERT_EQ(inventory->items().size(), records.size());
  // Compares addresses, so each row must refer to the very record at the same index, not to an
  // equal one.
  for (std::size_t i = 0; i < records.size(); ++i) EXPECT_EQ(inventory->items()[i]->database, records[i].get());
  DroneInventoryItem* placeholder = inventory->GetItem(DroneID::comingSoon);
  ASSERT_NE(placeholder, nullptr);
  EXPECT_EQ(placeholder->levelText->text(), "");
  EXPECT_EQ(inventory->GetItem(DroneID::craze)->levelText->text(), "Lv.1");
  placeholder->Select();
  Frames(1);
  // Selecting the placeholder has to end in the notice alone.
  EXPECT_FALSE(Board_UIs::Instance()->IsBoardOpening("BoardDroneInfomation"));
  EXPECT_TRUE(Popup_UIs::IsPopupOpening("NoticePopup"));
  auto* preview = eng().FindObjectOfType<DronePreview>();
  ASSERT_NE(preview, nullptr);
  EXPECT_FALSE(preview->preview->gameObject()->activeSelf()) << "no drone chosen";
  EXPECT_EQ(preview->nameText->text(), "Drone");
}

TEST_F(MenuDronesVehiclesTest, ADroneUnlocksByGemsOrPurchaseLevelsUpWithGoldAndIsChosen) {
  OpenDrones();
  const DroneDatabase* craze = ResourcesData::GetDroneDatabase(DroneID::craze);
  BoardDroneInfomation* board = OpenBoard(DroneID::craze);
  EXPECT_TRUE(Shown(board->buttonUnlockByCrystal) && Shown(board->buttonUnlockByInApp));
  EXPECT_FALSE(Shown(board->buttonUpgrade) || Shown(board->buttonSelect) || Shown(board->selectedObj));
  EXPECT_EQ(board->priceUnlockText->text(), "<sprite name=gem_icon> " + std::to_string(craze->priceUnlock.value()));
  // Gem with an argument sets the balance and does not add to it. One gem below the price tests
  // the edge where the unlock must still be refused.
  GameDatas::Gem(craze->priceUnlock.value() - 1);
  board->UnlockByCrystal();
  EXPECT_FALSE(craze->unlocked()) << "too few gems";
  // The exact price is enough, and the balance then ends at 0, which shows the price was taken
  // once.
  GameDatas::Gem(craze->priceUnlock.value());
  board->UnlockByCrystal();
  EXPECT_TRUE(craze->unlocked());
  EXPECT_EQ(GameDatas::Gem(), 0);
  EXPECT_TRUE(Shown(board->buttonUpgrade) && Shown(board->buttonSelect));
  EXPECT_FALSE(Shown(inventory->GetItem(DroneID::craze)->lockObj)) << "the row redrew";

  // Pays for exactly two upgrades, from level 1 to 3, at 2200 gold together; the balance of 0
  // below confirms the sum. A third try must then change nothing.
  GameDatas::Gold(1000 + 1200);
  board->Upgrade();
  board->Upgrade();
  EXPECT_EQ(craze->level(), 3);
  EXPECT_EQ(GameDatas::Gold(), 0);
  EXPECT_EQ(board->levelText->text(), "3");
  EXPECT_EQ(inventory->GetItem(DroneID::craze)->levelText->text(), "Lv.3");
  board->Upgrade();
  EXPECT_EQ(craze->level(), 3) << "no gold left";

  // One choice has to reach four places: the saved selection, the board, the list's row and the
  // preview.
  board->Select();
  EXPECT_EQ(GameDatas::droneSelected(), DroneID::craze);
  EXPECT_TRUE(Shown(board->selectedObj));
  EXPECT_TRUE(Shown(inventory->GetItem(DroneID::craze)->selectedObj));
  auto* preview = eng().FindObjectOfType<DronePreview>();
  EXPECT_TRUE(preview->preview->gameObject()->activeSelf());
  EXPECT_EQ(preview->nameText->text(), craze->droneName);

  // The store purchase unlocks once the store grants it (in a later frame).
  Board_UIs::Instance()->CloseBoard();
  const DroneDatabase* fronzy = ResourcesData::GetDroneDatabase(DroneID::fronzy);
  board = OpenBoard(DroneID::fronzy);
  board->UnlockByInApp();
  // Stops as soon as the drone is unlocked, or after 120 frames, so a purchase that never arrives
  // fails at the next line and does not hang the test.
  for (int i = 0; i < 120 && !fronzy->unlocked(); ++i) Frame();
  EXPECT_TRUE(fronzy->unlocked());
  // Choosing the second drone must also clear the marker on the first drone's row.
  board->Select();
  EXPECT_FALSE(Shown(inventory->GetItem(DroneID::craze)->selectedObj)) << "one choice moves every marker";
  EXPECT_TRUE(Shown(inventory->GetItem(DroneID::fronzy)->selectedObj));
}

// The saved level 75 lies beyond the cap. The board must show 60, hide the upgrade button and show
// the maximum mark.
TEST_F(MenuDronesVehiclesTest, ADroneSavedAboveLevelSixtyShowsSixtyAndOffersNoUpgrade) {
  GameDatas::UnlockDrone(DroneID::zagg);
  GameDatas::SetLevelDrone(DroneID::zagg, 75);
  OpenDrones();
  BoardDroneInfomation* board = OpenBoard(DroneID::zagg);
  EXPECT_EQ(board->levelText->text(), "60");
  EXPECT_FALSE(Shown(board->buttonUpgrade));
  EXPECT_TRUE(Shown(board->maximumObj));
}

TEST_F(MenuDronesVehiclesTest, VehiclesRiseOneLevelForGemsOrToTheTopByPurchase) {
  ASSERT_TRUE(eng().LoadSceneNow("GameMenu"));
  Frames(5);
  Menu::Instance()->SelectTab(3);
  Frames(2);
  std::vector<VehicleItem*> rows = eng().FindObjectsOfType<VehicleItem>();
  ASSERT_EQ(rows.size(), ResourcesData::GetVehicleDatabases().size());
  // Finds the row by its vehicle, so the test does not depend on the order in which objects are
  // returned. Rows without a record are passed over, and the cast on the null result gives both
  // returns the same type.
  auto rowOf = [&](VehicleID id) {
    for (VehicleItem* r : rows)
      if (r->database && r->database->vehicleID == id) return r;
    return static_cast<VehicleItem*>(nullptr);
  };
  // The gems asked for the step up from the given level.
  struct Price {
    int level, gems;
  };
  // The prices follow 60 + 30 * level: 90 at level 1, 180 at level 4 and 60 + 1770 = 1830 at level
  // 59. The text is read with no frame in between, so setting the level must redraw the row at
  // once.
  for (const Price& p : {Price{1, 90}, Price{4, 180}, Price{59, 1830}}) {
    GameDatas::SetLevelVehicle(VehicleID::shield, p.level);
    EXPECT_EQ(rowOf(VehicleID::shield)->priceUpgradeText->text(), "<sprite name=gem_icon> " + std::to_string(p.gems));
  }
  // The loop above left the vehicle at level 59; the upgrades below count from level 1.
  GameDatas::SetLevelVehicle(VehicleID::shield, 1);
  VehicleItem* shield = rowOf(VehicleID::shield);
  VehicleItem* heal = rowOf(VehicleID::heal);
  // Kept to show later that upgrading one vehicle leaves the other row's text alone.
  const std::string healText = heal->levelText->text();
  // Level 1 costs 90, so 10 gems remain, too few for the 120 that level 2 costs.
  GameDatas::Gem(100);
  shield->Upgrade();
  EXPECT_EQ(GameDatas::GetLevelVehicle(VehicleID::shield), 2);
  EXPECT_EQ(GameDatas::Gem(), 10);
  EXPECT_EQ(shield->levelText->text(), "Lvl. 2");
  shield->Upgrade();
  EXPECT_EQ(GameDatas::GetLevelVehicle(VehicleID::shield), 2) << "10 gems do not pay 120";
  EXPECT_EQ(heal->levelText->text(), healText);

  // Goes through the store, so the level changes some frames later; the wait gives up after 120
  // frames.
  shield->UpgradeMax();
  for (int i = 0; i < 120 && GameDatas::GetLevelVehicle(VehicleID::shield) != shield->database->levelMax; ++i) Frame();
  EXPECT_EQ(GameDatas::GetLevelVehicle(VehicleID::shield), shield->database->levelMax);
  EXPECT_FALSE(Shown(shield->buttonUpgrade) || Shown(shield->buttonUpgradeMax));
  EXPECT_TRUE(Shown(shield->maxObj));
  // The other vehicle must still offer its upgrade, as the purchase is for one vehicle.
  EXPECT_TRUE(Shown(heal->buttonUpgrade) && !Shown(heal->maxObj));
}

// Gathers the picture names from the data records, adds the fixed ones the pages use, and looks
// each up by name.
TEST_F(MenuDronesVehiclesTest, EverySpriteTheCollectionShowsIsInTheLibrary) {
  ASSERT_TRUE(eng().LoadSceneNow("GameMenu"));
  std::vector<std::string> names;
  for (const auto& h : ResourcesData::GetHeroDatabases())
    for (const std::string* n : {&h->icon, &h->damageIcon, &h->hpIcon, &h->mainSkillIcon}) names.push_back(*n);
  for (const auto& d : ResourcesData::GetDroneDatabases()) {
    names.push_back(d->icon);
    names.push_back(d->iconSkill);
    names.push_back(d->largeImage);  // the drone offer's picture
  }
  for (const auto& v : ResourcesData::GetVehicleDatabases()) names.push_back(v->largeImage);
  for (const auto& e : ResourcesData::GetEquipmentDatabases()) names.push_back(e->icon);
  // The six rank frames are named by number, from equipment_rank_1 to equipment_rank_6.
  for (int r = 1; r <= 6; ++r) names.push_back("equipment_rank_" + std::to_string(r));
  for (const char* n : {"lock_icon", "check_mark", "ring", "circle", "skill_damage_icon", "skill_hp_icon"}) names.push_back(n);
  // EXPECT lets the loop go on after a miss, so one run reports all the missing pictures by name.
  for (const std::string& n : names) EXPECT_TRUE(engine::SpriteLibrary::Instance().Has(n)) << n;
}

}  // namespace
