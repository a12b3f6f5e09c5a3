#pragma once
// Who the app is, as the engine needs to know it: the name of its data folder,
// the environment variable that may name that folder, where its shipped
// content lies and how it introduces itself to web servers. The app sets it
// once at start-up, before the first file is read or written.
#include <string>

namespace engine {

struct AppIdentity {
  // Folder name under the user's data folder ($XDG_DATA_HOME/<name>/).
  std::string name = "engine-app";
  // Environment variable naming the data folder; empty: none is read.
  std::string dataDirEnv;
  // Read-only content shipped with the app; relative paths start at the working folder.
  std::string assetsDir = "assets";
  // Sent as the User-Agent of web requests; empty: the name.
  std::string userAgent;
};

class App {
 public:
  // Replaces the identity; the assets folder follows it unless Paths::SetAssetsDir is called later.
  static void SetIdentity(AppIdentity identity);
  static const AppIdentity& Identity();
  // The identity's user agent, else its name.
  static const std::string& UserAgent();
};

}  // namespace engine
