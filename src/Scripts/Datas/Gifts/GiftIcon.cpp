/*
 * Writes a gift's count into its label, clearing the text for 0 or less so that a reused icon
 * keeps no old number.
 */
#include "Scripts/Datas/Gifts/GiftIcon.h"

#include "Scripts/Others/GameExtension.h"

void GiftIcon::SetCount(std::int32_t count) {
  engine::ui::Label* label = countText.get();
  if (!label) return;
  label->text(count <= 0 ? std::string() : GameExtension::ConvertToShortNumber(count));
}
