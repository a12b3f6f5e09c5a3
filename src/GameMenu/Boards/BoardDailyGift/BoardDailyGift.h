#pragma once
// "BoardDailyGift": a login calendar, one gift a day. The player claims the
// day due by tapping it and may claim the next from the following local
// midnight on; missed days cost nothing and skip nothing. Its pages of seven
// days (week 1, then a repeating page for every later week) are its
// DailyGiftItems; while the next claim waits the board counts down to it.
#include <engine/scene/Component.h>
#include <engine/scene/GameObject.h>
#include <engine/ui/Label.h>

#include "GameMenu/UIs/EventRefresh.h"
#include "GameMenu/UIs/INotice.h"
#include "Scripts/BoardUIs/IBoard.h"
#include "Scripts/Others/CountDown.h"

class BoardDailyGift : public engine::Component, public IBoard, public INotice {
 public:
  CountDown* timer = nullptr;
  engine::ui::Label* timeText = nullptr;

  void OnBegin() override { TimeSetup(); }
  void OnClose() override {}
  // Runs the countdown while the claim time lies ahead, else hides it.
  void TimeSetup();
  // A claim is due.
  bool NoticeActivate() override;

 protected:
  void OnStart() override;

 private:
  EventRefresh events_;
};
