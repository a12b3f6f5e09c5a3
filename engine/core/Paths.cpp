#include "engine/core/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {
std::string g_dataDir;
std::string g_assetsDir;

std::string WithSlash(std::string dir) {
  if (!dir.empty() && dir.back() != '/') dir.push_back('/');
  return dir;
}

std::string DefaultDataDir() {
  if (const char* env = std::getenv(Paths::kDataDirEnv); env && *env) return env;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/" + Paths::kAppName;
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::string(home) + "/.local/share/" + Paths::kAppName;
  return std::string("./") + Paths::kAppName + "-data";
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

bool Paths::MakeDirs(const std::string& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  return std::filesystem::is_directory(dir, ec);
}

void Paths::SetAssetsDir(const std::string& dir) { g_assetsDir = WithSlash(dir); }

const std::string& Paths::AssetsDir() {
  if (g_assetsDir.empty()) g_assetsDir = WithSlash(std::string(ENGINE_SOURCE_DIR) + "/assets");
  return g_assetsDir;
}

std::string Paths::AssetFile(const std::string& relative) { return AssetsDir() + relative; }

}  // namespace engine
