#pragma once
// "BoardQuest": one tab per quest type with its list, the tab buttons
// ("ButtonTab" + the tab's name) and the countdown to the daily reset. Each
// time it shows it turns to the first tab with a quest to claim (else keeps
// the tab shown) and has every row refresh.
#include <vector>

#include <engine/scene/Component.h>
#include <engine/scene/GameObject.h>

#include "GameMenu/Boards/BoardQuest/ButtonTab.h"
#include "GameMenu/UIs/INotice.h"
#include "Scripts/BoardUIs/IBoard.h"

class BoardQuest : public engine::Component, public IBoard, public INotice {
 public:
  std::vector<engine::GameObject*> tabs;  // each carries a QuestGenerator; named after its tab
  std::vector<ButtonTab*> buttonTabs;

  void OnBegin() override;
  void OnClose() override {}
  void SelectTab(const std::string& tabName);
  bool NoticeActivate() override;
  void PingClaim();
};
