#pragma once
// A button that shows itself only while its offer or feature is there:
// its object is active exactly while `activate` holds, checked when it starts
// and after the events a subclass names.
#include <vector>

#include <engine/scene/Component.h>

#include "GameMenu/UIs/EventRefresh.h"

class UIActivate : public engine::Component {
 public:
  virtual bool activate() = 0;
  void Setup() { gameObject()->SetActive(activate()); }

 protected:
  void OnStart() override {
    Setup();
    const std::vector<EventID> ids = events();
    if (!ids.empty()) events_.Listen(ids, [this] { Setup(); });
  }
  // The events after which the button checks again; none by default.
  virtual std::vector<EventID> events() const { return {}; }

 private:
  EventRefresh events_;
};
