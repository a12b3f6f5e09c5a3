#pragma once
// The support-item bundle's button: while the remote switch "enabled_item"
// puts the bundle on sale.
#include "GameMenu/UIs/UIActivate/UIActivate.h"
#include "Scripts/Others/RemoteConfigClient.h"

class ButtonSaleItem : public UIActivate {
 public:
  bool activate() override { return RemoteConfigClient::GetBool(RemoteConfigID::enabled_item); }
};
