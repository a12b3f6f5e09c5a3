#pragma once
// The shop tab's badge: the free chest is due, or shop videos are left today.
#include <engine/scene/Component.h>

#include "GameMenu/UIs/INotice.h"

class ShopMenuItemNotification : public engine::Component, public INotice {
 public:
  bool NoticeActivate() override;
};
