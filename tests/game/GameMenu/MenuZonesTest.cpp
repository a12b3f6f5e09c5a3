// The zone barriers of the stage map and the chest popups: barriers built
// from the node count, locked and claimable by stars, a claim granted once,
// and chests that reveal only when their opening has played.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <engine/anim/SkeletonPlayer.h>
#include <engine/core/Time.h>
#include <engine/scene/GameObject.h>

#include "GameMenu/Boards/PopupChest/PopupChestEquipment.h"
#include "GameMenu/Boards/PopupChest/PopupChestReward.h"
#include "GameMenu/Tabs/TabHome/PopupZoneBarrier.h"
#include "GameMenu/Tabs/TabHome/SelectStage.h"
#include "GameMenu/Tabs/TabHome/StageItem.h"
#include "GameMenu/Tabs/TabHome/ZoneBarrier.h"
#include "GameMenu/Tabs/TabHome/ZoneBarrierGenerator.h"
#include "Scripts/Others/EquipmentPreview.h"
#include "Scripts/BoardUIs/Popup_UIs.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/Gifts/ZoneReward.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Others/EventDispatcher.h"
#include "Scripts/Others/StringFormat.h"
#include "Scripts/Others/TextIcon.h"
#include "Scripts/SavePrefs/SavePrefs.h"
#include "game/GameSceneFixture.h"
#include <engine/render/Sprite.h>
#include <engine/ui/RectTransform.h>
#include <algorithm>

using engine::GameObject;

