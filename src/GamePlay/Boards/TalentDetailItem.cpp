/*
 * Fills a detail row from a talent record, delegating icon and stars to `preview` and asking the
 * record for the text matching `level`.
 */
#include "GamePlay/Boards/TalentDetailItem.h"

#include "GamePlay/Boards/TalentSummaryElement.h"
#include "Scripts/Datas/Talents/TalentDatabase.h"

void TalentDetailItem::Setup(const TalentDatabase& database, int level) {
  if (preview) preview->Setup(database.icon, level);
  if (nameText) nameText->text(database.talentName());
  if (describeText) describeText->text(database.GetTalentDescribe(level));
}
