#pragma once
// Text settings of the build read from a JSON object under assets/ (addresses,
// advert unit ids). A missing or malformed file, or a field that is not a text,
// is logged and leaves the built-in value in place.
#include <initializer_list>
#include <string>
#include <utility>

class SettingsFile {
 public:
  static void ReadTexts(const std::string& assetFile, std::initializer_list<std::pair<const char*, std::string*>> fields);
};
