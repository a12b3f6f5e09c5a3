/*
 * Shows an icon by name, disabling the image when it is empty.
 */
#include "GamePlay/Boards/TalentSummaryElementMini.h"

void TalentSummaryElementMini::Setup(const std::string& icon) {
  if (!preview) return;
  preview->enabled(!icon.empty());
  if (!icon.empty()) preview->sprite(icon);
}
