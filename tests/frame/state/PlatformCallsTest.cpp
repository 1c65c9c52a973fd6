// GameStatic's platform calls: game-services sign-in and the store page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/config/GameConfig.h"
#include "frame/state/GameStatic.h"
#include "platform/device/DeviceAccess.h"
#include "support/LogCapture.h"

namespace {

using game::GameStatic;

// Records the calls that reach the device and answers sign-in with signInAnswer, which a test can
// change between calls.
class RecordingDevice final : public platform::IDevice {
 public:
  std::string deviceId() override { return "test-device"; }
  std::string playerId() override { return "test-player"; }
  const std::string& packageId() const override { return package_; }
  const std::string& version() const override { return package_; }
  bool OpenUrl(const std::string& url) override {
    opened.push_back(url);
    // Opening succeeds for any link, so a refused link shows up as an empty opened list and not as
    // a failed call.
    return true;
  }
  void Haptic(platform::HapticKind) override {}
  void RequestStoreReview() override {}
  bool SignIn() override {
    ++signIns;
    return signInAnswer;
  }

  std::vector<std::string> opened;
  int signIns = 0;
  bool signInAnswer = false;

 private:
  std::string package_ = "com.tempoclash.game";
};

// Leaves the device uninstalled: tests that need one create a DeviceInstallation for their own
// scope, and the others cover the calls with no device. The store link and the connected flag are
// statics and are reset around each test.
class PlatformCallsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousLink_ = game::GameConfig::storePageUrl;
    GameStatic::IsConnectedGooglePlayService = false;
  }
  void TearDown() override {
    game::GameConfig::storePageUrl = previousLink_;
    // The sign-in test ends with the flag set. Left that way, a later ConnectToGooglePlayService
    // would return without signing in.
    GameStatic::IsConnectedGooglePlayService = false;
  }
  RecordingDevice device;
  std::string previousLink_;
};

TEST_F(PlatformCallsTest, SignInLogsTheAnswerAndStopsOnceConnected) {
  platform::DeviceInstallation installed(device);
  {
    testsupport::LogCapture log;
    GameStatic::ConnectToGooglePlayService();
    EXPECT_TRUE(log.Contains("Connected to google play service :: False"));
    EXPECT_FALSE(GameStatic::IsConnectedGooglePlayService);
  }
  device.signInAnswer = true;
  {
    // A new capture for the second attempt, so the "True" line has to come from this call and not
    // from anything logged earlier.
    testsupport::LogCapture log;
    GameStatic::ConnectToGooglePlayService();
    EXPECT_TRUE(log.Contains("Connected to google play service :: True"));
    EXPECT_TRUE(GameStatic::IsConnectedGooglePlayService);
  }
  // The third call must stop at the connected flag. signIns is 2 from the refused attempt and the
  // accepted one, which also shows that a refusal does not prevent a retry.
  GameStatic::ConnectToGooglePlayService();
  EXPECT_EQ(device.signIns, 2) << "no sign-in once connected";
}

TEST_F(PlatformCallsTest, SignInWithoutDeviceAnswersFalse) {
  testsupport::LogCapture log;
  GameStatic::ConnectToGooglePlayService();
  EXPECT_TRUE(log.Contains("Connected to google play service :: False"));
  EXPECT_FALSE(GameStatic::IsConnectedGooglePlayService);
}

TEST_F(PlatformCallsTest, StoreOpensOnlyAnHttpsLink) {
  platform::DeviceInstallation installed(device);
  struct Case {
    const char* link;
    bool opened;
  };
  // The scheme decides: an empty link, plain http and a file link must all be stopped before the
  // device sees them, and each refusal has to leave a log line.
  const Case cases[] = {{"https://store.example/app/com.tempoclash.game", true},
                        {"", false},
                        {"http://store.example/app", false},
                        {"file:///etc/passwd", false}};
  for (const auto& c : cases) {
    // Cleared per case so that the size below counts this link alone; the first case would
    // otherwise still be in the list.
    device.opened.clear();
    game::GameConfig::storePageUrl = c.link;
    testsupport::LogCapture log;
    GameStatic::openStore();
    EXPECT_EQ(device.opened.size(), c.opened ? 1u : 0u) << c.link;
    if (!c.opened) {
      EXPECT_TRUE(log.Contains("openStore")) << c.link;
    }
  }
}

TEST_F(PlatformCallsTest, StoreWithoutDeviceLogs) {
  // The link is a valid https one, so the missing device is the one reason left for not opening
  // it.
  game::GameConfig::storePageUrl = "https://store.example/app";
  testsupport::LogCapture log;
  GameStatic::openStore();
  EXPECT_TRUE(log.Contains("no device service"));
}

}  // namespace
