/*
 * Shows one quest and pays out its rewards, either directly or after a video. Both claims follow
 * the same order: check, grant, mark as claimed, then announce, so every row that refreshes on the
 * event already sees the new state.
 */
#include "GameMenu/Boards/BoardQuest/QuestItem.h"

#include <algorithm>
#include <string>

#include "GameMenu/UIs/GiftsClaim.h"
#include "GameMenu/UIs/ShowObject.h"
#include "Scripts/Others/EventDispatcher.h"
#include "Scripts/Others/GameAnalytics.h"
#include "Scripts/Others/StringFormat.h"
#include "Shares/Advertisment/WatchAds.h"

void QuestItem::OnStart() {
  events_.Listen({EventID::QuestItemChanged}, [this] { Setup(questData); });
}

void QuestItem::Setup(QuestData* quest) {
  if (!quest) return;
  // A finished quest hides the row before questData is replaced, and Setup never turns a row on
  // again.
  if (!quest->activate()) {
    gameObject()->SetActive(false);
    return;
  }
  questData = quest;
  if (describeText) describeText->text(quest->describe());
  const std::int32_t current = quest->current();
  if (progress) progress->value(quest->progress());
  if (progressText)
    progressText->text(
        StringFormat::Format("{0}/{1}", {std::to_string(std::min(current, quest->max)), std::to_string(quest->max)}));
  // Kept in the row, since Claim grants this very list that the player sees.
  gifts = quest->GetGifts();
  if (rewardList) rewardList->Setup(gifts);
  ShowObject(buttonClaim, quest->canClaim());
  ShowObject(buttonClaimByAds, quest->canClaimByAds());
}

void QuestItem::Claim() {
  QuestData* quest = questData;
  if (!quest || !quest->canClaim()) return;
  GiftsClaim::Use(gifts, transform());
  quest->claimed(true);
  quest->CheckQuest();
  if (onClaim) onClaim();
  EventDispatcher::PostEvent(EventID::QuestItemChanged);
}

void QuestItem::ClaimByAds() {
  QuestData* quest = questData;
  if (!quest || !quest->canClaimByAds()) return;
  // The video can outlast the row, so the callback holds a checked reference to it and uses the
  // quest directly.
  engine::Ref<QuestItem> self = this;
  WatchAds::WatchRewardedVideo([self, quest] {
    // Logged when the reward arrives: a video that never showed is no view.
    GameAnalytics::LogEventWatchVideo("quest");
    // Asked again because the state may have changed while the video ran, for instance through an
    // earlier video's reward.
    if (!quest->canClaimByAds()) return;
    QuestItem* row = self.get();
    // Taken from the quest, not from the row's list, so the grant works without a row.
    GiftsClaim::Use(quest->GetGifts(), row ? row->transform() : nullptr);
    quest->claimedByAds(true);
    quest->CheckQuest();
    if (row && row->onClaim) row->onClaim();
    EventDispatcher::PostEvent(EventID::QuestItemChanged);
  });
}
