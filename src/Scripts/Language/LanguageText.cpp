/*
 * Ties a label to a language key from start to destruction.
 */
#include "Scripts/Language/LanguageText.h"

#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Others/StringFormat.h"

void LanguageText::OnStart() {
  subscription_ = language::LanguageManager::onChangeLanguage().Add([this] { SetText(); });
  SetText();
}

void LanguageText::OnDestroy() {
  // The handler captures this, so it must not outlive the component.
  if (subscription_) language::LanguageManager::onChangeLanguage().Remove(subscription_);
  subscription_ = 0;
}

void LanguageText::SetText() {
  if (!text) text = GetComponent<engine::ui::Label>();
  if (!text || key.empty()) return;
  const std::string raw = language::LanguageManager::GetText(key);
  // Without formats the raw text skips Format, leaving its braces alone.
  text->text(formats.empty() ? raw : StringFormat::Format(raw, formats));
}
