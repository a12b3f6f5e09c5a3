// Content records and settings files as they are read from assets/ (a build
// may ship damaged ones, and a modded install anything at all).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include <engine/core/Paths.h>
#include <engine/services/RemoteConfig.h>
#include <engine/services/RemoteConfigValue.h>

#include "FuzzTarget.h"
#include "Scripts/Datas/GameSettings.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Language/LanguageAssets.h"
#include "Scripts/Others/SettingsFile.h"

namespace fuzz {
namespace {

// A private assets folder for this process, made once and removed at exit.
struct ScratchFolder {
  std::filesystem::path path;
  // The process id in the name keeps fuzzers running side by side from overwriting each other's
  // files.
  ScratchFolder() : path(std::filesystem::temp_directory_path() / ("fuzz-assets-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path / "data");
  }
  ~ScratchFolder() {
    // Taking an error code keeps a failed removal from throwing out of the destructor at exit.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

const std::filesystem::path& Folder() {
  // Created on first use and then shared by later inputs, so files written for one input are still
  // there for the next unless removed or overwritten.
  static const ScratchFolder folder;
  return folder.path;
}

void WriteFile(const std::filesystem::path& path, std::string_view text) {
  // The stream is a temporary, so it is flushed and closed when the statement ends and the file is
  // complete before a loader opens it. Truncation stops a shorter input from keeping the tail of a
  // longer one.
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(text.size()));
}

// The order matters: a saved input selects its file by position, so inserting or reordering names
// changes what existing inputs test.
constexpr const char* kContentFiles[] = {
    "heroes.json",       "drones.json",       "vehicles.json",         "equipment.json",    "items.json",
    "talents.json",      "maps.json",         "gifts.json",            "spawn_normal.json", "spawn_arena.json",
    "spawn_tournament.json", "spawn_tryhero.json", "victory_rewards.json", "zone_rewards.json",
    "pending_templates.json",
};

}  // namespace

void ContentFiles(Bytes input) {
  // The first byte picks the file; the rest is its text. The other files are absent.
  if (input.empty()) return;
  constexpr std::size_t kCount = std::size(kContentFiles);
  // The modulo maps any byte to one of the 15 names: byte 17 gives index 2, vehicles.json.
  const std::string name = kContentFiles[input[0] % kCount];
  // Clears what the previous input left behind, so the result depends on this input alone.
  // Removing a file that does not exist is not an error.
  for (const char* file : kContentFiles) std::filesystem::remove(Folder() / "data" / file);
  WriteFile(Folder() / "data" / name, Text(input.subspan(1)));
  const auto registry = ResourcesData::Load(Folder().string());
  FUZZ_CHECK(registry != nullptr);
  // With 15 names and one file written, at least 14 errors are expected; damage in the written
  // file may add more.
  FUZZ_CHECK(registry->CountErrors() >= static_cast<std::int32_t>(kCount) - 1);  // every absent file is one
}

void SettingsFiles(Bytes input) {
  const std::string text(Text(input));
  (void)GameSettings::Parse(text, "fuzz");
  std::string error;
  if (auto values = engine::RemoteConfig::ParseSource(text, &error)) {
    // Each value is read as every type, whatever it holds, because a caller may ask for a type the
    // source did not supply. The results are dropped; only the conversions are being exercised.
    for (const auto& [key, value] : *values) {
      const engine::RemoteConfigValue read(value, engine::RemoteConfigSource::Remote);
      (void)read.AsBool();
      (void)read.AsNumber();
      (void)read.AsInt();
      (void)read.AsString();
    }
  } else {
    FUZZ_CHECK(!error.empty());
  }
  WriteFile(Folder() / "settings.json", text);
  const std::string assets = engine::Paths::AssetsDir();
  // The assets folder is a global setting, so it is pointed at the scratch folder just for this
  // read and then put back for whatever runs next in the process.
  engine::Paths::SetAssetsDir(Folder().string());
  std::string address = "built-in", unit = "built-in";
  SettingsFile::ReadTexts("settings.json", {{"address", &address}, {"unit", &unit}});
  engine::Paths::SetAssetsDir(assets);
}

void LanguageSheet(Bytes input) {
  const auto sheet = language::LanguageAssets::ReadSheet({"fuzz.tsv", std::string(Text(input))});
  for (const auto& [language, texts] : sheet) {
    // An empty sheet passes, but a language or text key that was accepted must have a name.
    FUZZ_CHECK(!language.empty());
    for (const auto& [key, text] : texts) FUZZ_CHECK(!key.empty());
  }
}

}  // namespace fuzz
