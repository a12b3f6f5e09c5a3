/*
 * Reads a whole JSON asset into memory and overwrites the caller's strings through the pointers
 * paired with their keys, so whatever a string held before the call serves as its default.
 */
#include "Scripts/Others/SettingsFile.h"

#include <fstream>
#include <sstream>

#include <engine/core/Log.h>
#include <engine/core/Paths.h>
#include <nlohmann/json.hpp>

void SettingsFile::ReadTexts(const std::string& assetFile,
                             std::initializer_list<std::pair<const char*, std::string*>> fields) {
  std::ifstream in(engine::Paths::AssetFile(assetFile), std::ios::binary);
  if (!in) {
    engine::Log::Warning(assetFile + ": missing; the built-in settings apply");
    return;
  }
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions turned off, malformed text gives a discarded value, which is not an object, so
  // the test below catches it as well as an array or a bare number.
  const auto doc = nlohmann::json::parse(text.str(), nullptr, false);
  if (!doc.is_object()) {
    engine::Log::Warning(assetFile + ": not a JSON object; the built-in settings apply");
    return;
  }
  for (const auto& [key, into] : fields) {
    const auto it = doc.find(key);
    // A key the file leaves out is skipped without a warning.
    if (it == doc.end()) continue;
    if (it->is_string())
      *into = it->get<std::string>();
    else
      engine::Log::Warning(assetFile + ": " + key + " is not a text; the built-in value applies");
  }
}
