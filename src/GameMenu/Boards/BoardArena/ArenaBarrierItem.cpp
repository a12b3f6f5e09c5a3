/*
 * Picks the text and the arrow by the sign of the value; at zero both arrows are hidden.
 */
#include "GameMenu/Boards/BoardArena/ArenaBarrierItem.h"

#include "Scripts/Language/LanguageManager.h"

void ArenaBarrierItem::Setup(int value) {
  rankPlus = value;
  const char* key = value > 0 ? "arena_rank_increase" : value < 0 ? "arena_rank_decrease" : "arena_rank_noChange";
  if (describe) describe->text(language::LanguageManager::GetText(key));
  if (upObj) upObj->SetActive(value > 0);
  if (downObj) downObj->SetActive(value < 0);
}
