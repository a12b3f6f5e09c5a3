/*
 * Rewrites both bonus labels, in short number form, each time the board begins.
 */
#include "GameMenu/Boards/BoardSale/BoardSaleHeroCelen.h"

#include "Scripts/Others/GameExtension.h"

void BoardSaleHeroCelen::OnBegin() {
  if (goldText) goldText->text(GameExtension::ConvertToShortNumber(goldBonus));
  if (gemText) gemText->text(GameExtension::ConvertToShortNumber(gemBonus));
}
