/*
 * Empties the strip before filling it, handing the old icons back so that the pools can supply
 * them again.
 */
#include "Scripts/Others/RewardsList.h"

#include "Scripts/ObjectPooling/ObjectPooled.h"

void RewardsList::Setup(const std::vector<const Gift*>& gifts) {
  for (engine::GameObject* icon : pools) {
    icon->SetActive(false);
    if (auto* pooled = icon->GetComponent<ObjectPooled>()) pooled->PoolObject();
  }
  pools.clear();
  // Null gifts, and gifts that give no object, add no icon, so an icon's index can be lower than
  // its gift's.
  for (const Gift* gift : gifts)
    if (gift)
      if (engine::GameObject* icon = gift->GetObject(transform())) pools.push_back(icon);
}

void RewardsList::Setup(const std::vector<std::unique_ptr<Gift>>& gifts) {
  // Borrowed pointers for this call only; the caller's vector keeps ownership.
  std::vector<const Gift*> view;
  view.reserve(gifts.size());
  for (const auto& g : gifts) view.push_back(g.get());
  Setup(view);
}
