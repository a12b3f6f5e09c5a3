/*
 * Passes the icon name to the image and the level to TalentStar.
 */
#include "GamePlay/Boards/TalentSummaryElement.h"

#include "GamePlay/Boards/TalentStar.h"

void TalentSummaryElement::Setup(const std::string& spr, int level) {
  if (icon) icon->sprite(spr);
  if (star) star->Setup(level);
}
