/*
 * Writes the Arena rules to the panel's label once, when the panel is created, from the localized
 * texts arena_rule_1 to arena_rule_6.
 */
#include "GameMenu/Boards/BoardArena/BoardInformationArena.h"

#include <string>

#include "Scripts/Arena/ArenaSetup.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Others/GameExtension.h"
#include "Scripts/Others/StringFormat.h"

std::string BoardInformationArena::RulesText() {
  std::string rules;
  for (int n = 1; n <= 6; ++n) {
    std::string rule = language::LanguageManager::GetText("arena_rule_" + std::to_string(n));
    // Rules 3, 4 and 5 take their number from ArenaSetup, so the text follows a change of those
    // values; a translation shows it where it has {0}.
    if (n == 3) rule = StringFormat::Format(rule, {GameExtension::ToColor(ArenaSetup::limit, "FFEB04FF")});
    if (n == 4) rule = StringFormat::Format(rule, {GameExtension::ToColor(ArenaSetup::timeDelay * 60, "FFEB04FF")});
    if (n == 5) rule = StringFormat::Format(rule, {GameExtension::ToColor(ArenaSetup::minCountOnRoom, "00FF00FF")});
    rules += StringFormat::Format("- {0}\n", {rule});
  }
  return rules;
}

void BoardInformationArena::OnCreate() {
  if (rulesText) rulesText->text(RulesText());
}
