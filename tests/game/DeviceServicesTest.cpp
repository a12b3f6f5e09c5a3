// The graphics applier, the vibrator, the links and the file cache.
#include <gtest/gtest.h>

#include <filesystem>

#include <engine/render/Screen.h>

#include "GameSceneFixture.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Loading/LoadingManager.h"
#include "Scripts/Others/GraphicManager.h"
#include "Scripts/Others/Link.h"
#include "Scripts/Others/StreamingAssets.h"
#include "Scripts/Others/Vibration.h"

namespace {
// Checks that saved settings reach the device: graphic levels become resolutions, vibration obeys
// its switch, the community link picks app or web, and cached files stay within the data folder.
// SetUp fixes a native size of 1080 x 2400 and installs a handler that records each requested
// resolution instead of changing the screen. The tests then change a setting through GameDatas and
// read what arrived in the recorded lists or at the device. TearDown resets the screen before the
// base fixture goes.
class DeviceServicesTest : public gametest::GameSceneFixture {
 public:
  void SetUp() override {
    GameSceneFixture::SetUp();
    engine::Screen::SetResolution(1080, 2400);
    GraphicManager::SetResolutionHandler([this](int w, int h, bool full) {
      sets.push_back({w, h});
      fullScreen = full;
    });
  }
  void TearDown() override {
    engine::Screen::Reset();
    GameSceneFixture::TearDown();
  }
  std::vector<ScreenResolution> sets;
  bool fullScreen = false;
};
}  // namespace

TEST_F(DeviceServicesTest, LevelsAreFractionsOfTheNativeResolution) {
  // Saved before the scene loads, so the resolution that arrives below comes from the start-up
  // path and not from a change of the setting.
  GameDatas::Graphic(2);
  ASSERT_TRUE(eng().LoadSceneNow("GameStart"));
  Frame();
  ASSERT_FALSE(sets.empty()) << "the saved level applies at start";
  // Level 2 is 85 percent of native: 1080 x 0.85 = 918 and 2400 x 0.85 = 2040.
  EXPECT_EQ(sets.back(), (ScreenResolution{918, 2040}));
  EXPECT_TRUE(fullScreen);
  // The handler changed the screen: later levels still come from the native size.
  engine::Screen::SetResolution(918, 2040);
  struct Case {
    int level;
    ScreenResolution expected;
  };
  // Level 1 is 70 percent, 756 x 1680. Taken from the current 918 x 2040 it would shrink to about
  // 643 x 1428, which is what this order of levels would expose. Level 7 is out of range and gives
  // the full size, like level 3.
  for (const Case c : {Case{3, {1080, 2400}}, Case{1, {756, 1680}}, Case{2, {918, 2040}}, Case{7, {1080, 2400}}}) {
    SCOPED_TRACE(c.level);
    GameDatas::Graphic(c.level);
    EXPECT_EQ(sets.back(), c.expected);
    EXPECT_EQ(GraphicManager::applied(), c.expected);
  }
}

TEST_F(DeviceServicesTest, LevelChangesApplyAfterSceneChanges) {
  ASSERT_TRUE(eng().LoadSceneNow("GameStart"));
  Frame();
  // Goes to the play scene and back, so the subscription has to survive leaving either scene.
  for (const char* scene : {"GameMenu", "GamePlay", "GameMenu"}) {
    SCOPED_TRACE(scene);
    LoadingManager::LoadScene(scene);
    ASSERT_TRUE(RunUntilScene(scene));
    Frame();
    // Drops whatever the scene start applied, so the count below covers the one change only. Zero
    // would mean the subscription was lost with the old scene, two that it was added twice.
    sets.clear();
    GameDatas::Graphic(1);
    ASSERT_EQ(sets.size(), 1u) << "subscribed once again after the change";
    EXPECT_EQ(sets.back(), (ScreenResolution{756, 1680}));
    // Leaves level 1 again, so the next pass makes a real change.
    GameDatas::Graphic(3);
  }
}

TEST_F(DeviceServicesTest, VibrationFollowsTheSetting) {
  GameDatas::IsVibration(false);
  Vibration::Vibrate(100);
  // The call itself is legal while the setting is off; it just must not reach the device.
  EXPECT_EQ(device->VibrationCount(), 0);
  GameDatas::IsVibration(true);
  Vibration::Vibrate(100);
  EXPECT_EQ(device->VibrationCount(), 1);
}

TEST_F(DeviceServicesTest, CommunityLinkOpensTheAppOnlyWhenInstalled) {
  Link::OpenGroupFacebook();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened.back(), Link::communityWebLink());
  engine::DesktopDeviceSettings d;
  d.idFile = dataDir_ + "/device-id";
  d.installedApps = {Link::communityAppPackage()};
  // Writes to the same list as before, so the second link can be read with back(). Returning true
  // reports the link as opened.
  d.urlOpener = [this](const std::string& url) {
    opened.push_back(url);
    return true;
  };
  // The settings must be complete before this point, as the new device is built from them and
  // replaces the fixture's one.
  ServiceManager::UseDevice(std::make_shared<engine::DesktopDevice>(d));
  EXPECT_TRUE(Link::IsFacebookAppInstalled());
  Link::OpenGroupFacebook();
  EXPECT_EQ(opened.back(), Link::communityAppLink());
}

TEST_F(DeviceServicesTest, FileCacheInTheDataFolder) {
  // A miss is an empty optional, which differs from a file that holds no bytes.
  EXPECT_FALSE(StreamingAssets::LoadDatas("NationalIcon", "VN").has_value());
  EXPECT_FALSE(std::filesystem::exists(dataDir_ + "/NationalIcon")) << "a miss creates nothing";
  // The 0 and 255 bytes show that content is stored as binary and not cut at a zero.
  const std::vector<std::uint8_t> bytes = {1, 2, 3, 0, 255};
  ASSERT_TRUE(StreamingAssets::SaveDatas("NationalIcon", "VN", bytes));
  EXPECT_EQ(StreamingAssets::LoadDatas("NationalIcon", "VN"), bytes);
  // One byte over five: the old content must be replaced, with no tail left behind.
  ASSERT_TRUE(StreamingAssets::SaveDatas("NationalIcon", "VN", {9}));
  EXPECT_EQ(StreamingAssets::LoadDatas("NationalIcon", "VN"), (std::vector<std::uint8_t>{9}));
  EXPECT_FALSE(StreamingAssets::LoadImage("NationalIcon", "VN").has_value()) << "not an image";
  // Joined to the folder, this name would end up at "outside" directly under the data folder. It
  // has to be refused, and the next check confirms that nothing was written there.
  EXPECT_FALSE(StreamingAssets::SaveDatas("NationalIcon", "../outside", bytes));
  EXPECT_FALSE(std::filesystem::exists(dataDir_ + "/outside"));
}
