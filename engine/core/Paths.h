#pragma once
// The data folder: every file the game writes goes under it.
// Chosen, in order, by SetDataDir (the --data-dir flag), the environment
// variable the app's identity names, then $XDG_DATA_HOME/<app>/ or
// ~/.local/share/<app>/, where <app> is the identity's name (AppIdentity.h).
#include <string>

namespace engine {

class Paths {
 public:
  static void SetDataDir(const std::string& dir);
  // The data folder, with a trailing '/', created when missing.
  static const std::string& DataDir();
  // DataDir() + relative.
  static std::string DataFile(const std::string& relative);
  // Where data made from the assets is kept between runs (CacheFile.h), with a
  // trailing '/': the folder SetCacheDir names, by default (and after an empty
  // SetCacheDir) the data folder's cache/ folder.
  static void SetCacheDir(const std::string& dir);
  static std::string CacheDir();
  // Creates a folder and its parents; true when it exists afterwards.
  static bool MakeDirs(const std::string& dir);
  // Read-only content shipped with the app; by default the identity's assets folder.
  static void SetAssetsDir(const std::string& dir);
  static const std::string& AssetsDir();
  static std::string AssetFile(const std::string& relative);
};

}  // namespace engine
