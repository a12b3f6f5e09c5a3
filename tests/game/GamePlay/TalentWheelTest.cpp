// The talent wheel on the real stage scene: its candidates, the slots it
// fills, the wins granted at once with the ones at the top level skipped,
// the pointer's frame-stepped turn landing on each target, the highlight
// without wrap-around, Skip, and the detail board's paced rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include <engine/core/Time.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Boards/BoardTalentDetail.h"
#include "GamePlay/Boards/BoardTalentSpin.h"
#include "GamePlay/Boards/Spin.h"
#include "GamePlay/Boards/SpineTalentItem.h"
#include "GamePlay/Boards/TalentDetailItem.h"
#include "GamePlay/Items/TalentSpinBox.h"
#include "GamePlay/Managers/GamePlay_Data.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Datas/Talents/TalentDatabase.h"
#include "game/GameFixture.h"
#include "game/GamePlay/StageBoardFixture.h"

using engine::GameObject;

namespace {

class TalentWheelTest : public gametest::StageBoardFixture {
 public:
  void StartWheel(int stage = 2) {
    Options o;
    o.stage = stage;
    Start(o);
    wheel = eng().FindObjectOfType<BoardTalentSpin>(true);
    detail = eng().FindObjectOfType<BoardTalentDetail>(true);
    ASSERT_NE(wheel, nullptr);
    ASSERT_NE(detail, nullptr);
    ASSERT_EQ(wheel->items.size(), 8u);
  }
  void Open() {
    ASSERT_NE(controller->OpenAndReturnBoard("BoardTalentSpin"), nullptr);
  }
  static const TalentDatabase& Record(TalentID id) { return *ResourcesData::GetTalentDatabase(id); }
  static void Own(TalentID id, int level) {
    while (GamePlay_Data::GetLevelTalent(id) < level) GamePlay_Data::AddTalent(id);
  }
  // Levelled talents of any hero's or of this hero, needing at most `stage`.
  std::vector<TalentID> Levelled(std::size_t n, int stage = 1) const {
    std::vector<TalentID> ids;
    for (const auto& r : ResourcesData::GetTalentDatabases())
      if (ids.size() < n && !r->consume && r->stageRequire <= stage && (r->heroID == HeroID::none || r->heroID == heroID))
        ids.push_back(r->talentID);
    EXPECT_EQ(ids.size(), n);
    return ids;
  }
  std::set<TalentID> Slots() const {
    std::set<TalentID> ids;
    for (SpineTalentItem* s : wheel->items) ids.insert(s->talentID);
    return ids;
  }

