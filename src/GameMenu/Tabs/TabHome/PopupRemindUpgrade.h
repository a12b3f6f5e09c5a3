#pragma once
// "PopupRemindUpgrade": after a defeat, with gold enough for five upgrades,
// the first tap on an open stage suggests upgrading the hero instead.
#include <functional>

#include <engine/scene/Component.h>

#include "Scripts/BoardUIs/IPopup.h"

class PopupRemindUpgrade : public engine::Component, public IPopup {
 public:
  std::function<void()> onIgnore;

  void InitPopup() override {}
  void Setup(std::function<void()> ignore) { onIgnore = std::move(ignore); }
  // The heroes page with the hero's board.
  void Continue();
  // The stage after all.
  void Ignore();
};
