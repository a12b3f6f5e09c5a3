// The equipment page, its slots and board, and the merge board: the list's
// order, the slot rules, the upgrade prices and cap, the merge table,
// Merge All, and the fresh start of an id used again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <engine/core/Random.h>
#include <engine/scene/GameObject.h>

#include "GameMenu/Boards/BoardEquipmentInfomation/BoardEquipmentInfomation.h"
#include "GameMenu/Boards/BoardEquipmentMerge/BoardEquipmentMerge.h"
#include "GameMenu/Boards/BoardEquipmentMerge/EquipmentMergeItem.h"
#include "GameMenu/Boards/BoardEquipmentMerge/EquipmentMergePreview.h"
#include "GameMenu/Boards/BoardEquipmentMerge/PopupEquipmentInfo.h"
#include "GameMenu/Boards/BoardEquipmentMerge/PopupMerge.h"
#include "GameMenu/Menu/Menu.h"
#include "GameMenu/Tabs/TabHeroes/EquipmentInventory.h"
#include "GameMenu/Tabs/TabHeroes/EquipmentInventoryItem.h"
#include "GameMenu/Tabs/TabHeroes/EquipmentSlotItem.h"
#include "GameMenu/Tabs/TabHeroes/EquipmentSlotPreview.h"
#include "GameMenu/Tabs/TabHeroes/TabHeroMenu.h"
#include "Scripts/BoardUIs/Board_UIs.h"
#include "Scripts/BoardUIs/Popup_UIs.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Others/ImageUI.h"
#include "game/GameSceneFixture.h"

using engine::GameObject;

