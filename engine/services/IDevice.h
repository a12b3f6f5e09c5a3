#pragma once
// What the game asks of the device: identity, reachability, the vibrator, the
// notification permission, other installed apps, the clipboard and the browser.
#include <string>

#include "engine/core/Task.h"

namespace engine {

class IDevice {
 public:
  virtual ~IDevice() = default;
  // A stable identifier of this installation.
  virtual std::string DeviceId() const = 0;
  virtual std::string DeviceName() const = 0;

  virtual bool IsInternetReachable() const = 0;
  virtual void SetInternetReachable(bool reachable) = 0;

  virtual void Vibrate(int milliseconds) = 0;
  virtual bool HasNotificationPermission() const = 0;
  virtual Task<bool> RequestNotificationPermission() = 0;
  virtual bool IsAppInstalled(const std::string& appId) const = 0;

  // False when the text could not be placed (no video subsystem, for one).
  virtual bool SetClipboardText(const std::string& text) = 0;
  virtual std::string GetClipboardText() const = 0;
  // Opens an http or https address in the browser; other schemes are refused.
  virtual bool OpenUrl(const std::string& url) = 0;
};

}  // namespace engine
