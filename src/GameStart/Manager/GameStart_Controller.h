#pragma once
// The start screen: its music, and the Continue and more-games buttons.
#include <engine/scene/Component.h>

class GameStart_Controller : public engine::Component {
 public:
  // Every player goes to the menu, a new one too: the map starts on stage 1.
  void Continue();
  // The store page of the maker's other game.
  void MoreGame();

 protected:
  void OnStart() override;
};
