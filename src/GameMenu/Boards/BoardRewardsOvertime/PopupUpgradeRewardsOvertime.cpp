/*
 * Shows and sells the next level of the rewards cap. Both purchases just write the saved level;
 * the listener set up in OnStart redraws the popup through Setup when the level's event arrives.
 */
#include "GameMenu/Boards/BoardRewardsOvertime/PopupUpgradeRewardsOvertime.h"

#include <algorithm>

#include <engine/math/Saturate.h>

#include "GameMenu/UIs/ShowObject.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Others/StringFormat.h"
#include "Scripts/Others/TextIcon.h"
#include "Scripts/Purchaser/GamePurchaser.h"

namespace {

std::string Hours(std::int32_t level) {
  return StringFormat::Format("{0}h", {std::to_string(GameDatas::GetTimeMaxRewardsOvertime(level))});
}

}  // namespace

// The price follows the current level: 50 gems at level 1, 250 at level 2. The saturating steps
// stop at the integer range instead of wrapping.
std::int32_t PopupUpgradeRewardsOvertime::gemUpgrade() {
  return engine::SatSub(engine::SatMul(GameDatas::levelRewardOvertime(), 200), 150);
}

void PopupUpgradeRewardsOvertime::OnStart() {
  Setup();
  events_.Listen({EventID::LevelRewardOvertimeChanged}, [this] { Setup(); });
}

void PopupUpgradeRewardsOvertime::Setup() {
  const std::int32_t level = GameDatas::levelRewardOvertime();
  const bool top = level >= GameDatas::levelMaxRewardsOvertime;
  if (upgradeText) upgradeText->text(StringFormat::Format("{0} {1}", {TextIcon::gem, std::to_string(gemUpgrade())}));
  if (currentTimeText) currentTimeText->text(Hours(level));
  // At the top, Hours is not asked for a level beyond the last one.
  if (nextTimeText)
    nextTimeText->text(top ? language::LanguageManager::GetText("rewards_overtime_max") : Hours(level + 1));
  ShowObject(buttonsUpgrade, !top);
  ShowObject(maxObj, top);
}

void PopupUpgradeRewardsOvertime::Upgrade() {
  if (GameDatas::levelRewardOvertime() >= GameDatas::levelMaxRewardsOvertime) return;
  GamePurchaser::UseGem(gemUpgrade(), [] {
    // The level is read again when the callback runs and held at the top, so a change since the
    // click is not overwritten.
    GameDatas::levelRewardOvertime(
        std::min(engine::SatAdd(GameDatas::levelRewardOvertime(), 1), GameDatas::levelMaxRewardsOvertime));
  });
}

void PopupUpgradeRewardsOvertime::UpgradeMax() {
  GamePurchaser::BuyProduct(productMax, [] { GameDatas::levelRewardOvertime(GameDatas::levelMaxRewardsOvertime); });
}
