// The hero team board: its rules (a hero moves rather than doubles, a slot
// holds one hero), the notice, the choice popup and the circle of slots.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <engine/scene/GameObject.h>
#include <engine/ui/RectTransform.h>

#include "GameMenu/Boards/BoardHeroTeam/BoardHeroTeam.h"
#include "GameMenu/Boards/BoardHeroTeam/CircleLayoutGroup.h"
#include "GameMenu/Boards/BoardHeroTeam/HeroTeamItem.h"
#include "GameMenu/Boards/BoardHeroTeam/HeroTeamSlot.h"
#include "GameMenu/Boards/BoardHeroTeam/PopupSelectHeroTeam.h"
#include "GameMenu/Menu/Menu.h"
#include "GameMenu/Tabs/TabHeroes/TabHeroes.h"
#include "Scripts/BoardUIs/Board_UIs.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Others/ObjectRenderer/ObjectRenderer.h"
#include "Scripts/SavePrefs/SavePrefs.h"
#include "game/GameSceneFixture.h"

using engine::GameObject;

namespace {

using Team = std::vector<std::pair<HeroID, int>>;
// Drives the hero team board through its slots and popup, then compares the saved team of a main
// hero with the expected one. Saved turns that team into pairs of hero and slot in stored order,
// so the comparisons depend on order too. Teams are kept per main hero, and the board edits the
// team of the hero currently selected. Slot numbers start at 1 while the slots list starts at 0,
// so slots[2] is slot 3.
Team Saved(HeroID main) {
  Team out;
  for (const HeroTeamStruct& m : GameDatas::GetHeroesTeam(main)) out.emplace_back(m.heroID, m.slot);
  return out;
}

class MenuTeamTest : public gametest::GameSceneFixture {
 public:
  // The three companions are unlocked before the scene loads. The board is then reached through
  // the heroes tab with raphen shown, which makes raphen the main hero whose team the tests read.
  BoardHeroTeam* Open() {
    for (HeroID id : {HeroID::megan, HeroID::zane, HeroID::brucy}) GameDatas::UnlockHero(id);
    EXPECT_TRUE(eng().LoadSceneNow("GameMenu"));
    Frames(5);
    Menu::Instance()->SelectTab(1);
    Frames(1);
    auto* tab = eng().FindObjectOfType<TabHeroes>();
    tab->ShowHero(ResourcesData::GetHeroDatabase(HeroID::raphen));
    tab->TeamMatch();
    Frames(2);
    EXPECT_TRUE(Board_UIs::Instance()->IsBoardOpening("BoardHeroTeam"));
    return Board_UIs::Instance()->GetBoard("BoardHeroTeam")->GetComponent<BoardHeroTeam>();
  }
};

TEST_F(MenuTeamTest, TeamRulesKeepOneHeroASlotAndOneSlotAHero) {
  BoardHeroTeam* board = Open();
  ASSERT_EQ(board->slots.size(), 8u);
  for (std::size_t i = 0; i < board->slots.size(); ++i) EXPECT_EQ(board->slots[i]->slotIndex(), static_cast<int>(i) + 1);
  struct Step {
    const char* what;
    std::function<void()> act;
    Team after;
  };
  // The steps build on each other: each expected team is the result of all the steps so far, so
  // moving or removing one changes those after it.
  const Step steps[] = {
      {"add A to 1", [board] { board->AddSlot(1, HeroID::megan); }, {{HeroID::megan, 1}}},
      {"A moves to 3", [board] { board->AddSlot(3, HeroID::megan); }, {{HeroID::megan, 3}}},
      {"B replaces A in 3", [board] { board->AddSlot(3, HeroID::zane); }, {{HeroID::zane, 3}}},
      {"C into 8", [board] { board->AddSlot(8, HeroID::brucy); }, {{HeroID::zane, 3}, {HeroID::brucy, 8}}},
      {"empty slot removal saves the same", [board] { board->RemoveSlot(5); }, {{HeroID::zane, 3}, {HeroID::brucy, 8}}},
      {"remove 3", [board] { board->RemoveSlot(3); }, {{HeroID::brucy, 8}}},
  };
  for (const Step& s : steps) {
    s.act();
    EXPECT_EQ(Saved(HeroID::raphen), s.after) << s.what;
  }
  board->AddSlot(2, HeroID::megan);
  board->AddSlot(4, HeroID::zane);
  // Megan was just put in slot 2, while slot 3 was emptied by the last step.
  EXPECT_NE(board->slots[1]->ren->shown(), nullptr) << "the board redrew";
  EXPECT_EQ(board->slots[2]->ren->shown(), nullptr);
  // Three members stand in the team here, brucy in 8, megan in 2 and zane in 4, and the notice
  // shows 15; after the reset it shows 0.
  EXPECT_NE(board->noticeText->text().find("<color=#FF7800>15</color>"), std::string::npos) << board->noticeText->text();
  board->ResetTeam();
  EXPECT_TRUE(Saved(HeroID::raphen).empty());
  EXPECT_NE(board->noticeText->text().find("<color=#FF7800>0</color>"), std::string::npos);
}

TEST_F(MenuTeamTest, EachMainHeroKeepsItsOwnTeam) {
  BoardHeroTeam* board = Open();
  board->AddSlot(1, HeroID::megan);
  // Changing the main hero switches the open board to that hero's team without a frame in between,
  // so the AddSlot below writes to zane's team and leaves raphen's alone.
  GameDatas::heroSelected(HeroID::zane);
  EXPECT_EQ(board->slots[0]->ren->shown(), nullptr) << "zane's team shows at once";
  board->AddSlot(2, HeroID::raphen);
  EXPECT_EQ(Saved(HeroID::zane), (Team{{HeroID::raphen, 2}}));
  EXPECT_EQ(Saved(HeroID::raphen), (Team{{HeroID::megan, 1}}));
  // Megan, once a companion, becomes main: her saved team still shows as saved.
  GameDatas::SetHeroesTeam(HeroID::megan, {{HeroID::megan, 5}});
  GameDatas::heroSelected(HeroID::megan);
  // Index 4 is slot 5, where the team saved above puts her.
  EXPECT_NE(board->slots[4]->ren->shown(), nullptr);
}

TEST_F(MenuTeamTest, TheChoiceListsOwnedHeroesButTheMainOneAndMarksMembers) {
  BoardHeroTeam* board = Open();
  board->AddSlot(6, HeroID::zane);
  // Opens the choice for slot 3 while zane sits in slot 6, so his row is marked for being anywhere
  // in the team and not just in the slot being filled.
  board->slots[2]->Select();
  Frames(1);
  auto* popup = board->slots[2]->popupSelectHeroTeam;
  ASSERT_TRUE(popup->gameObject()->activeSelf());
  std::vector<HeroTeamItem*> rows;
  for (GameObject* o : popup->heroStruct.objs) rows.push_back(o->GetComponent<HeroTeamItem>());
  // Three heroes were unlocked besides raphen, who is left out as the main hero.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->heroID, HeroID::megan);
  EXPECT_EQ(rows[1]->heroID, HeroID::zane);
  EXPECT_EQ(rows[2]->heroID, HeroID::brucy);
  EXPECT_FALSE(rows[0]->selectedObj.get()->activeSelf());
  EXPECT_TRUE(rows[1]->selectedObj.get()->activeSelf());
  EXPECT_FALSE(popup->notice.get()->activeSelf());
  rows[1]->Select();
  EXPECT_EQ(Saved(HeroID::raphen), (Team{{HeroID::zane, 3}})) << "chosen again, zane moves to slot 3";
  EXPECT_FALSE(popup->gameObject()->activeSelf());

  // With no other owned hero the popup shows its notice and no row.
  GameDatas::heroSelected(HeroID::raphen);
  // Removing the unlock keys of all heroes but raphen leaves the main hero as the only one owned.
  // The next Select builds the list again from these keys.
  for (const auto& hero : ResourcesData::GetHeroDatabases())
    if (hero->heroID != HeroID::raphen) SavePrefs::DeleteKey("UnlockedHero" + ToString(hero->heroID));
  board->slots[0]->Select();
  EXPECT_TRUE(popup->heroStruct.objs.empty());
  EXPECT_TRUE(popup->notice.get()->activeSelf());
}

TEST_F(MenuTeamTest, TheCirclePlacesSlotsAroundTheMiddle) {
  auto* root = GameObject::Create("Circle");
  root->AddComponent<engine::ui::RectTransform>();
  auto* circle = root->AddComponent<CircleLayoutGroup>();
  circle->radius = 100;
  circle->offsetAngle = 90;
  for (int i = 0; i < 4; ++i) GameObject::Create("Slot", &root->transform())->AddComponent<engine::ui::RectTransform>();
  // The layout places its children during a frame, so the positions are read after it.
  Frame();
  // Slot i stands at 90 + i x 360 / 4 degrees, counter-clockwise. The first is at 90 degrees,
  // straight up at (0, 100); the second at 180, which is (-100, 0).
  const engine::Vector2 want[] = {{0, 100}, {-100, 0}, {0, -100}, {100, 0}};
  for (int i = 0; i < 4; ++i) {
    const auto p = root->transform().GetChild(i)->gameObject()->GetComponent<engine::ui::RectTransform>()->anchoredPosition();
    // Sine and cosine in floats do not give an exact 0, hence the small tolerance.
    EXPECT_NEAR(p.x, want[i].x, 1e-3f) << i;
    EXPECT_NEAR(p.y, want[i].y, 1e-3f) << i;
  }
}

}  // namespace
