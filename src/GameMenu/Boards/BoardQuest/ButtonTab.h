#pragma once
// One button of the quest board's tab row: the first sprite while its tab
// shows, the second otherwise.
#include <string>
#include <vector>

#include <engine/scene/Component.h>
#include <engine/ui/Graphic.h>

class ButtonTab : public engine::Component {
 public:
  std::vector<std::string> sprites;  // [0] active, [1] inactive
  engine::ui::Image* image = nullptr;

  void Activate(bool value);

 protected:
  void OnCreate() override;
};
