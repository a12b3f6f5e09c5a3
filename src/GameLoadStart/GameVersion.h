#pragma once
// The lowest app version the online modes accept, published by the operator
// at "Version/Android/" (a version text), and the installed app's version.
#include <functional>
#include <optional>
#include <string>

#include "GameLoadStart/Version.h"

class GameVersion {
 public:
  static constexpr const char* versionPath = "Version/Android/";
  // The installed app's version text.
  static inline std::string applicationVersion = "1.0.0";

  // Busy indicator while reading; calls back with the required version, or
  // nothing when the record is missing, not a version text, the read failed or
  // the device is offline (then all of it happens within the call).
  static void GetVersion(std::function<void(std::optional<Version>)> callback);
};
