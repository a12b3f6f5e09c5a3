#pragma once
// The quest board's countdown to the next local midnight, when the daily
// quests reset: "Reset after: hh:mm:ss", one second less per second of game
// time (it holds while a rewarded video stops the clock). It resets nothing;
// at midnight it stops on its last text.
#include <engine/scene/Component.h>
#include <engine/ui/Label.h>

class QuestTimer : public engine::Component {
 public:
  engine::ui::Label* timeResetText = nullptr;

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  engine::Routine IECountDown();
};
