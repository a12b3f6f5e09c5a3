/*
 * Fills one cell of a profile's grids from plain values, so the same cell serves heroes and drones
 * alike.
 */
#include "GameMenu/Boards/BoardProfile/CharacterProfileItem.h"

#include <string>

#include "Scripts/Others/StringFormat.h"

void CharacterProfileItem::Setup(std::string_view icon, int level, bool locked) {
  if (preview) {
    preview->sprite(icon);
    preview->SetNativeSize();
  }
  if (levelText) levelText->text(locked ? std::string() : StringFormat::Format("Lvl.{0}", {std::to_string(level)}));
  if (lockedObj) lockedObj->SetActive(locked);
}
