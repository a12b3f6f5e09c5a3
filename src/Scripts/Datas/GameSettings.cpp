/*
 * Reads three boolean switches from a JSON asset and keeps them in one shared object made on first
 * use. Instance runs Load, which hands the file's text to Parse; later reads and both setters work
 * on that same object until Reset drops it. Trouble with the file is logged and leaves the
 * switches off, so callers still get a usable object.
 */
#include "Scripts/Datas/GameSettings.h"

#include <fstream>
#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include <engine/core/Log.h>
#include <engine/core/Paths.h>
#include <engine/core/StaticState.h>

namespace {

// The holder is a function-local static, so it exists as soon as anything asks for it, whatever
// the order of static initialization.
std::unique_ptr<GameSettings>& Loaded() {
  static std::unique_ptr<GameSettings> instance;
  return instance;
}

GameSettings Load() {
  const std::string path = engine::Paths::AssetFile(GameSettings::kAssetFile);
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    engine::Log::Error(path + ": cannot be read; every test switch is off");
    return {};
  }
  std::ostringstream text;
  text << in.rdbuf();
  return GameSettings::Parse(text.str(), path);
}

}  // namespace

GameSettings GameSettings::Parse(const std::string& text, const std::string& source) {
  GameSettings settings;
  // The last argument turns exceptions off: malformed text gives a discarded value, which the next
  // test catches.
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    engine::Log::Error(source + ": not a JSON object; every test switch is off");
    return settings;
  }
  // Each entry points into the local settings, so a new switch needs one more row here besides its
  // field.
  const struct {
    const char* name;
    bool* value;
  } members[] = {{"openMap", &settings.openMap},
                 {"testService", &settings.testService},
                 {"testButton", &settings.testButton}};
  for (const auto& [key, value] : json.items()) {
    bool known = false;
    for (const auto& m : members) {
      if (key != m.name) continue;
      known = true;
      if (value.is_boolean())
        *m.value = value.get<bool>();
      else
        engine::Log::Error(source + ": \"" + key + "\" is not true or false; it stays off");
    }
    if (!known) engine::Log::Warning(source + ": unknown entry \"" + key + "\" ignored");
  }
  return settings;
}

const GameSettings& GameSettings::Instance() {
  auto& instance = Loaded();
  if (!instance) instance = std::make_unique<GameSettings>(Load());
  return *instance;
}

void GameSettings::SetValue(bool openMap, bool testService) {
  // Called for its load: without it Loaded() could be null below, and testButton would not have
  // the file's value.
  Instance();
  Loaded()->openMap = openMap;
  Loaded()->testService = testService;
}

void GameSettings::SetTestButton(bool on) {
  Instance();
  Loaded()->testButton = on;
}

// References obtained from Instance() earlier dangle after this.
void GameSettings::Reset() { Loaded().reset(); }

namespace {
[[maybe_unused]] const bool kJoined = engine::StaticState::Join("GameSettings", [] { GameSettings::Reset(); });
}  // namespace
