#pragma once
// The country flags. Flag pictures are not shipped: each is downloaded once
// from the flag address (the setting "linkNationalFlag", with {0} = the
// lower-case code) and kept in the data folder's "NationalIcon", one file per
// country named by its member name ("AF", no extension), holding the bytes as
// they came. Only bytes that decode as an image are kept; a kept file that no
// longer decodes is deleted and fetched again. A flag decoded once stays in
// memory for the run, and the flags of one country share one download. At
// most kMaxDownloads flags download at once (the country list asks for all of
// them within seconds); the others wait their turn in the order asked.
#include <functional>
#include <string>

#include <engine/render/Sprite.h>

#include "Scripts/Datas/CountryCode.h"

class NationalAPI {
 public:
  static constexpr const char* folderName = "NationalIcon";
  static constexpr const char* defaultIcon = "national_flag_default";
  // Larger pictures are refused like any other reply that is not a flag.
  static constexpr int kMaxSide = 512;
  static constexpr int kMaxDownloads = 4;

  using IconCallback = std::function<void(const engine::Sprite*)>;

  // The sprite library's default flag.
  static const engine::Sprite* GetIconDefault();
  // Calls back once with the flag: at once for none (or a number outside the
  // countries) and for a flag in memory or in the cache, after the download
  // otherwise; the default flag when no picture came.
  static void GetIcon(CountryCode countryCode, IconCallback callback);
  // The download address of a country's flag.
  static std::string GetUrl(CountryCode countryCode);
  // Replaces the address template for the rest of the run (tests, a local flag server).
  static void UseUrl(std::string urlTemplate);
};
