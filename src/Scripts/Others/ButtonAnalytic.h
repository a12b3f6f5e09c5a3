#pragma once
// Logs every click of the button on its object as "click_on_button", under
// `buttonName` or, when that is left empty, the object's name.
#include <string>

#include <engine/core/Event.h>
#include <engine/scene/Component.h>
#include <engine/scene/Object.h>
#include <engine/ui/Selectable.h>

class ButtonAnalytic : public engine::Component {
 public:
  std::string buttonName;

  void LogEvent();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  engine::Ref<engine::ui::Button> button_;
  engine::Event<>::Id clickId_ = 0;
};
