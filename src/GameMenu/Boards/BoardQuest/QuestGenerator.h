#pragma once
// The list of one tab of the quest board: the quests of its type, built once
// per menu visit when the tab first shows. Building runs each quest's daily
// reset, then lists the claimable ones first (by video too), each part in the
// content's order; quests claimed both ways get no row. Claims later in the
// visit refresh rows in place without reordering.
#include <vector>

#include <engine/scene/Component.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Template.h>

#include "GameMenu/Boards/BoardQuest/QuestItem.h"
#include "GameMenu/UIs/INotice.h"
#include "Scripts/BoardUIs/ITab.h"
#include "Scripts/Datas/Quests/QuestType.h"

class QuestGenerator : public engine::Component, public ITab, public INotice {
 public:
  QuestType questType = QuestType::none;
  const engine::Template* questItemSource = nullptr;
  engine::Transform* questParent = nullptr;
  std::vector<engine::GameObject*> questItemObjs;
  std::vector<QuestItem*> questItems;

  void Generate();
  // A quest of the type waits for its claim.
  bool HasQuestClaimable() const;
  // ... or for its claim by video.
  bool NoticeActivate() override;
  void OnBegin() override {}
  void PingClaim();

 protected:
  void OnStart() override { Generate(); }
};
