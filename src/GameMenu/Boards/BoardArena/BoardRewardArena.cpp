/*
 * Presents a collected Arena result. Setup shows the panel, picks animation, sound and notice by
 * the sign of rankPlus, and takes over the gifts for the list. Close reads those same gifts to
 * choose its bursts and then hides the panel, so it relies on the Setup before it.
 */
#include "GameMenu/Boards/BoardArena/BoardRewardArena.h"

#include <engine/scene/GameObject.h>

#include "Scripts/Arena/ArenaAPI.h"
#include "Scripts/BonusEffect/EffectManager.h"
#include "Scripts/Datas/Gifts/GemGift.h"
#include "Scripts/Datas/Gifts/GoldGift.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Others/AudioManager.h"
#include "Scripts/Others/GameExtension.h"
#include "Scripts/Others/StringFormat.h"

void BoardRewardArena::OnCreate() {
  if (!anim) anim = gameObject()->GetComponent<engine::Animator>();
}

void BoardRewardArena::Setup(int rank, int rankPlus, int top, std::vector<std::unique_ptr<Gift>> credited) {
  gameObject()->SetActive(true);
  const char* state = rankPlus > 0 ? "rank_up" : rankPlus < 0 ? "rank_down" : "rank_noChange";
  if (anim && anim->HasState(state)) anim->Play(state);
  // An unchanged rank shares the rank_up sound, although its animation and notice are its own.
  PlaySound(rankPlus < 0 ? "rank_down" : "rank_up");
  // The gifts move into the member before the list reads them, because `credited` is empty
  // afterwards and Close still needs them.
  gifts = std::move(credited);
  if (rewardsList) rewardsList->Setup(gifts);
  // rankPlus is signed: rank 3 with -1 gives 2, so the old badge shows 3 and the new one 2.
  const int newRank = rank + rankPlus;
  if (rankText) rankText->text(ArenaAPI::GetRankTex(newRank));
  if (describeText)
    describeText->text(StringFormat::Format(language::LanguageManager::GetText("notice_rewardArena"),
                                            {GameExtension::ToColor(top, "00FF00FF")}));
  if (noticeText)
    noticeText->text(language::LanguageManager::GetText(
        rankPlus > 0 ? "arena_rank_increase" : rankPlus < 0 ? "arena_rank_decrease" : "arena_rank_noChange"));
  for (auto [badge, shown] : {std::pair{uiOld, rank}, std::pair{ui, newRank}}) {
    if (!badge) continue;
    badge->Active(true);
    badge->Highlight(true);
    badge->SetRank(shown);
  }
}

void BoardRewardArena::Close() {
  for (const auto& gift : gifts) {
    // One burst per gift, whatever its amount; gifts of other kinds give none.
    if (dynamic_cast<const GoldGift*>(gift.get())) EffectManager::GoldPop(transform());
    else if (dynamic_cast<const GemGift*>(gift.get())) EffectManager::GemPop(transform());
  }
  gameObject()->SetActive(false);
}

void BoardRewardArena::PlaySound(std::string_view soundName) { AudioManager::PlaySoundStatic(soundName); }
