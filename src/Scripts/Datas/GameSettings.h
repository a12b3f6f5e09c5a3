#pragma once
// The test switches of a build, from assets/data/GameSettings.json, loaded on
// first use:
//   {"openMap": false, "testService": false, "testButton": false}
// openMap: every stage open (reached stage = the number of stages, 3 stars each);
// testService: a device-based test user replaces the games-service user;
// testButton: the test buttons show (auto-play and double speed in a stage).
// A missing or malformed file, or a member of the wrong type, is logged and
// reads as false.
#include <string>

class GameSettings {
 public:
  static constexpr const char* kAssetFile = "data/GameSettings.json";

  static const GameSettings& Instance();
  static bool OpenMap() { return Instance().openMap; }
  static bool TestService() { return Instance().testService; }
  static bool TestButton() { return Instance().testButton; }
  // In memory only: back to the file's values at the next start.
  static void SetValue(bool openMap, bool testService);
  static void SetTestButton(bool on);
  // Forgets the loaded switches; the next use loads the file again (tests).
  static void Reset();

  // The switches of a file's text; `source` names it in log lines.
  static GameSettings Parse(const std::string& text, const std::string& source);

  bool openMap = false;
  bool testService = false;
  bool testButton = false;
};
