#pragma once
// A rank badge: every image shows the rank's sprite; a lock mark over locked ranks.
#include <string>
#include <vector>

#include <engine/scene/Component.h>
#include <engine/scene/GameObject.h>
#include <engine/ui/Graphic.h>

class ArenaRankUI : public engine::Component {
 public:
  engine::GameObject* lockObj = nullptr;
  std::vector<engine::ui::Image*> images;
  std::vector<std::string> sprites;  // index rank - 1

  // True hides the lock mark, false shows it.
  void Active(bool value);
  // Full size when true, half size when false.
  void Highlight(bool value);
  // A rank without a sprite changes nothing.
  void SetRank(int rank);
};
