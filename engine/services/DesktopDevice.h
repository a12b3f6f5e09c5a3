#pragma once
// The device on a desktop. The identifier is made once and kept in "device-id"
// in the data folder; the name is the host name. Vibration, the notification
// permission and installed apps are stand-ins that log and can be set. The
// clipboard and the browser go through SDL (no shell is ever run).
#include <functional>
#include <set>

#include "engine/services/IDevice.h"

namespace engine {

struct DesktopDeviceSettings {
  std::string idFile{};  // empty: "device-id" in the data folder
  bool internetReachable = true;
  bool notificationPermission = false;
  bool grantNotificationOnRequest = true;
  std::set<std::string> installedApps{};
  // Opens a checked address; SDL_OpenURL when not set. Tests record instead.
  std::function<bool(const std::string&)> urlOpener{};
};

class DesktopDevice : public IDevice {
 public:
  explicit DesktopDevice(DesktopDeviceSettings settings = {});

  std::string DeviceId() const override { return id_; }
  std::string DeviceName() const override { return name_; }
  bool IsInternetReachable() const override { return reachable_; }
  void SetInternetReachable(bool reachable) override { reachable_ = reachable; }
  void Vibrate(int milliseconds) override;
  bool HasNotificationPermission() const override { return notificationPermission_; }
  Task<bool> RequestNotificationPermission() override;
  bool IsAppInstalled(const std::string& appId) const override;
  bool SetClipboardText(const std::string& text) override;
  std::string GetClipboardText() const override;
  bool OpenUrl(const std::string& url) override;

  int VibrationCount() const { return vibrations_; }
  int LastVibrationMilliseconds() const { return lastVibration_; }
  // True for an http(s) address without spaces or control characters.
  static bool IsOpenableUrl(const std::string& url);

 private:
  DesktopDeviceSettings settings_;
  std::string id_;
  std::string name_;
  bool reachable_;
  bool notificationPermission_;
  int vibrations_ = 0;
  int lastVibration_ = 0;
};

}  // namespace engine
