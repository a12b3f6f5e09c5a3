#pragma once
// The separator of the Arena list where the projected rank change switches.
#include <engine/scene/Component.h>
#include <engine/scene/GameObject.h>
#include <engine/ui/Label.h>

class ArenaBarrierItem : public engine::Component {
 public:
  engine::ui::Label* describe = nullptr;
  engine::GameObject* upObj = nullptr;
  engine::GameObject* downObj = nullptr;
  int rankPlus = 0;

  void Setup(int value);
};
