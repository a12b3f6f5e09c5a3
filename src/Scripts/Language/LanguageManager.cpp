/*
 * Answers text lookups from one shared asset and one cached language name, both filled on first
 * use. GetText asks language() for the name, which may load the sheets and read the saved setting,
 * then searches that language's table and after it the default's. Reload and UseAssets drop the
 * cached name along with the asset, so the next lookup works both out again.
 */
#include "Scripts/Language/LanguageManager.h"

#include <cstdlib>
#include <optional>
#include <utility>

#include <engine/core/Paths.h>

#include "Scripts/SavePrefs/SavePrefs.h"

namespace language {
namespace {
std::unique_ptr<LanguageAssets> g_assets;
// Tells "not tried yet" from "tried and got null", which g_assets alone can't.
bool g_assetsLoaded = false;
std::optional<std::string> g_language;
constexpr const char* kLanguageKey = "Language";
constexpr std::size_t kMaxLanguageName = 64;

// Each "[*]" in a text becomes a line feed, so "a[*]b" shows on two lines. The search goes on just
// after the inserted character.
std::string ReplaceStars(std::string text) {
  for (std::size_t at = text.find("[*]"); at != std::string::npos; at = text.find("[*]", at + 1))
    text.replace(at, 3, "\n");
  return text;
}

// The device's language from the locale environment, as a language name.
std::string SystemLanguageFromLocale() {
  const char* vars[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  std::string code;
  // The first variable that is set and not empty decides, even if its code isn't in the table.
  // "vi_VN.UTF-8" is cut to "vi" and gives "Vietnamese"; "C" gives "Unknown".
  for (const char* v : vars)
    if (const char* s = std::getenv(v); s && *s) {
      code = std::string(s).substr(0, 2);
      break;
    }
  static const std::pair<const char*, const char*> names[] = {
      {"en", "English"},    {"vi", "Vietnamese"}, {"fr", "French"},   {"de", "German"},   {"es", "Spanish"},
      {"pt", "Portuguese"}, {"ru", "Russian"},    {"ja", "Japanese"}, {"ko", "Korean"},   {"zh", "Chinese"},
      {"th", "Thai"},       {"id", "Indonesian"}, {"it", "Italian"},  {"tr", "Turkish"},  {"ar", "Arabic"},
  };
  for (const auto& [c, n] : names)
    if (code == c) return n;
  return "Unknown";
}
}  // namespace

std::function<std::string()> LanguageManager::systemLanguage = SystemLanguageFromLocale;

engine::Event<>& LanguageManager::onChangeLanguage() {
  static engine::Event<> event;
  return event;
}

LanguageAssets* LanguageManager::languageAssets() {
  if (!g_assetsLoaded) {
    // Set before loading, so a failed load is logged once and not repeated at each lookup until
    // Reload.
    g_assetsLoaded = true;
    g_assets = LanguageAssets::Load(engine::Paths::AssetFile("lang/LanguageAssets.json"));
  }
  return g_assets.get();
}

// Takes ownership. A null asset counts as loaded too, and lookups then return the "Have no key"
// text.
void LanguageManager::UseAssets(std::unique_ptr<LanguageAssets> assets) {
  g_assets = std::move(assets);
  g_assetsLoaded = true;
  g_language.reset();
}

// Raises no event: a listener of onChangeLanguage isn't told, and its subscription stays.
void LanguageManager::Reload() {
  g_assets.reset();
  g_assetsLoaded = false;
  g_language.reset();
}

std::string LanguageManager::GetText(std::string_view key) { return GetText(key, language()); }

std::string LanguageManager::GetText(std::string_view key, std::string_view lang) {
  LanguageAssets* assets = languageAssets();
  if (!assets) return "Have no key " + std::string(key);
  const auto& dict = assets->DictionaryLanguage();
  const std::string fallback = assets->LanguageDefault();
  auto table = dict.find(std::string(lang));
  // An unknown language uses the default's table at once; a known one that lacks the key gets its
  // second chance below.
  if (table == dict.end()) table = dict.find(fallback);
  if (table != dict.end())
    if (auto it = table->second.find(std::string(key)); it != table->second.end()) return ReplaceStars(it->second);
  if (auto def = dict.find(fallback); def != dict.end())
    if (auto it = def->second.find(std::string(key)); it != def->second.end()) return ReplaceStars(it->second);
  return "Have no key " + std::string(key);
}

std::string LanguageManager::language() {
  if (g_language) return *g_language;
  LanguageAssets* assets = languageAssets();
  const std::string fallback = assets ? assets->LanguageDefault() : std::string();
  // A saved name that is no column of the sheets (a hand-edited save, a language since removed) reads
  // as the default, so the language board always has the current language among its entries.
  std::string saved = SavePrefs::GetString(kLanguageKey, fallback, kMaxLanguageName);
  if (saved != fallback && (!assets || !assets->DictionaryLanguage().contains(saved))) {
    SavePrefs::Reject(kLanguageKey, "names no language of the sheets");
    saved = fallback;
  }
  g_language = std::move(saved);
  return *g_language;
}

// The name isn't checked against the sheets here. The cache is set before the event, so listeners
// that call GetText already read the new language.
void LanguageManager::language(std::string_view value) {
  g_language = std::string(value);
  SavePrefs::SetString(kLanguageKey, value);
  onChangeLanguage().Invoke();
}

}  // namespace language
