/*
 * Keeps one language row in step with the current language: it listens for changes from its start
 * until it is destroyed.
 */
#include "GameMenu/Boards/BoardLanguage/LanguageItem.h"

#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Loading/LoadingManager.h"

void LanguageItem::OnStart() {
  // Looked up in the row's own language, not the current one, so a language change never alters
  // it.
  if (title) title->text(language::LanguageManager::GetText("languageName", language));
  listener_ = language::LanguageManager::onChangeLanguage().Add([this] { Setup(); });
  Setup();
}

void LanguageItem::OnDestroy() {
  // The listener list is static and outlives the scene.
  if (listener_) language::LanguageManager::onChangeLanguage().Remove(listener_);
  listener_ = 0;
}

void LanguageItem::Setup() {
  if (image) image->SetIndex(language::LanguageManager::language() == language ? 1 : 0);
}

void LanguageItem::Select() {
  // Set before the reload, so the scene comes up in the new language.
  language::LanguageManager::language(language);
  LoadingManager::Reload();
}
