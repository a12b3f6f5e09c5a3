/*
 * Reads the layout number from remote configuration at creation and shows the object that matches
 * it.
 */
#include "GameMenu/Tabs/TabShop/GemShop.h"

#include "GameMenu/UIs/ShowObject.h"
#include "Scripts/Others/RemoteConfigClient.h"

void GemShop::OnCreate() {
  type_gem_shop = static_cast<std::int32_t>(RemoteConfigClient::GetNumber(RemoteConfigID::type_gem_shop));
  ShowObject(type1, type_gem_shop == 1);
  ShowObject(type2, type_gem_shop == 2);
}
