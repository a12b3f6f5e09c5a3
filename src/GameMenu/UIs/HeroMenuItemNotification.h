#pragma once
// The heroes tab's badge: some owned hero below level 60 whose next level the
// gold pays (a hero at the top level has nothing to buy, so it lights nothing).
#include <engine/scene/Component.h>

#include "GameMenu/UIs/INotice.h"

class HeroMenuItemNotification : public engine::Component, public INotice {
 public:
  bool NoticeActivate() override;
};
