/*
 * Fills the popup from a barrier's zone, and on Go scrolls the map to the stage that GoTarget
 * picks, then closes. The scroll view is the popup's own if set, else the map's.
 */
#include "GameMenu/Tabs/TabHome/PopupZoneBarrier.h"

#include <string>

#include <engine/ui/RectTransform.h>

#include "GameMenu/Tabs/TabHome/SelectStage.h"
#include "GameMenu/Tabs/TabHome/StageItem.h"
#include "GameMenu/Tabs/TabHome/ZoneBarrier.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/Gifts/ZoneReward.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Others/StringFormat.h"
#include "Scripts/Others/TextIcon.h"

void PopupZoneBarrier::Setup(ZoneBarrier* barrier) {
  if (!barrier) return;
  // With 12 stars of 30 needed this gives "12/<size=120%>30</size> " followed by the star icon.
  const std::string count = StringFormat::Format(
      "{0}/<size=120%>{1}</size> {2}",
      {std::to_string(GameDatas::stars()), std::to_string(GameDatas::GetStarRequire(barrier->zone)), TextIcon::star});
  if (describeText)
    describeText->text(
        StringFormat::Format(language::LanguageManager::GetText("notice_zone_barrier"), {count, TextIcon::star}));
  if (rewardsList) {
    const ZoneReward* reward = ResourcesData::GetZoneReward();
    if (reward) rewardsList->Setup(reward->GetGifts(barrier->zone));
    else rewardsList->Setup(std::vector<const Gift*>{});
  }
}

int PopupZoneBarrier::GoTarget() {
  const int c = GameDatas::StageCurrent();
  if (GameDatas::IsZoneUnlocked(GameDatas::GetZoneOfStage(c))) return c;
  // The search runs up to and including the reached stage: if stages 1 to 3 have three stars and
  // stage 4 has two, it returns 4. With three stars everywhere it falls back to the reached stage.
  for (int s = 1; s <= c; ++s)
    if (GameDatas::GetStarStage(s) < 3) return s;
  return c;
}

void PopupZoneBarrier::Go() {
  SelectStage* map = SelectStage::Instance();
  StageItem* item = map ? map->GetStageItem(GoTarget()) : nullptr;
  ScrollRectFixed* scroll = scrollRect ? scrollRect : (map ? map->scrollRect() : nullptr);
  if (item && scroll) {
    auto* rect = item->GetComponent<engine::ui::RectTransform>();
    auto* parent = rect ? rect->parentRectTransform() : nullptr;
    const float height = parent ? parent->rect().height : 0.0f;
    // The position is the node's y as a share of its parent's height: y 600 in a height of 2400
    // gives 0.25. A zero height skips the scroll, as it would be a division by zero.
    if (rect && height > 0.0f) scroll->SetPosition({0.0f, rect->anchoredPosition().y / height}, 0.0f);
  }
  gameObject()->SetActive(false);
}
