#pragma once
// The #include lines of every file under a folder, for the tests that keep
// includes pointing the way the folders allow.
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace testsupport {

struct IncludeLine {
  std::filesystem::path file;
  int line = 0;
  std::string target;
  bool quoted = false;
};

inline std::vector<IncludeLine> ScanIncludes(const std::filesystem::path& folder) {
  static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::vector<IncludeLine> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path());
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
      std::smatch m;
      if (std::regex_search(text, m, kInclude)) found.push_back({entry.path(), line, m[2], m[1] == "\""});
    }
  }
  return found;
}

}  // namespace testsupport