namespace {

// Exercises the equipment list, the slot row, the item board and the merge board against the items
// saved in GameDatas and the equipment records. Own writes items straight into the saved data,
// while the tests equip, upgrade and merge through the boards, then compare the saved properties
// with what is drawn. OpenEquipment must run before a board is opened, as it loads the scene and
// finds the list and the slots. The merge rules are also checked by themselves, on plain lists
// without a scene.
bool Shown(const engine::Ref<GameObject>& o) { return o.get() && o.get()->activeSelf(); }
// Searches by id, since the records' positions are not tied to the enum here. Returns null when no
// record matches; the record stays owned by the database list.
const EquipmentDatabase* Kind(EquipmentID id) {
  for (const auto& k : ResourcesData::GetEquipmentDatabases())
    if (k && k->equipmentID == id) return k.get();
  return nullptr;
}
// An owned item of the kind at rank and level, equipped in `slot` (-1: not).
std::string Own(EquipmentID kind, int rank, int level, int slot = -1) {
  // Rank, level and slot are written before AddEquipment puts the id in the list, so a row built
  // at that moment reads finished values. No free-slot check is made, which lets a test place two
  // items in one slot on purpose.
  const EquipmentDatabase* k = Kind(kind);
  const std::string id = k->GetNewId();
  k->SetEquipmentProperty(id, {rank, level, slot});
  k->UseEquipment(id, slot);
  k->AddEquipment(id);
  return id;
}

class MenuEquipmentTest : public gametest::GameSceneFixture {
 public:
  void OpenEquipment() {
    // A fixed seed makes the random draws repeat from run to run.
    engine::Random::InitState(11);
    ASSERT_TRUE(eng().LoadSceneNow("GameMenu"));
    Frames(5);
    Menu::Instance()->SelectTab(1);
    TabHeroMenu::Instance()->SelectTab(1);
    Frames(2);
    inventory = eng().FindObjectOfType<EquipmentInventory>();
    ASSERT_NE(inventory, nullptr);
    slots = EquipmentSlotPreview::Instance();
    ASSERT_NE(slots, nullptr);
  }
  // Opens the board for one item and gives it a frame. An already open board should be closed
  // first, as the tests do between items.
  BoardEquipmentInfomation* Board(EquipmentID kind, const std::string& id) {
    BoardEquipmentInfomation::Open(Kind(kind), id);
    Frames(1);
    return Board_UIs::Instance()->GetBoard("BoardEquipmentInfomation")->GetComponent<BoardEquipmentInfomation>();
  }
  // Opens the merge board on the items owned so far, so a test creates its items before calling
  // this.
  BoardEquipmentMerge* Merge() {
    Board_UIs::Instance()->OpenBoard("BoardEquipmentMerge");
    Frames(2);
    return Board_UIs::Instance()->GetBoard("BoardEquipmentMerge")->GetComponent<BoardEquipmentMerge>();
  }
  // Searches the live rows on each call and returns null if the item has none. A merge rebuilds
  // the list, so a row pointer must not be kept across it.
  EquipmentMergeItem* MergeRow(const std::string& id) {
    for (EquipmentMergeItem* row : eng().FindObjectsOfType<EquipmentMergeItem>())
      if (row->id() == id) return row;
    return nullptr;
  }
  // Both are set by OpenEquipment and belong to the scene.
  EquipmentInventory* inventory = nullptr;
  EquipmentSlotPreview* slots = nullptr;
};

TEST_F(MenuEquipmentTest, TheListShowsHigherRanksFirstThenKindsInOrder) {
  OpenEquipment();
  // With nothing owned, the empty notice stands in for the list and the merge button is hidden;
  // the first items swap the two.
  EXPECT_TRUE(Shown(inventory->noticeEquipmentEmpty));
  EXPECT_FALSE(Shown(inventory->buttonMerge));
  EXPECT_TRUE(inventory->items().empty());
  // Added out of order on purpose, so the expected order can only come from sorting.
  const std::string wheel3 = Own(EquipmentID::wheel, 3, 1);
  const std::string gun1 = Own(EquipmentID::gun, 1, 4);
  const std::string armor3 = Own(EquipmentID::armor, 3, 2);
  const std::string rocket6 = Own(EquipmentID::rocket, 6, 30);
  const std::string gun3 = Own(EquipmentID::gun, 3, 1, 2);
  Frames(1);
  // Rank 6 leads, the three items of rank 3 follow in the kinds' order gun, armor, wheel, and rank
  // 1 ends the list. That gun3 is equipped plays no part in its place.
  const std::vector<std::string> order = {rocket6, gun3, armor3, wheel3, gun1};
  ASSERT_EQ(inventory->items().size(), order.size());
  for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(inventory->items()[i]->id(), order[i]) << i;
  EXPECT_FALSE(Shown(inventory->noticeEquipmentEmpty));
  EXPECT_TRUE(Shown(inventory->buttonMerge));
  EquipmentInventoryItem* row = inventory->GetItem(Kind(EquipmentID::gun), gun3);
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(Shown(row->selectedObj));
  // The rank picture's index counts from 0, so rank 3 is index 2.
  EXPECT_EQ(row->rankUI->index(), 2);
  EXPECT_EQ(inventory->GetItem(Kind(EquipmentID::gun), gun1)->levelText->text(), "Lv. 4");
  EXPECT_FALSE(Shown(inventory->GetItem(Kind(EquipmentID::gun), gun1)->selectedObj));
  // A new item (a chest's, a gift's) takes its rank's place at once, not equipped.
  const std::string gift = Kind(EquipmentID::motor)->CreateEquipment(5);
  // Read without running a frame: the list must change as part of creating the item. Rank 5 falls
  // between the 6 and the 3s, which is index 1.
  ASSERT_EQ(inventory->items().size(), order.size() + 1);
  EXPECT_EQ(inventory->items()[1]->id(), gift);
  EXPECT_FALSE(Shown(inventory->items()[1]->selectedObj));
}

TEST_F(MenuEquipmentTest, EquippingTakesTheFirstFreeSlotOfAnyKindUntilAllAreFull) {
  OpenEquipment();
  // The number of slots comes from the scene, so the test holds for any count from 2 up.
  const int count = static_cast<int>(slots->slots.size());
  ASSERT_GE(count, 2);
  EXPECT_EQ(slots->FindSlot(), 0);
  std::vector<std::string> ids;
  // One item more than there are slots, guns at even positions and cores at odd ones. None is
  // equipped yet, so each has to find its own slot below.
  for (int i = 0; i < count + 1; ++i) ids.push_back(Own(i % 2 ? EquipmentID::core : EquipmentID::gun, 1, 1));
  for (int i = 0; i < count; ++i) {
    BoardEquipmentInfomation* board = Board(i % 2 ? EquipmentID::core : EquipmentID::gun, ids[static_cast<std::size_t>(i)]);
    EXPECT_TRUE(Shown(board->buttonSelect));
    board->Select();
    EXPECT_FALSE(Board_UIs::Instance()->IsBoardOpening("BoardEquipmentInfomation")) << "equipping closes the board";
    // Item i must land in slot i whatever its kind, which shows that slots are not reserved for
    // kinds.
    EXPECT_EQ(Kind(i % 2 ? EquipmentID::core : EquipmentID::gun)->GetEquipmentProperty(ids[static_cast<std::size_t>(i)]).slotEquipped, i);
  }
  // -1 is the answer when no slot is free.
  EXPECT_EQ(slots->FindSlot(), -1);
  // The extra item sits at index count, so its kind follows the same odd and even rule used when
  // the items were made.
  const EquipmentID lastKind = count % 2 ? EquipmentID::core : EquipmentID::gun;
  BoardEquipmentInfomation* board = Board(lastKind, ids.back());
  board->Select();
  // A refused choice leaves the item unequipped, keeps the board open and shows a notice, unlike a
  // successful one, which closes the board.
  EXPECT_EQ(Kind(lastKind)->GetEquipmentProperty(ids.back()).slotEquipped, -1) << "every slot is taken";
  EXPECT_TRUE(Board_UIs::Instance()->IsBoardOpening("BoardEquipmentInfomation"));
  EXPECT_TRUE(Popup_UIs::IsPopupOpening("NoticePopup"));
  Board_UIs::Instance()->CloseBoard();

  // Taking the item of slot 1 out frees exactly that slot for the next one.
  board = Board(EquipmentID::core, ids[1]);
  // Position 1 is odd, so this item is a core and sits in slot 1.
  EXPECT_TRUE(Shown(board->buttonRemove));
  board->Remove();
  EXPECT_TRUE(Board_UIs::Instance()->IsBoardOpening("BoardEquipmentInfomation")) << "the board stays";
  EXPECT_TRUE(Shown(board->buttonSelect));
  EXPECT_FALSE(slots->slots[1]->busy());
  EXPECT_EQ(slots->FindSlot(), 1);
  Board_UIs::Instance()->CloseBoard();
  // The leftover item now takes the freed slot 1, the lowest free one, not a slot matching its own
  // position.
  Board(lastKind, ids.back())->Select();
  EXPECT_EQ(Kind(lastKind)->GetEquipmentProperty(ids.back()).slotEquipped, 1);
  EXPECT_EQ(slots->slots[1]->id(), ids.back());
}

TEST_F(MenuEquipmentTest, TheSlotRowIsDrawnFromTheSavedItemsAndTheLaterOfTwoWins) {
  OpenEquipment();
  // This gun and the motor below both claim slot 3. Saved data can hold such a clash, and drawing
  // the row must settle it: the kinds are drawn in order, and the motor comes after the gun.
  const std::string a = Own(EquipmentID::gun, 2, 3, 3);
  const std::string b = Own(EquipmentID::motor, 1, 1, 3);  // a hand-edited clash: the later kind shows
  const std::string c = Own(EquipmentID::armor, 4, 9, 0);
  Frames(1);
  EXPECT_EQ(slots->slots[0]->id(), c);
  EXPECT_EQ(slots->slots[0]->rankUI->index(), 3);
  EXPECT_EQ(slots->slots[0]->levelText->text(), "Lv. 9");
  EXPECT_EQ(slots->slots[3]->id(), b);
  EXPECT_EQ(slots->slots[3]->database(), Kind(EquipmentID::motor));
  EXPECT_FALSE(slots->slots[1]->busy());
  EXPECT_FALSE(Shown(slots->slots[1]->activeObj));
  // Slot 0 holds the armor, so the first free slot is 1.
  EXPECT_EQ(slots->FindSlot(), 1);
  // Removing an equipped item has to clear its slot at once; no frame runs before the check.
  Kind(EquipmentID::armor)->RemoveEquipment(c);
  EXPECT_FALSE(slots->slots[0]->busy()) << "a removed item leaves its slot";
  (void)a;
}

TEST_F(MenuEquipmentTest, UpgradesCostTwentyFiveGemsALevelUpToRankTimesFive) {
  OpenEquipment();
  // An item's rank and level, whether it is at its cap, and the price its board shows.
  struct Case {
    int rank, level;
    bool atMax;
    int price;  // gems for the next level
  };
  // The price is 25 * (level + 1): 50 at level 1, 125 at 4, 750 at 29. The cap is rank * 5, so
  // rank 1 stops at 5 and rank 6 at 30. The cases stand just below and exactly on both caps.
  const Case cases[] = {{1, 1, false, 50}, {1, 4, false, 125}, {1, 5, true, 150}, {6, 29, false, 750}, {6, 30, true, 775}};
  for (const Case& c : cases) {
    // Marks failures with rank and level, as in 6/30.
    SCOPED_TRACE(std::to_string(c.rank) + "/" + std::to_string(c.level));
    const std::string id = Own(EquipmentID::core, c.rank, c.level);
    BoardEquipmentInfomation* board = Board(EquipmentID::core, id);
    EXPECT_EQ(Shown(board->buttonUpgrade), !c.atMax);
    EXPECT_EQ(Shown(board->maxObj), c.atMax);
    // Checked at the cap too: the text still carries the price of the next step, 150 at level 5,
    // while the upgrade button is hidden.
    EXPECT_EQ(board->priceUpgradeText->text(), "<sprite name=gem_icon> " + std::to_string(c.price));
    EXPECT_EQ(board->levelText->text(), "Lv. " + std::to_string(c.level) + "<size=120%><color=yellow>");
    if (!c.atMax) {
      // One gem short must change nothing, and the exact price must raise the level by one and
      // leave 0.
      GameDatas::Gem(c.price - 1);
      board->Upgrade();
      EXPECT_EQ(Kind(EquipmentID::core)->GetEquipmentProperty(id).level, c.level) << "one gem short";
      GameDatas::Gem(c.price);
      board->Upgrade();
      EXPECT_EQ(Kind(EquipmentID::core)->GetEquipmentProperty(id).level, c.level + 1);
      EXPECT_EQ(GameDatas::Gem(), 0);
      EXPECT_EQ(board->levelText->text(), "Lv. " + std::to_string(c.level + 1) + "<size=120%><color=yellow>");
    }
    // Closed so that the next case opens the board afresh for its own item.
    Board_UIs::Instance()->CloseBoard();
  }
}

TEST_F(MenuEquipmentTest, TheMergeBoardPairsAMainWithAMaterialOfItsKindAndRank) {
  OpenEquipment();
  // Main and material agree in kind and rank but differ in level and slot, so the merged item
  // shows which of the two each value came from.
  const std::string main = Own(EquipmentID::gun, 2, 7, 4);
  const std::string material = Own(EquipmentID::gun, 2, 9, 1);
  const std::string otherRank = Own(EquipmentID::gun, 3, 1);
  const std::string otherKind = Own(EquipmentID::rocket, 2, 1);
  const std::string top = Own(EquipmentID::gun, 6, 30);
  BoardEquipmentMerge* board = Merge();
  EXPECT_TRUE(Shown(board->buttonMergeAll));
  EXPECT_FALSE(Shown(board->buttonMerge) || Shown(board->boardInfo));
  EXPECT_FALSE(MergeRow(top)->activate()) << "rank 6 is locked";
  // Selecting a locked row must have no effect, so the main place stays empty.
  MergeRow(top)->Select();
  EXPECT_FALSE(board->main->busy());

  MergeRow(main)->Select();
  EXPECT_TRUE(board->main->IsMatch(Kind(EquipmentID::gun), main));
  // With a main alone, the result previews rank 2 + 1 = 3 and keeps the main's level 7; the
  // material can still raise that level.
  EXPECT_EQ(board->result->GetProperty().rank, 3) << "the result shows at once";
  EXPECT_EQ(board->result->GetProperty().level, 7);
  EXPECT_FALSE(Shown(board->buttonMerge)) << "no material yet";
  EXPECT_FALSE(Shown(board->buttonMergeAll));
  EXPECT_TRUE(Shown(board->boardInfo));
  auto* info = board->boardInfo.get()->GetComponent<PopupEquipmentInfo>();
  // rfind with position 0 tests for a prefix: the description must begin with the level limit of
  // the result, 3 * 5 = 15.
  EXPECT_EQ(info->describeText->text().rfind(language::LanguageManager::GetText("level_limited") + ": 15\n", 0), 0u);
  EXPECT_TRUE(Shown(MergeRow(main)->selectObj));
  // With a main chosen, rows of another rank or kind are locked. The main's own row stays active,
  // since tapping it again is the way to undo the choice.
  for (const std::string& locked : {otherRank, otherKind, top}) EXPECT_FALSE(MergeRow(locked)->activate()) << locked;
  EXPECT_TRUE(MergeRow(material)->activate());
  EXPECT_TRUE(MergeRow(main)->activate());

  MergeRow(material)->Select();
  // The result takes the larger of the two levels, max(7, 9) = 9.
  EXPECT_EQ(board->result->GetProperty().level, 9) << "the higher level";
  EXPECT_TRUE(Shown(board->buttonMerge));
  board->Merge();
  const EquipmentDatabase* gun = Kind(EquipmentID::gun);
  // The main's id lives on with the new rank and level and its old slot 4. The material's id
  // leaves the list, and slot 1 becomes free.
  const EquipmentProperty merged = gun->GetEquipmentProperty(main);
  EXPECT_EQ(merged.rank, 3);
  EXPECT_EQ(merged.level, 9);
  EXPECT_EQ(merged.slotEquipped, 4) << "the main keeps its slot";
  const auto list = gun->GetEquipments();
  EXPECT_EQ(std::count(list.begin(), list.end(), material), 0);
  EXPECT_FALSE(slots->slots[1]->busy()) << "the material left its slot";
  // After a merge all three places are empty, ready for another pair.
  EXPECT_FALSE(board->main->busy() || board->material->busy() || board->result->busy());
  EXPECT_EQ(MergeRow(material), nullptr) << "the list was rebuilt";
  EXPECT_TRUE(board->popupMerge->gameObject()->activeSelf()) << "the result popup";

  // Tapping the main's row again empties all three.
  MergeRow(main)->Select();
  // The first tap makes the merged item the main, which fills main and result; the second tap on
  // the same row clears them.
  MergeRow(main)->Select();
  EXPECT_FALSE(board->main->busy() || board->material->busy() || board->result->busy());
}

// MergeList changes the given list in place and needs neither scene nor saved data, so its rules
// are tested directly here.
TEST_F(MenuEquipmentTest, MergeListFollowsItsTable) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> items;  // rank, level in list order
    std::vector<std::pair<int, int>> after;
  };
  // Two equal ranks below 6 become one of the next rank with the higher level, and the new item
  // may pair again. In the case that pairs twice, the rank 1 items give rank 2 level 4, that and
  // the {2, 2} give rank 3 level 4, and that and the {3, 2} give {4, 4}.
  const Case cases[] = {
      {"four rank 1 end as one rank 3 with the top level", {{1, 2}, {1, 5}, {1, 3}, {1, 4}}, {{3, 5}}},
      {"two rank 1 and a rank 2 end as one rank 3", {{1, 1}, {2, 6}, {1, 3}}, {{3, 6}}},
      {"rank 6 never pairs", {{6, 30}, {6, 12}}, {{6, 30}, {6, 12}}},
      {"rank 5 pairs to rank 6", {{5, 25}, {5, 20}}, {{6, 25}}},
      {"a new rank pairs again, twice", {{1, 1}, {3, 2}, {1, 4}, {2, 2}}, {{4, 4}}},
      {"an odd one stays", {{2, 1}, {1, 7}, {2, 3}}, {{3, 3}, {1, 7}}},
      {"nothing to pair", {{1, 1}, {2, 1}, {4, 1}}, {{1, 1}, {2, 1}, {4, 1}}},
  };
  for (const Case& c : cases) {
    BoardEquipmentMerge::MergeMap map;
    int n = 0;
    // The ids are the positions in the list, so the check on the first id below can tell who
    // survived. Slot -1 keeps equipping out of these cases.
    for (auto [rank, level] : c.items) map.push_back({std::to_string(n++), {rank, level, -1}});
    BoardEquipmentMerge::MergeList(map);
    std::vector<std::pair<int, int>> got;
    for (const auto& e : map) got.emplace_back(e.second.rank, e.second.level);
    // Compares order as well as content: merged and untouched items must stand in the listed
    // order.
    EXPECT_EQ(got, c.after) << c.name;
    ASSERT_FALSE(map.empty());
    EXPECT_EQ(map.front().first, "0") << c.name << ": the first id survives";
  }
}

