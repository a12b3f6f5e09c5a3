#pragma once
// The deployment settings of the advert manager: the mediation SDK key, the
// three unit ids and the mediation platform's name reported as "ad_platform".
// Read once from assets/data/AdsManagerID.json; a missing or malformed file is
// reported and leaves every setting empty (the stand-in needs none of them).
#include <string>

class AdsManagerID {
 public:
  static const std::string& sdkKey();
  static const std::string& rewardedUnitId();
  static const std::string& interstitialUnitId();
  static const std::string& appOpenUnitId();
  static const std::string& mediationPlatform();

  // Forgets the loaded settings; the next read loads the file again (tests).
  static void Reset();
};
