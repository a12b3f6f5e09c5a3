/*
 * Turns the quests of one type into pooled rows and answers whether any of them can be claimed.
 * The answers come from the quest data itself, so they hold even before the rows are built.
 */
#include "GameMenu/Boards/BoardQuest/QuestGenerator.h"

#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/ObjectPooling/ObjectPooled.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

namespace {

template <typename Each>
void ForEachQuest(QuestType type, Each each) {
  for (const auto& quest : ResourcesData::GetQuestDatas())
    if (quest && quest->questType == type) each(quest.get());
}

}  // namespace

void QuestGenerator::Generate() {
  std::vector<QuestData*> first, rest;
  questItems.clear();
  // Checked in a pass of its own before sorting, because the check can change what is claimable
  // and thus which part a quest belongs to.
  ForEachQuest(questType, [](QuestData* quest) { quest->CheckQuest(); });
  ForEachQuest(questType, [&](QuestData* quest) {
    (quest->canClaim() || quest->canClaimByAds() ? first : rest).push_back(quest);
  });
  for (engine::GameObject* row : questItemObjs) {
    // Old rows go back to the pool before new ones are taken, so a rebuild can reuse them.
    row->SetActive(false);
    if (auto* pooled = row->GetComponent<ObjectPooled>()) pooled->PoolObject();
  }
  questItemObjs.clear();
  for (const auto* list : {&first, &rest})
    for (QuestData* quest : *list) {
      if (!quest->activate()) continue;
      engine::GameObject* row = PoolingManager::GetObjectPooled(questItemSource, questParent);
      if (!row) continue;
      // A reused row may still have its old place among the siblings; moving each to the end in
      // turn makes the screen follow the list.
      row->transform().SetAsLastSibling();
      questItemObjs.push_back(row);
      auto* item = row->GetComponent<QuestItem>();
      if (!item) continue;
      item->Setup(quest);
      // The row calls this after a claim, so it redraws its own quest without the list being
      // rebuilt.
      item->onClaim = [item, quest] { item->Setup(quest); };
      questItems.push_back(item);
    }
}

bool QuestGenerator::HasQuestClaimable() const {
  bool any = false;
  ForEachQuest(questType, [&](QuestData* quest) { any = any || quest->canClaim(); });
  return any;
}

bool QuestGenerator::NoticeActivate() {
  bool any = false;
  ForEachQuest(questType, [&](QuestData* quest) { any = any || quest->canClaim() || quest->canClaimByAds(); });
  return any;
}

void QuestGenerator::PingClaim() {
  for (QuestItem* item : questItems) item->PingClaim();
}
