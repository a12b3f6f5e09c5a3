/*
 * Answers device questions on a desktop, partly through system calls and partly from its settings.
 * The constructor fixes the identity: an id kept in a file between runs, and the host name.
 * Clipboard and URL calls go to SDL, while the notification permission and the installed apps
 * follow the settings.
 */
#include "engine/services/DesktopDevice.h"

#include <SDL.h>
#include <unistd.h>

#include <cctype>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/services/AtomicFile.h"

namespace engine {
namespace {

bool IsHexId(const std::string& text) {
  if (text.size() != 32) return false;
  for (const char c : text)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

std::string NewId() {
  std::random_device device;
  std::string id;
  static constexpr char kHex[] = "0123456789abcdef";
  // Each digit takes the low four bits of one random number: 0x2b & 15 is 11, which gives 'b'. 32
  // digits make 128 bits.
  for (int i = 0; i < 32; ++i) id.push_back(kHex[device() & 15u]);
  return id;
}

}  // namespace

// The other initialisers read settings_ because the parameter has been moved from, so settings_
// must be declared before those members.
DesktopDevice::DesktopDevice(DesktopDeviceSettings settings)
    : settings_(std::move(settings)),
      reachable_(settings_.internetReachable),
      notificationPermission_(settings_.notificationPermission) {
  const std::string file = settings_.idFile.empty() ? Paths::DataFile("device-id") : settings_.idFile;
  // The id is stored with a newline, so trailing white space goes before the check. Text that
  // still fails is moved aside and id_ stays empty, which leads to a new id below.
  if (auto text = AtomicFile::ReadText(file)) {
    while (!text->empty() && std::isspace(static_cast<unsigned char>(text->back()))) text->pop_back();
    if (IsHexId(*text)) id_ = *text;
    else AtomicFile::MoveAside(file, "not a device id");
  }
  if (id_.empty()) {
    id_ = NewId();
    std::string error;
    if (!AtomicFile::WriteText(file, id_ + "\n", &error))
      Log::Warning("device: the new id is not kept (" + error + "); it changes next run");
  }
  // The buffer is zeroed and its last byte held back, so the name is terminated even when it is
  // cut short.
  char host[256] = {};
  name_ = ::gethostname(host, sizeof host - 1) == 0 && host[0] ? host : "Desktop";
}

void DesktopDevice::Vibrate(int milliseconds) {
  // A hero under attack vibrates at every hit: counted, not logged.
  ++vibrations_;
  lastVibration_ = milliseconds;
}

Task<bool> DesktopDevice::RequestNotificationPermission() {
  if (!notificationPermission_ && settings_.grantNotificationOnRequest) notificationPermission_ = true;
  Log::Info(std::string("device stand-in: notification permission ") +
            (notificationPermission_ ? "granted" : "denied"));
  return Task<bool>::FromResult(notificationPermission_);
}

bool DesktopDevice::IsAppInstalled(const std::string& appId) const {
  const bool installed = settings_.installedApps.count(appId) > 0;
  Log::Debug("device stand-in: '" + appId + "' is " + (installed ? "installed" : "not installed"));
  return installed;
}

bool DesktopDevice::SetClipboardText(const std::string& text) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
    Log::Warning("clipboard: no video subsystem");
    return false;
  }
  if (SDL_SetClipboardText(text.c_str()) != 0) {
    Log::Warning(std::string("clipboard: ") + SDL_GetError());
    return false;
  }
  return true;
}

std::string DesktopDevice::GetClipboardText() const {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return {};
  char* text = SDL_GetClipboardText();
  std::string result = text ? text : "";
  // SDL allocated the text, so SDL must free it; result holds a copy.
  SDL_free(text);
  return result;
}

// The scheme must stand at the very start, in lower case. Bytes above 0x7f pass; without the cast
// they could compare as negative and be refused.
bool DesktopDevice::IsOpenableUrl(const std::string& url) {
  const bool scheme = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
  if (!scheme || url.size() > 2048) return false;
  for (const char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
  return true;
}

bool DesktopDevice::OpenUrl(const std::string& url) {
  if (!IsOpenableUrl(url)) {
    Log::Warning("open URL: refused '" + url + "'");
    return false;
  }
  // A configured opener replaces SDL and sees only URLs that passed the check.
  if (settings_.urlOpener) return settings_.urlOpener(url);
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Warning(std::string("open URL: ") + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
