/*
 * Checks DesktopDevice, which supplies on a desktop what a phone would offer: a lasting device id,
 * opening of web addresses, permissions, installed apps, vibration and the clipboard. Each test
 * builds the device from a settings object with an id file in a temporary folder, so the user's
 * own files stay untouched. Behaviour with outside effects is replaced or counted, except for the
 * clipboard, which goes through SDL and needs its video subsystem running.
 */
#include "engine/services/DesktopDevice.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "engine/services/AtomicFile.h"
#include "ServiceTestSupport.h"

namespace engine {
namespace {

using engine::testing::TempDir;

TEST(DesktopDevice, IdIsMadeOnceAndKept) {
  TempDir dir;
  const std::string file = dir.File("device-id");
  std::string first;
  {
    DesktopDevice device({.idFile = file});
    first = device.DeviceId();
    // The id is 32 characters long, which the text written into the file below is not.
    EXPECT_EQ(first.size(), 32u);
    EXPECT_FALSE(device.DeviceName().empty());
  }
  // The first device is gone by now, so an equal id can only have come from the file.
  DesktopDevice again({.idFile = file});
  EXPECT_EQ(again.DeviceId(), first);

  std::ofstream(file, std::ios::trunc) << "../../etc/passwd";
  DesktopDevice replaced({.idFile = file});
  EXPECT_NE(replaced.DeviceId(), first);
  EXPECT_EQ(replaced.DeviceId().size(), 32u);
  // The unusable file is not lost: it is set aside under a name with this prefix while a new id
  // takes its place.
  EXPECT_EQ(dir.FilesStartingWith("device-id.broken-").size(), 1u);
}

TEST(DesktopDevice, OnlyHttpAddressesReachTheOpener) {
  TempDir dir;
  std::vector<std::string> opened;
  // The opener only records the address, so no browser starts. It refers to the vector above,
  // which therefore has to be declared before the device.
  DesktopDevice device({.idFile = dir.File("device-id"), .urlOpener = [&](const std::string& url) {
                          opened.push_back(url);
                          return true;
                        }});
  struct Case {
    const char* url;
    bool opens;
  };
  // The right scheme alone is not enough: a space or a line break further on also gets an https
  // address refused.
  const Case cases[] = {
      {"https://example.org/store?id=app.id", true},
      {"http://example.org/privacy", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n--new-window", false},
      {"; rm -rf ~", false},
      {"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(device.OpenUrl(c.url), c.opens);
  }
  // Checks the opener's side too: refused addresses never got there, and accepted ones arrived
  // unchanged and in order.
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/store?id=app.id", "http://example.org/privacy"}));
}

TEST(DesktopDevice, StandInsAnswerAsSet) {
  TempDir dir;
  DesktopDevice device({.idFile = dir.File("device-id"),
                        .internetReachable = false,
                        .notificationPermission = false,
                        .grantNotificationOnRequest = true,
                        .installedApps = {"com.social.app"}});
  EXPECT_FALSE(device.IsInternetReachable());
  device.SetInternetReachable(true);
  EXPECT_TRUE(device.IsInternetReachable());
  EXPECT_TRUE(device.IsAppInstalled("com.social.app"));
  EXPECT_FALSE(device.IsAppInstalled("com.other"));
  EXPECT_FALSE(device.HasNotificationPermission());
  auto request = device.RequestNotificationPermission();
  // The request is complete as soon as it is returned, with no polling needed.
  ASSERT_TRUE(request.IsCompleted());
  EXPECT_TRUE(*request.Result());
  // The answer is remembered: the permission was false at the start and stays granted after the
  // request.
  EXPECT_TRUE(device.HasNotificationPermission());
  device.Vibrate(40);
  device.Vibrate(40);
  EXPECT_EQ(device.VibrationCount(), 2);
}

TEST(DesktopDevice, ClipboardGoesThroughSdl) {
  TempDir dir;
  DesktopDevice device({.idFile = dir.File("device-id")});
  // SDL ignores this call if video is not running, so the next check meets a clipboard without
  // video either way.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  EXPECT_FALSE(device.SetClipboardText("no video yet"));
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  EXPECT_TRUE(device.SetClipboardText("player-id-123"));
  EXPECT_EQ(device.GetClipboardText(), "player-id-123");
  // Pairs with the SDL_InitSubSystem above, since SDL counts the starts of a subsystem.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace engine