  BoardTalentSpin* wheel = nullptr;
  BoardTalentDetail* detail = nullptr;
};

TEST_F(TalentWheelTest, CandidatesFollowTheStageTheHeroAndWhatTheRunOwns) {
  StartWheel(2);
  // Nothing owned: every talent of the stage that this hero can use, consumables too.
  std::set<TalentID> all;
  for (const TalentDatabase* r : BoardTalentSpin::Candidates()) {
    EXPECT_LE(r->stageRequire, 2);
    EXPECT_TRUE(r->heroID == HeroID::none || r->heroID == heroID) << "another hero's talent does nothing here";
    all.insert(r->talentID);
  }
  bool consumable = false, later = false;
  for (const auto& r : ResourcesData::GetTalentDatabases()) {
    if (r->consume && r->stageRequire <= 2) consumable = consumable || all.contains(r->talentID);
    if (r->stageRequire > 2) later = later || all.contains(r->talentID);
  }
  EXPECT_TRUE(consumable);
  EXPECT_FALSE(later);

  // Owning something: only the owned talents below the top level.
  const std::vector<TalentID> ids = Levelled(3);
  Own(ids[0], 2);
  Own(ids[1], 6);
  Own(ids[2], 5);
  std::set<TalentID> owned;
  for (const TalentDatabase* r : BoardTalentSpin::Candidates()) owned.insert(r->talentID);
  EXPECT_EQ(owned, (std::set<TalentID>{ids[0], ids[2]}));

  // Everything owned at the top: the consumables, whatever their stage.
  Own(ids[0], 6);
  Own(ids[2], 6);
  std::set<TalentID> last, consumables;
  for (const TalentDatabase* r : BoardTalentSpin::Candidates()) last.insert(r->talentID);
  for (const auto& r : ResourcesData::GetTalentDatabases())
    if (r->consume) consumables.insert(r->talentID);
  EXPECT_EQ(last, consumables);
}

TEST_F(TalentWheelTest, FewCandidatesFillTheFirstSlotsOnceEachAndRepeatAfter) {
  StartWheel();
  const std::vector<TalentID> ids = Levelled(3);
  for (TalentID id : ids) Own(id, 1);
  Open();
  wheel->Setup();
  std::set<TalentID> first;
  for (std::size_t i = 0; i < 3; ++i) first.insert(wheel->items[i]->talentID);
  EXPECT_EQ(first, std::set<TalentID>(ids.begin(), ids.end()));
  for (SpineTalentItem* s : wheel->items) EXPECT_TRUE(std::find(ids.begin(), ids.end(), s->talentID) != ids.end());
}

TEST_F(TalentWheelTest, WinsAreGrantedAtOnceAndSlotsAtTheTopLevelAreSkipped) {
  StartWheel();
  // Half the slots hold a talent at the top level, half one that can still rise
  // (until it too reaches the top and is skipped from then on).
  const std::vector<TalentID> ids = Levelled(8);
  for (std::size_t i = 0; i < 8; i += 2) Own(ids[i], 6);
  Open();
  std::set<std::size_t> sizes;
  for (int turn = 0; turn < 40; ++turn) {
    for (std::size_t i = 0; i < 8; ++i) wheel->items[i]->talentID = ids[i];
    std::map<TalentID, int> before = GamePlay_Data::GetTalents();
    wheel->StopAllRoutines();
    wheel->StartRoutine(wheel->IETurn());
    ASSERT_EQ(wheel->granted().size(), wheel->talents.size());
    sizes.insert(wheel->talents.size());
    for (std::size_t i = 0; i < wheel->talents.size(); ++i) {
      const TalentLevel& won = wheel->talents[i];
      EXPECT_EQ(wheel->granted()[i]->talentID, won.talentID) << "the slot visited is the one that granted";
      EXPECT_LT(before[won.talentID], 6) << "a talent at the top level grants nothing";
      EXPECT_EQ(won.level, before[won.talentID] + 1);
      before[won.talentID] = won.level;
    }
    // Granted before the pointer moves.
    EXPECT_EQ(GamePlay_Data::GetTalents(), before);
  }
  // A count of 0, 2 or 4 is a turn of 1, 3 or 5 draws that skipped a slot.
  EXPECT_TRUE(sizes.contains(0) || sizes.contains(2) || sizes.contains(4));
  EXPECT_TRUE(sizes.contains(1)) << testing::PrintToString(sizes);
}

TEST_F(TalentWheelTest, ThePointerVisitsEachGrantedSlotAndTheDetailListsTheWins) {
  StartWheel();
  const std::vector<TalentID> ids = Levelled(8);
  Open();
  // A seed whose turn grants more than one slot.
  for (int seed = 1;; ++seed) {
    ASSERT_LT(seed, 200);
    engine::Random::InitState(static_cast<std::uint32_t>(seed));
    for (std::size_t i = 0; i < 8; ++i) wheel->items[i]->talentID = ids[i];
    wheel->StopAllRoutines();
    for (SpineTalentItem* s : wheel->items) s->Select(false);
    wheel->StartRoutine(wheel->IETurn());
    if (wheel->talents.size() > 1) break;
  }
  const std::vector<SpineTalentItem*> granted = wheel->granted();
  const std::vector<TalentLevel> won = wheel->talents;
  ASSERT_TRUE(IsOpen("BoardTalentSpin"));
  for (std::size_t i = 0; i < granted.size(); ++i) {
    FramesUntil([&] { return granted[i]->selectObj->activeSelf(); });
    ASSERT_TRUE(granted[i]->selectObj->activeSelf());
    EXPECT_EQ(wheel->spin->PointerAngle(), static_cast<int>(granted[i]->angle)) << i;
    EXPECT_TRUE(granted[i]->activeObj->activeSelf()) << "the slot under the pointer is highlighted";
  }
  FramesUntil([&] { return IsOpen("BoardTalentDetail"); });
  EXPECT_FALSE(IsOpen("BoardTalentSpin"));
  EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the detail board pauses in its turn";
  Frames(60 * static_cast<int>(won.size()));
  ASSERT_EQ(detail->itemObjs.size(), won.size());
  for (std::size_t i = 0; i < won.size(); ++i) {
    auto* item = detail->itemObjs[i]->GetComponent<TalentDetailItem>();
    EXPECT_EQ(item->nameText->text(), Record(won[i].talentID).talentName());
    EXPECT_EQ(item->describeText->text(), Record(won[i].talentID).GetTalentDescribe(won[i].level));
  }
  detail->Close();
  EXPECT_FALSE(IsOpen("BoardTalentDetail"));
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(TalentWheelTest, SkipClosesTheWheelWithEveryWinGrantedAndListed) {
  StartWheel();
  // A talent box opens the wheel, which sets itself up and starts turning.
  auto* box = GameObject::Create("Box");
  box->AddComponent<TalentSpinBox>()->Pick();
  ASSERT_TRUE(IsOpen("BoardTalentSpin"));
  EXPECT_TRUE(wheel->spin->spining());
  EXPECT_FALSE(box->activeSelf());
  const std::vector<TalentLevel> won = wheel->talents;
  ASSERT_FALSE(won.empty());
  Frames(40);
  wheel->Skip();
  EXPECT_FALSE(IsOpen("BoardTalentSpin"));
  ASSERT_TRUE(IsOpen("BoardTalentDetail"));
  EXPECT_FALSE(wheel->spin->spining()) << "the pointer stops with its board";
  Frames(120);
  EXPECT_EQ(detail->itemObjs.size(), won.size());
  // A set-up while the pointer turns changes nothing.
  Open();
  wheel->Setup();
  const std::vector<TalentLevel> next = wheel->talents;
  const std::set<TalentID> slots = Slots();
  wheel->Setup();
  EXPECT_EQ(Slots(), slots);
  EXPECT_EQ(wheel->talents.size(), next.size());
}

TEST_F(TalentWheelTest, DetailRowsComeOneEveryThreeTenthsOfARealSecond) {
  StartWheel();
  const std::vector<TalentID> ids = Levelled(3);
  ASSERT_NE(controller->OpenAndReturnBoard("BoardTalentDetail"), nullptr);
  detail->Setup({{ids[0], 1}, {ids[1], 2}, {ids[2], 3}});
  EXPECT_EQ(detail->itemObjs.size(), 1u);
  struct Step {
    int frames;
    std::size_t rows;
  } steps[] = {{17, 1}, {1, 2}, {18, 3}, {60, 3}};
  for (const Step& s : steps) {
    Frames(s.frames);
    EXPECT_EQ(detail->itemObjs.size(), s.rows) << s.frames;
  }
  // A new list replaces the old rows.
  detail->Setup({{ids[2], 4}});
  Frames(30);
  ASSERT_EQ(detail->itemObjs.size(), 1u);
  EXPECT_EQ(detail->itemObjs[0]->GetComponent<TalentDetailItem>()->describeText->text(),
            Record(ids[2]).GetTalentDescribe(4));
}

// The pointer alone, frame by frame.
class SpinTest : public gametest::GameFixture {
 public:
  Spin* Make() {
    auto* o = GameObject::Create("Spin");
    auto* pointer = GameObject::Create("Pointer", &o->transform());
    auto* spin = o->AddComponent<Spin>();
    spin->pointer = &pointer->transform();
    spin->onSpin.Add([this](float a) { seen.push_back(a); });
    return spin;
  }
  std::vector<float> seen;
};

TEST_F(SpinTest, LandsOnTheTargetFromEveryStartInEitherDirection) {
  struct Case {
    float start, target;
    int direction;
  } cases[] = {{0, 0, 1},     {0, 45, 1},    {90, 315, 1},  {359, 180, -1}, {200, 10, -1},
               {10, 200, 1},  {315, 90, -1}, {45, 359, 1},  {180, 135, 1},  {270, 270, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << " -> " << c.target << " dir " << c.direction);
    Spin* spin = Make();
    spin->direction = c.direction;
    spin->SetAngle(c.start);
    seen.clear();
    spin->Action(c.target);
    EXPECT_TRUE(spin->spining());
    // Half a second of rest, then 50 frames of speed-up, 2 s at full speed, the
    // catch-up (under a turn) and 200 frames of slow-down.
    Frames(29);
    EXPECT_TRUE(seen.empty()) << "still at rest";
    int frames = 0;
    while (spin->spining() && frames < 2000) {
      Frame();
      ++frames;
    }
    EXPECT_FALSE(spin->spining());
    EXPECT_GE(frames, 50 + 118 + 199);
    EXPECT_LE(frames, 2 + 50 + 121 + 19 + 201);
    EXPECT_EQ(spin->PointerAngle(), static_cast<int>(c.target));
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), c.target);
    // Full speed is 20 degrees a frame; the last steps of the slow-down are under one.
    std::vector<float> tail(seen.end() - 20, seen.end());
    for (std::size_t i = 1; i < tail.size(); ++i) {
      const float d = std::fmod(std::abs(tail[i] - tail[i - 1]), 360.0f);
      EXPECT_LE(std::min(d, 360.0f - d), 2.0f);
    }
    spin->gameObject()->SetActive(false);
  }
}

