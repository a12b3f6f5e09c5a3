#pragma once
// The language sheets and their defaults: one content asset gathering
// tab-separated sheets, one column per language.
//
// Sheet format: line 0 is the header (a key column, then one language name per
// column); every further non-blank line is a row (key, then one text per
// language). Only the line end is cut from a line. A column without a language
// name and a row without a key are left out (logged). In a text, the two
// characters "\n" become a line feed and double quotes are dropped.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace language {

class LanguageAssets {
 public:
  struct RegionDefault {
    std::string region;    // a device system language
    std::string language;  // a sheet language name
  };
  struct Sheet {
    std::string name;  // for log lines
    std::string text;
  };

  std::vector<Sheet> textAssets;
  std::string languageDefault;
  std::vector<RegionDefault> regionDefaults;

  // Loads the asset from a JSON description ({"textAssets": [files], "languageDefault", "regionDefaults":
  // [{"region", "language"}]}) whose sheet files sit beside it. Null (logged) when it cannot be read.
  static std::unique_ptr<LanguageAssets> Load(const std::string& descriptionFile);

  // The default language for the device's system language.
  std::string LanguageDefault() const;
  // Language name -> key -> text, built on first use.
  const std::map<std::string, std::map<std::string, std::string>>& DictionaryLanguage();

  // Reads one sheet into language -> key -> text (duplicates and short rows logged and skipped).
  static std::map<std::string, std::map<std::string, std::string>> ReadSheet(const Sheet& sheet);

 private:
  void LoadData();
  std::map<std::string, std::map<std::string, std::string>> dictionaryLanguage;
};

}  // namespace language
