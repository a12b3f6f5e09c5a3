#pragma once
// The outside addresses the game opens, all settings of the build, read from
// assets/data/LinkSettings.json on first use:
//   {"linkGame": "...", "linkCrossGame": "...", "linkPrivacy": "...",
//    "communityAppLink": "...", "communityWebLink": "...", "communityAppPackage": "...",
//    "linkMoreGame": "...", "linkNationalFlag": "...{0}..."}
// A missing file or member keeps the built-in address (logged). Addresses are
// opened through the device's browser opener, which takes only http(s)
// addresses; nothing is ever handed to a shell.
#include <string>

class Link {
 public:
  static constexpr const char* kAssetFile = "data/LinkSettings.json";

  static const std::string& linkGame();
  static const std::string& linkCrossGame();
  static const std::string& linkPrivacy();
  static const std::string& communityAppLink();
  static const std::string& communityWebLink();
  static const std::string& communityAppPackage();
  // The cross-promotion carousel's list of the maker's other games.
  static const std::string& linkMoreGame();
  // The country flags' address, {0} standing for the lower-case country code.
  static const std::string& linkNationalFlag();

  // False when the device refused the address.
  static bool Open(const std::string& url);
  // The community group in its app when that is installed, else on its web page.
  static void OpenGroupFacebook();
  // Any failure of the question reads as not installed.
  static bool IsFacebookAppInstalled();

  // Forgets the loaded settings (tests).
  static void Reset();
};
