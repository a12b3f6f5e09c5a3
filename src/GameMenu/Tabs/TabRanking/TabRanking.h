#pragma once
// The ranking page of the tab bar: the doors to the online modes, each open
// from its own stage on.
#include <engine/scene/Component.h>

#include "GameMenu/Menu/IMenuItem.h"

class TabRanking : public engine::Component, public IMenuItem {
 public:
  void OnBegin() override {}
  void OnClose() override {}

  // "BoardArena" from stage GameDatas::stageActivateArena on, else a notice naming that stage.
  void OpenArena();
  // "BoardTournament" from stage GameDatas::stageActivateTournament on, else the notice.
  void OpenTournament();
  void OpenCommingSoon();
};