TEST_F(SpinTest, SkipStopsOnTheTargetAndDisablingClearsTheTurn) {
  Spin* spin = Make();
  spin->Action(120);
  Frames(60);
  spin->Skip();
  EXPECT_FALSE(spin->spining());
  EXPECT_EQ(spin->PointerAngle(), 120);
  EXPECT_EQ(seen.back(), 120.0f);
  Frames(300);
  EXPECT_EQ(spin->PointerAngle(), 120) << "the turn's routine is gone";
  spin->Action(10);
  spin->gameObject()->SetActive(false);
  EXPECT_FALSE(spin->spining());
}

TEST_F(SpinTest, ASlotIsHighlightedWithinTwentyDegreesWithoutWrapping) {
  Spin* spin = Make();
  auto* o = GameObject::Create("Slot", spin->transform());
  o->transform().localPosition({-1, 0, 0});  // to the left: 90 degrees counter-clockwise from up
  auto* active = GameObject::Create("Active", &o->transform());
  auto* slot = o->AddComponent<SpineTalentItem>();
  slot->activeObj = active;
  slot->GetAngle();
  EXPECT_NEAR(slot->angle, 90.0f, 1e-3f);
  o->transform().localPosition({1, 0, 0});
  slot->GetAngle();
  EXPECT_NEAR(slot->angle, 270.0f, 1e-3f);
  slot->angle = 10.0f;
  struct Case {
    float pointer;
    bool lit;
  } cases[] = {{10, true}, {29, true}, {30, false}, {355, false}, {0, true}, {351, false}};
  for (const Case& c : cases) {
    slot->OnSpin(c.pointer);
    EXPECT_EQ(active->activeSelf(), c.lit) << c.pointer;
  }
}

}  // namespace
