/*
 * Grants gifts one by one, with a visual burst for the two currency kinds. The list form passes
 * each gift to the single form.
 */
#include "GameMenu/UIs/GiftsClaim.h"

#include "Scripts/BonusEffect/EffectManager.h"
#include "Scripts/Datas/Gifts/GemGift.h"
#include "Scripts/Datas/Gifts/GoldGift.h"

void GiftsClaim::Use(const Gift& gift, engine::Transform* from) {
  if (from && dynamic_cast<const GemGift*>(&gift))
    EffectManager::GemPop(from);
  else if (from && dynamic_cast<const GoldGift*>(&gift))
    EffectManager::GoldPop(from);
  // Every kind is granted here, with or without a burst, so a new kind of gift needs no branch
  // above.
  gift.Use();
}

void GiftsClaim::Use(const std::vector<std::unique_ptr<Gift>>& gifts, engine::Transform* from) {
  // Empty entries are skipped, as the single form takes a reference.
  for (const auto& gift : gifts)
    if (gift) Use(*gift, from);
}
