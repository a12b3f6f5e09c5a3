/*
 * Works out from the star count and the saved claim whether a barrier is locked, ready to claim or
 * gone, and carries out the claim. Setup refreshes `unlocked` and shows the result; Claim acts on
 * the two flags as Setup left them, so Setup has to run before the button can grant anything.
 * After a grant Claim runs Setup again, which hides the barrier once ClaimedZone reports the zone.
 */
#include "GameMenu/Tabs/TabHome/ZoneBarrier.h"

#include <string>

#include "GameMenu/Boards/PopupChest/PopupChestReward.h"
#include "GameMenu/Tabs/TabHome/PopupZoneBarrier.h"
#include "Scripts/BoardUIs/Popup_UIs.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/Gifts/ZoneReward.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Others/StringFormat.h"
#include "Scripts/Others/TextIcon.h"

void ZoneBarrier::Setup(int zoneNumber) {
  zone = zoneNumber;
  const std::int32_t require = GameDatas::GetStarRequire(zone);
  const std::int32_t stars = GameDatas::stars();
  // Reaching the requirement exactly is enough: 30 stars against a requirement of 30 unlock the
  // zone.
  unlocked = stars >= require;
  if (starRequireText)
    starRequireText->text(unlocked ? std::string()
                                   : StringFormat::Format(language::LanguageManager::GetText("notice_zone_barrier_star"),
                                                          {std::to_string(require), TextIcon::star}));
  if (unlocked) {
    // The saved claim is read only for an unlocked zone; a locked barrier leaves `claimed` as it
    // was.
    claimed = GameDatas::ClaimedZone(zone);
    if (claimed) {
      gameObject()->SetActive(false);
      return;
    }
    if (chestZone) chestZone->Reward();
  } else if (chestZone) {
    chestZone->Idle();
  }
}

void ZoneBarrier::Claim() {
  if (claimed || !unlocked) {
    if (auto* popup = Popup_UIs::OpenPopup<PopupZoneBarrier>("PopupZoneBarrier")) popup->Setup(this);
    return;
  }
  // Claimed at once, so a second tap before the save cannot grant twice. A
  // zone past the authored chests opens its stages with an empty chest.
  claimed = true;
  const ZoneReward* reward = ResourcesData::GetZoneReward();
  std::vector<std::unique_ptr<Gift>> gifts = reward ? reward->GetGifts(zone) : std::vector<std::unique_ptr<Gift>>{};
  for (const auto& gift : gifts) gift->Use();
  // The gifts are used before they move into the popup, because after the move this list must not
  // be read again.
  if (auto* popup = Popup_UIs::OpenPopup<PopupChestReward>("PopupChestReward")) popup->Setup(std::move(gifts));
  GameDatas::ClaimZone(zone);  // the map's nodes hear ZoneRewardClaimed
  Setup(zone);
}
