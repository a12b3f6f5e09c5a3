#pragma once
// The start screen: its music, and the Continue and more-games buttons.
#include <engine/scene/Component.h>

class GameStart_Controller : public engine::Component {
 public:
  // A player who has not won stage 1 yet goes straight into it (unless it cannot be built: then a
  // notice says so); anyone else to the menu.
  void Continue();
  // The store page of the maker's other game.
  void MoreGame();

 protected:
  void OnStart() override;
};
