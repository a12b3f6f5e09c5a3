/*
 * Turns a JSON description and the tab-separated sheets it names into tables of language, key and
 * text. Load reads the description and keeps each sheet as raw text; parsing waits until
 * DictionaryLanguage finds the table empty, when LoadData runs ReadSheet on each sheet and merges
 * the results. Sheets are merged in list order, so the earliest text of a key stands. A bad sheet,
 * row or cell is logged and passed over, while an unreadable or malformed description yields no
 * asset.
 */
#include "Scripts/Language/LanguageAssets.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include <engine/core/Log.h>
#include <nlohmann/json.hpp>

#include "Scripts/Language/Extension.h"
#include "Scripts/Language/LanguageManager.h"

namespace language {
namespace {
// Only line ends go: trimming tabs as well would shift the columns of a row
// whose first cells are empty.
std::string StripLineEnd(std::string_view s) {
  while (!s.empty() && (s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
  return std::string(s);
}

bool IsBlank(const std::string& s) { return s.find_first_not_of(" \t\r\n\v\f") == std::string::npos; }

// Empty cells are kept so that positions match the header: "key", tab, tab, "text" gives three
// cells, the middle one empty. The result has at least one cell, even for an empty line, so
// cells[0] can be read without a check.
std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> cells;
  std::size_t start = 0;
  for (;;) {
    const auto tab = line.find('\t', start);
    cells.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  return cells;
}

// Drops double quotes and turns a backslash followed by n into a line feed; the extra ++i skips
// the n. Another backslash, or one at the very end, is copied as it is.
std::string CleanCell(const std::string& cell) {
  std::string out;
  out.reserve(cell.size());
  for (std::size_t i = 0; i < cell.size(); ++i) {
    if (cell[i] == '"') continue;
    if (cell[i] == '\\' && i + 1 < cell.size() && cell[i + 1] == 'n') {
      out.push_back('\n');
      ++i;
      continue;
    }
    out.push_back(cell[i]);
  }
  return out;
}

// Binary mode leaves line ends untouched, so "\r\n" arrives whole and StripLineEnd cuts it later.
// An empty file counts as read and gives an empty text.
bool ReadFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return true;
}
}  // namespace

std::map<std::string, std::map<std::string, std::string>> LanguageAssets::ReadSheet(const Sheet& sheet) {
  std::map<std::string, std::map<std::string, std::string>> result;
  std::vector<std::string> lines;
  {
    std::size_t start = 0;
    // The piece after the last line feed is a line too: "a\nb\n" gives "a", "b" and an empty line,
    // which the row loop skips as blank.
    for (;;) {
      const auto lf = sheet.text.find('\n', start);
      lines.push_back(StripLineEnd(std::string_view(sheet.text).substr(start, lf == std::string::npos ? std::string::npos
                                                                                             : lf - start)));
      if (lf == std::string::npos) break;
      start = lf + 1;
    }
  }
  if (lines.empty()) return result;
  const std::vector<std::string> header = SplitTabs(lines[0]);
  // A column without a language name (a stray tab in the header) names no language: it is left out.
  std::vector<bool> unnamedColumn(header.size(), false);
  for (std::size_t k = 1; k < header.size(); ++k) {
    if (header[k].empty()) {
      engine::Log::Warning("language column " + std::to_string(k) + " has no name (" + sheet.name + ")");
      unnamedColumn[k] = true;
    } else if (result.count(header[k])) {
      // A repeated language name shares the table of the earlier column. In each row the earlier
      // column is tried first, and the later one adds its text only where the earlier cell was
      // empty or missing.
      engine::Log::Warning("Exist key " + header[k]);
    } else {
      // Creates the empty table now, so a language without a single text still appears in the
      // result.
      result[header[k]];
    }
  }
  for (std::size_t li = 1; li < lines.size(); ++li) {
    const std::string& line = lines[li];
    if (IsBlank(line)) continue;
    const std::vector<std::string> cells = SplitTabs(line);
    const std::string& key = cells[0];
    if (key.empty()) {  // a row whose key cell is empty names nothing to look up
      engine::Log::Warning("a row without a key: " + line + " (" + sheet.name + ")");
      continue;
    }
    for (std::size_t k = 1; k < header.size(); ++k) {
      if (unnamedColumn[k]) continue;
      auto& table = result[header[k]];
      // The first text of a key stands. This check comes before the empty-cell check, so a
      // repeated row can still fill a language its first row left empty.
      if (table.count(key)) {
        engine::Log::Warning("Exist key " + key + "; line " + line + " (" + sheet.name + ")");
        continue;
      }
      // A missing or empty cell leaves the language without the key, so the
      // lookup falls back on the default language.
      if (k >= cells.size() || cells[k].empty()) {
        engine::Log::Warning(sheet.name);
        engine::Log::Warning(key);
        engine::Log::Warning("no text for language '" + header[k] + "'");
        continue;
      }
      table.emplace(key, CleanCell(cells[k]));
    }
  }
  return result;
}

void LanguageAssets::LoadData() {
  // Without sheets the table stays empty, and DictionaryLanguage comes back here on its next call.
  if (textAssets.empty()) return;
  dictionaryLanguage.clear();
  for (const Sheet& sheet : textAssets) {
    for (auto& [lang, table] : ReadSheet(sheet)) Extension::AddRange(dictionaryLanguage[lang], table);
  }
}

// An empty table stands for "not built yet". Once it holds a language, later changes to textAssets
// don't show.
const std::map<std::string, std::map<std::string, std::string>>& LanguageAssets::DictionaryLanguage() {
  if (dictionaryLanguage.empty()) LoadData();
  return dictionaryLanguage;
}

std::string LanguageAssets::LanguageDefault() const {
  const std::string system = LanguageManager::systemLanguage ? LanguageManager::systemLanguage() : std::string();
  // The first entry for the region wins; with no match the general default is used.
  for (const auto& r : regionDefaults)
    if (r.region == system) return r.language;
  return languageDefault;
}

std::unique_ptr<LanguageAssets> LanguageAssets::Load(const std::string& descriptionFile) {
  std::string text;
  if (!ReadFile(descriptionFile, text)) {
    engine::Log::Error("language sheets: cannot read " + descriptionFile);
    return nullptr;
  }
  // With exceptions off, a syntax error gives a discarded value. The checks below ask contains
  // before operator[], because reading a missing key of a const object is undefined.
  const auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object() || !j.contains("textAssets") || !j["textAssets"].is_array() ||
      !j.contains("languageDefault") || !j["languageDefault"].is_string()) {
    engine::Log::Error("language sheets: " + descriptionFile + " needs \"textAssets\" (a list) and \"languageDefault\"");
    return nullptr;
  }
  auto assets = std::make_unique<LanguageAssets>();
  assets->languageDefault = j["languageDefault"].get<std::string>();
  const std::filesystem::path folder = std::filesystem::path(descriptionFile).parent_path();
  for (const auto& entry : j["textAssets"]) {
    if (!entry.is_string()) {
      engine::Log::Error("language sheets: " + descriptionFile + ": a sheet name is not a text");
      continue;
    }
    Sheet sheet;
    sheet.name = entry.get<std::string>();
    if (!ReadFile((folder / sheet.name).string(), sheet.text)) {
      engine::Log::Error("language sheets: cannot read sheet " + sheet.name + " of " + descriptionFile);
      continue;
    }
    assets->textAssets.push_back(std::move(sheet));
  }
  if (j.contains("regionDefaults") && j["regionDefaults"].is_array())
    for (const auto& r : j["regionDefaults"]) {
      // value() needs an object, so is_object is asked first. A missing member comes back as null,
      // which fails is_string just as a wrong type does.
      if (!r.is_object() || !r.value("region", nlohmann::json()).is_string() ||
          !r.value("language", nlohmann::json()).is_string()) {
        engine::Log::Error("language sheets: " + descriptionFile + ": a region default needs \"region\" and \"language\"");
        continue;
      }
      assets->regionDefaults.push_back({r["region"].get<std::string>(), r["language"].get<std::string>()});
    }
  return assets;
}

}  // namespace language