TEST_F(MenuEquipmentTest, MergeAllMergesEachKindAndForgetsTheMergedItems) {
  OpenEquipment();
  // g1 and g2 make rank 2 with level 5, which pairs with g3 to make rank 3 with level 5. g1 comes
  // first, so its id and its slot 0 remain.
  const std::string g1 = Own(EquipmentID::gun, 1, 2, 0);
  const std::string g2 = Own(EquipmentID::gun, 1, 5, 3);
  const std::string g3 = Own(EquipmentID::gun, 2, 1);
  // Two wheels at the top rank and a lone motor have nothing to merge into and must come through
  // unchanged.
  const std::string w1 = Own(EquipmentID::wheel, 6, 30);
  const std::string w2 = Own(EquipmentID::wheel, 6, 10);
  const std::string m1 = Own(EquipmentID::motor, 4, 3);
  BoardEquipmentMerge* board = Merge();
  board->MergeAll();
  const EquipmentDatabase* gun = Kind(EquipmentID::gun);
  EXPECT_EQ(gun->GetEquipments(), std::vector<std::string>{g1});
  EXPECT_EQ(gun->GetEquipmentProperty(g1).rank, 3);
  EXPECT_EQ(gun->GetEquipmentProperty(g1).level, 5);
  EXPECT_EQ(gun->GetEquipmentProperty(g1).slotEquipped, 0);
  EXPECT_EQ(Kind(EquipmentID::wheel)->GetEquipments(), (std::vector<std::string>{w1, w2}));
  EXPECT_EQ(Kind(EquipmentID::motor)->GetEquipments(), std::vector<std::string>{m1});
  EXPECT_FALSE(slots->slots[3]->busy()) << "the merged-away item left slot 3";
  // An id drawn again starts as a new item: not equipped, rank and level fresh.
  EXPECT_EQ(gun->GetEquipmentProperty(g2).slotEquipped, -1);
  // g3 was saved at rank 2; reading rank 1 shows that its property was cleared and not just taken
  // off the list.
  EXPECT_EQ(gun->GetEquipmentProperty(g3).rank, 1);
  // One gun, two wheels and one motor remain, and the page behind the board has to show exactly
  // these.
  EXPECT_EQ(inventory->items().size(), 4u);
}

}  // namespace
