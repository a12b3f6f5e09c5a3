// Every text key the code names has a translated row in every language of
// the shipped sheets.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Scripts/Language/LanguageAssets.h"

namespace {

namespace fs = std::filesystem;

// Keys named as literals: LanguageManager::GetText("key") anywhere, and the
// scene builders' Text("key").
std::set<std::string> KeysNamedIn(const fs::path& src) {
  // The raw string has its own delimiter, `re`, because the pattern contains `)"`, which would end
  // a plain one. The character class in front of Text keeps out longer names and member calls such
  // as SetText("x") or a.Text("x"). The quote must follow the parenthesis at once, so a key put
  // together at run time is not collected.
  static const std::regex kKey(R"re((?:LanguageManager::GetText|(?:^|[^A-Za-z0-9_:.>])Text)\("([A-Za-z0-9_]+)"\))re");
  std::set<std::string> keys;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const auto ext = entry.path().extension();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    // The text needs a named string: the regex iterators point into it for as long as the loop
    // runs.
    const std::string s = text.str();
    for (auto it = std::sregex_iterator(s.begin(), s.end(), kKey); it != std::sregex_iterator(); ++it)
      keys.insert((*it)[1].str());
  }
  return keys;
}

TEST(LanguageKeys, EveryKeyTheCodeNamesIsTranslatedInEverySheetLanguage) {
  const fs::path root(ENGINE_SOURCE_DIR);
  const std::set<std::string> keys = KeysNamedIn(root / "src");
  // With an empty set the loop below would check nothing and pass, so the scan has to prove itself
  // first.
  ASSERT_GT(keys.size(), 50u) << "the scan finds the code's keys";
  ASSERT_TRUE(keys.count("menu_play")) << "and the scene builders' ones";
  auto assets = language::LanguageAssets::Load((root / "assets/lang/LanguageAssets.json").string());
  ASSERT_NE(assets, nullptr);
  const auto& dictionary = assets->DictionaryLanguage();
  ASSERT_GE(dictionary.size(), 2u);
  for (const auto& [lang, texts] : dictionary)
    for (const std::string& key : keys) {
      auto it = texts.find(key);
      // An empty cell counts as untranslated too, since a lookup falls back on the default
      // language and would hide the gap.
      EXPECT_TRUE(it != texts.end() && !it->second.empty()) << key << " has no " << lang << " text";
    }
}

// Every row of every sheet is translated: the other languages keep the English
// text's placeholders ({0}, {1}...) and do not repeat its words. Texts with no
// words to translate ("{0}/{1}", names written the same everywhere) may repeat.
TEST(LanguageKeys, EveryRowIsTranslatedAndKeepsItsPlaceholders) {
  const std::set<std::string> sameEverywhere = {"languageName"};
  const fs::path root(ENGINE_SOURCE_DIR);
  auto assets = language::LanguageAssets::Load((root / "assets/lang/LanguageAssets.json").string());
  ASSERT_NE(assets, nullptr);
  const auto& dictionary = assets->DictionaryLanguage();
  ASSERT_TRUE(dictionary.count("English"));
  const auto& english = dictionary.at("English");
  static const std::regex kPlaceholder(R"(\{\d+\})");
  static const std::regex kWord(R"([A-Za-z]{2,})");
  // A multiset ignores order but counts repeats: "{1} of {0}" matches "{0}/{1}", while "{0}" does
  // not match "{0} {0}".
  auto placeholders = [](const std::string& text) {
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kPlaceholder); it != std::sregex_iterator(); ++it)
      found.insert(it->str());
    return found;
  };
  // Faults are gathered and compared with an empty list at the end, so one run names every bad
  // row.
  std::vector<std::string> faults;
  for (const auto& [lang, texts] : dictionary) {
    if (lang == "English") continue;
    for (const auto& [key, text] : english) {
      const auto it = texts.find(key);
      if (it == texts.end()) {
        faults.push_back(lang + " " + key + ": no row");
        continue;
      }
      if (placeholders(it->second) != placeholders(text)) faults.push_back(lang + " " + key + ": other placeholders");
      // Placeholders go first, then two letters in a row make a word: "{0}/{1}" leaves "/" and may
      // repeat, "Level {0}" may not.
      const bool hasWords = std::regex_search(std::regex_replace(text, kPlaceholder, ""), kWord);
      if (it->second == text && hasWords && !sameEverywhere.count(key))
        faults.push_back(lang + " " + key + ": still English (\"" + text + "\")");
    }
  }
  EXPECT_EQ(faults, std::vector<std::string>{});
}

}  // namespace
