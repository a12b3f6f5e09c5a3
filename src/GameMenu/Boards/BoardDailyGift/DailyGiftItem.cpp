/*
 * Works out which calendar day an object stands for from its place in the hierarchy, and draws it
 * against the saved day to claim and claim time. A tap goes through Select, which grants the gifts
 * built by Setup and then moves the saved day and time on; the time's change event brings the
 * redraw.
 */
#include "GameMenu/Boards/BoardDailyGift/DailyGiftItem.h"

#include <string>

#include <engine/math/Saturate.h>

#include "GameMenu/UIs/GiftsClaim.h"
#include "GameMenu/UIs/ShowObject.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Others/StringFormat.h"

namespace {

// Position among the siblings; 0 also stands for an object without a parent.
int IndexOf(const engine::Transform* t) {
  const engine::Transform* parent = t ? t->parent() : nullptr;
  if (!parent) return 0;
  for (int i = 0; i < parent->childCount(); ++i)
    if (parent->GetChild(i) == t) return i;
  return 0;
}

}  // namespace

std::int32_t DailyGiftItem::dayClaim() { return GameDatas::dayClaimDailyGift(); }
DateTime DailyGiftItem::timeTarget() { return GameDatas::timeTargetDailyGift(); }

std::int32_t DailyGiftItem::week() const {
  const int page = IndexOf(transform()->parent());
  if (page != 1) return page + 1;
  const std::int32_t claim = dayClaim();
  // Day to claim 14 gives 13 / 7 + 1 = week 2, and 15 gives 14 / 7 + 1 = week 3.
  return claim <= 7 ? 2 : (claim - 1) / 7 + 1;
}

// Week 2 covers 14 + 0 - 6 = day 8 to 14 + 6 - 6 = day 14.
std::int32_t DailyGiftItem::day() const { return engine::SatAdd(engine::SatMul(week(), 7), IndexOf(transform()) - 6); }

bool DailyGiftItem::canClaim() const { return day() == dayClaim() && timeTarget() < DateTime::Now(); }

void DailyGiftItem::OnStart() {
  events_.Listen({EventID::TimeTargetDailyGiftChanged}, [this] { Setup(); });
  Setup();
}

void DailyGiftItem::Setup() {
  const std::int32_t d = day();
  // Days count from 1, so 1 is taken off before the division; otherwise day 7 would fall into the
  // next week.
  const bool shown = (d - 1) / 7 == (dayClaim() - 1) / 7;
  gameObject()->SetActive(shown);
  if (!shown) return;
  if (dayText)
    dayText->text(StringFormat::Format(language::LanguageManager::GetText("daily_gift_day"), {std::to_string(d)}));
  ShowObject(receivedObj, d < dayClaim());
  ShowObject(claimableObj, canClaim());
  gifts.clear();
  for (const GiftPack& pack : giftPacks)
    if (auto gift = pack.GetGift()) gifts.push_back(std::move(gift));
  if (rewardsList) rewardsList->Setup(gifts);
}

void DailyGiftItem::Select() {
  if (!canClaim()) return;
  // The gifts go out first, since a redraw rebuilds them, perhaps for a later week. The day is
  // saved before the time, so a redraw on the time's event already sees the new day.
  ClaimReward();
  GameDatas::dayClaimDailyGift(engine::SatAdd(dayClaim(), 1));
  GameDatas::timeTargetDailyGift(DateTime::Now().Date().AddDays(1));
}

void DailyGiftItem::ClaimReward() { GiftsClaim::Use(gifts, transform()); }
