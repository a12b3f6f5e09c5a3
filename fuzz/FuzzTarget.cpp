/*
 * Holds the table that maps target names to functions, and the helpers the targets share.
 * FindTarget searches the table in order and returns null for an unknown name.
 */
#include "FuzzTarget.h"

#include <array>
#include <cstdio>
#include <cstdlib>

#include <engine/core/Log.h>

namespace fuzz {

std::span<const Target> Targets() {
  // Static storage keeps the returned span, and the pointers FindTarget gives out, valid for the
  // whole run.
  static constexpr std::array<Target, 12> kTargets = {{
      {"encoded_entries", &EncodedEntries},
      {"dates_lists", &DatesAndLists},
      {"content_files", &ContentFiles},
      {"settings_files", &SettingsFiles},
      {"language_sheet", &LanguageSheet},
      {"cloud_paths", &CloudPaths},
      {"cloud_tree", &CloudTree},
      {"image_files", &ImageFiles},
      {"animation_files", &AnimationFiles},
      {"skeleton_files", &SkeletonFiles},
      {"store_pages", &StorePages},
      {"online_records", &OnlineRecords},
  }};
  return kTargets;
}

const Target* FindTarget(std::string_view name) {
  for (const Target& t : Targets())
    if (t.name == name) return &t;
  return nullptr;
}

void Quiet() {
  engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
}

void Fail(const char* check, const char* file, int line) {
  std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", check, file, line);
  // Aborting makes a broken promise look like a crash, which libFuzzer reports along with the
  // input that caused it.
  std::abort();
}

}  // namespace fuzz
