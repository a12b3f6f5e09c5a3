#include "GamePlay/Character/Blood.h"

#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Base_Data.h"

void Blood::OnCreate() {
  data = GetComponentInParent<Base_Data>(true);
  if (!data) return;
  subscription_ = data->onHpChanged.Add([this](float hp, float maxHp) {
    if (hpBar) hpBar->fillAmount(maxHp != 0.0f ? hp / maxHp : 0.0f);
  });
}

void Blood::OnDestroy() {
  // The data may live on an ancestor that outlives this bar.
  if (data && subscription_) data->onHpChanged.Remove(subscription_);
  subscription_ = 0;
}
