#pragma once
// A red-dot badge: its object shows while its target has news (INotice),
// checked when it starts and after each of its events (also while hidden).
#include <vector>

#include <engine/scene/Component.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Object.h>

#include "GameMenu/UIs/EventRefresh.h"

class NoticeNode : public engine::Component {
 public:
  engine::Ref<engine::GameObject> target;
  std::vector<EventID> eventsCatcher;

  void Setup();
  void OnEvent(const std::any&) { Setup(); }

 protected:
  void OnStart() override;

 private:
  EventRefresh events_;
};