namespace {

// These tests run in the real menu scene. The save is written first and Load comes after it,
// because the barriers take their state from the save when the scene is built. Pointers from one
// Load must be fetched again after the next one.
class MenuZonesTest : public gametest::GameSceneFixture {
 public:
  // Loads the menu and refills `barriers`, sorted by zone because the search promises no order.
  // The search includes inactive objects, since a claimed barrier is built hidden and would
  // otherwise be missed. It returns void because ASSERT_TRUE needs that.
  void Load() {
    ASSERT_TRUE(eng().LoadSceneNow("GameMenu"));
    Frame();
    barriers.clear();
    for (ZoneBarrier* b : eng().FindObjectsOfType<ZoneBarrier>(true)) barriers.push_back(b);
    std::sort(barriers.begin(), barriers.end(), [](ZoneBarrier* a, ZoneBarrier* b) { return a->zone < b->zone; });
  }
  // Null when the menu has no barrier for that zone, so callers check it before first use.
  ZoneBarrier* Barrier(int zone) {
    for (ZoneBarrier* b : barriers)
      if (b->zone == zone) return b;
    return nullptr;
  }
  // `total` stars spread over the first stages, three a stage.
  static void Stars(int total) {
    // Stars(5) gives stage 1 three stars and stage 2 two: total runs 5, 2, -1 and the loop ends.
    // Stages beyond the last one reached are not written, so an older save keeps its stars there.
    for (int s = 1; total > 0; ++s, total -= 3) GameDatas::SetStarStage(s, std::min(3, total));
  }
  static bool Glows(ZoneBarrier* b) { return b->chestZone->highlightObj->activeSelf(); }
  std::vector<ZoneBarrier*> barriers;
};

TEST_F(MenuZonesTest, OneBarrierWhereverANextZoneHasANodeBetweenItsTwoNodes) {
  Load();
  const int nodes = SelectStage::Instance()->GetCountStage();
  // A barrier needs a node on its far side: 5 nodes give none, 6 to 10 give one, 11 give two. That
  // is why one is subtracted before dividing by the zone size of 5.
  ASSERT_EQ(static_cast<int>(barriers.size()), (nodes - 1) / 5);
  for (std::size_t k = 0; k < barriers.size(); ++k) {
    ZoneBarrier* b = barriers[k];
    // The first barrier belongs to zone 2, as nothing has to be passed to enter zone 1.
    EXPECT_EQ(b->zone, static_cast<int>(k) + 2);
    const int last = 5 * (static_cast<int>(k) + 1);
    auto y = [](StageItem* item) { return item->GetComponent<engine::ui::RectTransform>()->anchoredPosition().y; };
    // Halfway between the last node of one zone and the first of the next: for k = 0, between
    // nodes 5 and 6.
    const float mid = (y(SelectStage::Instance()->GetStageItem(last)) + y(SelectStage::Instance()->GetStageItem(last + 1))) / 2;
    const auto at = b->GetComponent<engine::ui::RectTransform>()->anchoredPosition();
    EXPECT_FLOAT_EQ(at.y, mid) << b->zone;
    EXPECT_FLOAT_EQ(at.x, 0.0f);
  }
  // Past the table, fifteen stars a zone.
  EXPECT_EQ(GameDatas::GetStarRequire(11), 150);
  // One zone further costs 15 more: 150 + 15 = 165.
  EXPECT_EQ(GameDatas::GetStarRequire(12), 165);
}

TEST_F(MenuZonesTest, StarsLockAndOpenTheBarriersAndAClaimGrantsItsChestOnce) {
  GameDatas::StageCurrent(6);
  // One star short of the 6 that zone 2 asks for.
  Stars(5);
  Load();
  ZoneBarrier* two = Barrier(2);
  ASSERT_NE(two, nullptr);
  EXPECT_FALSE(two->unlocked);
  EXPECT_FALSE(Glows(two));
  EXPECT_EQ(two->starRequireText->text(),
            StringFormat::Format(language::LanguageManager::GetText("notice_zone_barrier_star"), {"6", TextIcon::star}));
  EXPECT_EQ(two->chestZone->skeleton->CurrentAnimation(0), "pop") << "a locked chest pops now and then";

  // The second half starts from an empty save, and `two` is looked up again because Load has built
  // new barriers. Exactly 6 stars must be enough, so the limit itself counts as reached.
  SavePrefs::DeleteAll();
  GameDatas::StageCurrent(6);
  Stars(6);
  Load();
  two = Barrier(2);
  EXPECT_TRUE(two->unlocked);
  EXPECT_FALSE(two->claimed);
  EXPECT_TRUE(Glows(two));
  EXPECT_EQ(two->starRequireText->text(), "");
  // Ten seconds at 60 frames a second, to give a chest that should not pop the time to do so.
  Frames(600);
  EXPECT_EQ(two->chestZone->skeleton->CurrentAnimation(0), "idle") << "a claimable chest only idles";
  // The stars alone do not open stage 6, although it is the current stage: it stays locked until
  // the chest is claimed.
  EXPECT_TRUE(SelectStage::Instance()->GetStageItem(6)->locked);

  int heard = 0;
  EventDispatcher::AddEvent(EventID::ZoneRewardClaimed, [&](const std::any&) { ++heard; });
  const int gold = GameDatas::Gold(), gem = GameDatas::Gem();
  // The expected amounts come from the same reward table the claim uses, so a change to the
  // rewards does not break the test.
  const auto gifts = ResourcesData::GetZoneReward()->GetGifts(2);
  int giftGold = 0, giftGem = 0;
  // Summed by name, so a chest with two gold gifts still gives the right total.
  for (const auto& g : gifts) {
    if (g->name == "Gift_Gold") giftGold += g->count;
    if (g->name == "Gift_Gem") giftGem += g->count;
  }
  // Without any gold in the chest, the gold checks below would pass even if the claim granted
  // nothing.
  ASSERT_GT(giftGold, 0);
  two->Claim();
  EXPECT_EQ(GameDatas::Gold(), gold + giftGold);
  EXPECT_EQ(GameDatas::Gem(), gem + giftGem);
  EXPECT_TRUE(GameDatas::ClaimedZone(2));
  EXPECT_EQ(heard, 1);
  EXPECT_FALSE(two->gameObject()->activeSelf()) << "a claimed barrier goes";
  EXPECT_TRUE(Popup_UIs::IsPopupOpening("PopupChestReward"));
  StageItem* six = SelectStage::Instance()->GetStageItem(6);
  // The same scene is still running, so the claim has to update the stage item live and not at the
  // next visit.
  EXPECT_FALSE(six->locked);
  EXPECT_TRUE(six->currentObj->activeSelf());
  // A second claim grants nothing: the information popup instead.
  two->Claim();
  // Gold and the event count are both unchanged, so the repeated claim neither pays nor announces
  // anything.
  EXPECT_EQ(GameDatas::Gold(), gold + giftGold);
  EXPECT_EQ(heard, 1);
  EXPECT_TRUE(Popup_UIs::IsPopupOpening("PopupZoneBarrier"));
  // The next visit builds it hidden.
  Load();
  // The barrier is still created, but inactive, and the gold is the same, so building a claimed
  // barrier does not pay out again.
  EXPECT_FALSE(Barrier(2)->gameObject()->activeSelf());
  EXPECT_EQ(GameDatas::Gold(), gold + giftGold);
}

TEST_F(MenuZonesTest, ALockedBarrierTellsItsStarsAndGoScrollsToStarsToEarn) {
  GameDatas::StageCurrent(11);
  Stars(12);  // stages 1-4 full, zone 3 (15 stars) locked
  // Zone 2 is settled beforehand, so zone 3's barrier is the one that keeps the player from stage
  // 11.
  GameDatas::ClaimZone(2);
  Load();
  ZoneBarrier* three = Barrier(3);
  ASSERT_NE(three, nullptr);
  three->Claim();
  auto* popup = Popup_UIs::OpenPopup<PopupZoneBarrier>("PopupZoneBarrier");
  ASSERT_NE(popup, nullptr);
  // Stars owned over stars required, 12 of 15, with the second number enlarged by a rich-text tag.
  // The whole piece fills the first slot of the translated sentence.
  const std::string count = "12/<size=120%>15</size> " + std::string(TextIcon::star);
  EXPECT_EQ(popup->describeText->text(),
            StringFormat::Format(language::LanguageManager::GetText("notice_zone_barrier"), {count, TextIcon::star}));
  EXPECT_EQ(popup->rewardsList->icons().size(), ResourcesData::GetZoneReward()->GetGifts(3).size());
  EXPECT_EQ(PopupZoneBarrier::GoTarget(), 5) << "the first stage with fewer than three stars";
  popup->Go();
  EXPECT_FALSE(popup->gameObject()->activeSelf());
  ScrollRectFixed* scroll = SelectStage::Instance()->scrollRect();
  // Go closes the popup at once but the scroll takes time; two seconds let it come to rest before
  // its position is read.
  Frames(120);
  const float y = scroll->normalizedPosition().y;
  EXPECT_GT(y, 0.0f);
  StageItem* five = SelectStage::Instance()->GetStageItem(5);
  auto* rect = five->GetComponent<engine::ui::RectTransform>();
  // The scroll position is normalised, so the target is the node's height as a share of its
  // parent's height.
  EXPECT_NEAR(y, rect->anchoredPosition().y / rect->parentRectTransform()->rect().height, 0.01f);
  // With the reached stage's zone open, Go aims at the reached stage.
  Stars(15);
  // Stars(15) fills stages 1 to 5, which meets the 15 that zone 3 asks for, so there is nothing
  // left to collect on the way to stage 11.
  EXPECT_EQ(PopupZoneBarrier::GoTarget(), 11);
}

TEST_F(MenuZonesTest, TheChestRevealsOnlyWhenItsOpeningHasPlayedAlsoWhilePaused) {
  Load();
  auto* popup = Popup_UIs::OpenPopup<PopupChestReward>("PopupChestReward");
  ASSERT_NE(popup, nullptr);
  auto gifts = ResourcesData::GetZoneReward()->GetGifts(2);
  // Counted before Setup, because the list is moved into the popup and must not be read
  // afterwards.
  const std::size_t n = gifts.size();
  engine::Time::timeScale(0.0f);  // a chest opens in real time
  popup->Setup(std::move(gifts));
  EXPECT_FALSE(popup->buttonContinue->activeSelf());
  EXPECT_TRUE(popup->rewardsList->icons().empty());
  const float open = popup->skeletonGraphic->GetDuration("open");
  ASSERT_GT(open, 0.0f);
  // The two waits close in on the end of the animation from both sides. With an opening of 1.5
  // seconds, 84 frames must show nothing, and 12 more, 96 against the 90 needed, must show
  // everything.
  Frames(static_cast<int>(open * 60.0f) - 6);
  EXPECT_TRUE(popup->rewardsList->icons().empty()) << "still opening";
  Frames(12);
  EXPECT_TRUE(popup->buttonContinue->activeSelf());
  EXPECT_EQ(popup->rewardsList->icons().size(), n);
  EXPECT_EQ(popup->skeletonGraphic->CurrentAnimation(0), "idle_open");
  // The idle loop's passes reveal nothing again.
  popup->rewardsList->Setup(std::vector<const Gift*>{});
  // The list was just emptied by hand, so if a pass of the idle loop triggered the reveal again,
  // the icons would come back within these five seconds.
  Frames(60 * 5);
  EXPECT_TRUE(popup->rewardsList->icons().empty());
  // An empty chest opens too, with its Continue.
  popup->Setup({});
  // Setup on an already open chest plays the opening anew, so the full duration has to pass again.
  Frames(static_cast<int>(open * 60.0f) + 6);
  EXPECT_TRUE(popup->buttonContinue->activeSelf());
  EXPECT_TRUE(popup->rewardsList->icons().empty());
  engine::Time::timeScale(1.0f);
}

TEST_F(MenuZonesTest, EquipmentShowsOneByOneInOrderInTheChosenChest) {
  Load();
  auto* popup = Popup_UIs::OpenPopup<PopupChestEquipment>("PopupChestEquipment");
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->skeletonGraphics.size(), 2u);
  const auto& kinds = ResourcesData::GetEquipmentDatabases();
  ASSERT_GE(kinds.size(), 5u);
  std::vector<PopupChestEquipment::Item> items;
  // Rank i + 1 and level 2i + 1 differ for every item and from each other after the first: the
  // last one has rank 5 and level 9. A mixed-up order or swapped values would therefore show in
  // the checks below.
  for (int i = 0; i < 5; ++i) items.push_back({kinds[static_cast<std::size_t>(i)].get(), EquipmentProperty{i + 1, 2 * i + 1, -1}});
  engine::Time::timeScale(0.0f);
  popup->Setup(items, true);
  // The flag picks the chest: true takes the second skeleton and hides the first, false the
  // reverse, as the end of the test checks.
  EXPECT_EQ(popup->skeletonGraphic(), popup->skeletonGraphics[1]);
  EXPECT_FALSE(popup->skeletonGraphics[0]->gameObject()->activeSelf());
  const float open = popup->skeletonGraphic()->GetDuration("open");
  // Two frames past the opening, the first item is out and the second, due six frames after it, is
  // not.
  Frames(static_cast<int>(open * 60.0f) + 2);
  EXPECT_EQ(popup->equipmentStruct.objs.size(), 1u) << "the first at once";
  Frames(6);
  EXPECT_EQ(popup->equipmentStruct.objs.size(), 2u) << "the next a tenth of a second later";
  // The fifth item is due 4 x 6 = 24 frames after the first; by now about 28 have passed.
  Frames(20);
  ASSERT_EQ(popup->equipmentStruct.objs.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    auto* preview = popup->equipmentStruct.objs[i]->GetComponent<EquipmentPreview>();
    EXPECT_EQ(preview->levelText->text(), "Lv. " + std::to_string(2 * i + 1));
    ASSERT_NE(preview->icon->sprite(), nullptr);
    EXPECT_EQ(preview->icon->sprite()->name, kinds[i]->icon) << "in the order given";
    auto* frame = popup->equipmentStruct.objs[i]->GetComponent<engine::ui::Image>();
    EXPECT_EQ(frame->sprite()->name, "equipment_rank_" + std::to_string(i + 1));
  }
  engine::Time::timeScale(1.0f);
  // A normal chest set up again starts from the beginning.
  popup->Setup(items, false);
  // Checked without a frame: Setup itself must remove the old items, or the new ones would be
  // added behind them.
  EXPECT_TRUE(popup->equipmentStruct.objs.empty());
  EXPECT_TRUE(popup->skeletonGraphics[0]->gameObject()->activeSelf());
  EXPECT_FALSE(popup->skeletonGraphics[1]->gameObject()->activeSelf());
}

}  // namespace
