/*
 * Fills the labels once at start: the hero's name if a record is set, and the bonus on two lines,
 * so 100 gems and 5000 gold read "+ 100" above "+ 5000", each number after its icon.
 */
#include "GameMenu/Boards/BoardSale/BoardSaleHeroMegan.h"

#include <string>

#include "Scripts/Datas/Characters/HeroDatabase.h"
#include "Scripts/Others/StringFormat.h"
#include "Scripts/Others/TextIcon.h"

void BoardSaleHeroMegan::OnStart() {
  if (heroNameText && database) heroNameText->text(database->heroName);
  if (bonusText)
    bonusText->text(StringFormat::Format("+ {0}{1}\n+ {2}{3}", {TextIcon::gem, std::to_string(gemBonus), TextIcon::gold,
                                                               std::to_string(goldBonus)}));
}
