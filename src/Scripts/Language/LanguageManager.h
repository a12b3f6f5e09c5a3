#pragma once
// Text lookup by key in the current language, with a fall-back to the default
// language and then to "Have no key " followed by the key, so gaps stay visible.
// The current language is saved as the plain text setting "Language".
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <engine/core/Event.h>

#include "Scripts/Language/LanguageAssets.h"

namespace language {

class LanguageManager {
 public:
  static std::string GetText(std::string_view key);
  static std::string GetText(std::string_view key, std::string_view lang);
  // The current language: cached, else the saved "Language" when the sheets have it, else the default.
  static std::string language();
  // Caches and saves the language, then raises onChangeLanguage.
  static void language(std::string_view value);
  // Forgets the cached asset and language.
  static void Reload();
  static engine::Event<>& onChangeLanguage();

  // The asset in use: the game's sheets under assets/lang/ unless one was set (tests).
  static LanguageAssets* languageAssets();
  static void UseAssets(std::unique_ptr<LanguageAssets> assets);
  // The device's system language name ("English", "Vietnamese", ...); replaceable for tests.
  static std::function<std::string()> systemLanguage;
};

}  // namespace language
