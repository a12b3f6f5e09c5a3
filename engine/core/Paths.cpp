/*
 * Works out the folders the program reads from and writes to, keeping each choice in a shared
 * string where empty means not chosen yet. The data and assets folders are filled in on first use
 * and then kept. The cache folder is derived again on each call while unset, so it follows a later
 * change of data folder. Stored folders end in '/', so file names can be appended directly.
 */
#include "engine/core/Paths.h"

#include "engine/core/AppIdentity.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {
std::string g_dataDir;
std::string g_assetsDir;
std::string g_cacheDir;

// An empty string stays empty, which keeps the "not chosen" mark intact; "a/b" becomes "a/b/" and
// "a/b/" is unchanged.
std::string WithSlash(std::string dir) {
  if (!dir.empty() && dir.back() != '/') dir.push_back('/');
  return dir;
}

std::string DefaultDataDir() {
  const AppIdentity& app = App::Identity();
  if (!app.dataDirEnv.empty())
    if (const char* env = std::getenv(app.dataDirEnv.c_str()); env && *env) return env;
  // A variable that is set but empty counts as unset and falls through to the next choice.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/" + app.name;
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/" + app.name;
  return "./" + app.name + "-data";
}
}  // namespace

void Paths::SetDataDir(const std::string& dir) {
  g_dataDir = WithSlash(dir);
  MakeDirs(g_dataDir);
}

const std::string& Paths::DataDir() {
  if (g_dataDir.empty()) SetDataDir(DefaultDataDir());
  return g_dataDir;
}

std::string Paths::DataFile(const std::string& relative) { return DataDir() + relative; }

void Paths::SetCacheDir(const std::string& dir) { g_cacheDir = WithSlash(dir); }

std::string Paths::CacheDir() {
  return g_cacheDir.empty() ? DataFile("cache/") : g_cacheDir;
}

bool Paths::MakeDirs(const std::string& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  // The directory test alone decides the result, so a folder that already existed also gives true.
  return std::filesystem::is_directory(dir, ec);
}

void Paths::SetAssetsDir(const std::string& dir) { g_assetsDir = WithSlash(dir); }

const std::string& Paths::AssetsDir() {
  if (g_assetsDir.empty()) g_assetsDir = WithSlash(App::Identity().assetsDir);
  return g_assetsDir;
}

std::string Paths::AssetFile(const std::string& relative) { return AssetsDir() + relative; }

}  // namespace engine
