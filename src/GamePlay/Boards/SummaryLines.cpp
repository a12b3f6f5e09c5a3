/*
 * Formats translated summary lines and switches the notice about a failed post; null labels are
 * skipped.
 */
#include "GamePlay/Boards/SummaryLines.h"

#include <engine/scene/GameObject.h>
#include <engine/ui/Label.h>

#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Others/StringFormat.h"

void SummaryLines::Line(engine::ui::Label* label, const char* key, const std::string& value) {
  if (label) label->text(StringFormat::Format("{0}: {1}", {language::LanguageManager::GetText(key), value}));
}

void SummaryLines::Posted(engine::ui::Label* notice, bool posted) {
  if (!notice) return;
  notice->text(posted ? std::string() : language::LanguageManager::GetText("notice_canNotConnectToServer"));
  // The object is toggled with the text, so a successful post leaves no empty notice on screen.
  notice->gameObject()->SetActive(!posted);
}
