/*
 * Shows the default flag, then swaps in the fetched one unless a newer setup has replaced the
 * request.
 */
#include "Scripts/National/NationalFlag.h"

#include <engine/scene/Object.h>

#include "Scripts/National/NationalAPI.h"

void NationalFlag::Setup(CountryCode national) {
  national_ = national;
  // Numbered before GetIcon runs, because a flag in memory calls back inside that call.
  const std::uint32_t setup = ++setups_;
  if (loadingObj) loadingObj->SetActive(true);
  if (icon) icon->sprite(NationalAPI::GetIconDefault());
  engine::Ref<NationalFlag> self(this);
  NationalAPI::GetIcon(national, [self, setup](const engine::Sprite* sprite) {
    NationalFlag* flag = self.get();
    if (!flag || flag->setups_ != setup) return;
    if (flag->loadingObj) flag->loadingObj->SetActive(false);
    if (flag->icon) flag->icon->sprite(sprite);
  });
}
