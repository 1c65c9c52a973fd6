/*
 * Tests the desktop version of the device services. Ids are random UUIDs kept in the preferences
 * handed to the constructor, so a fresh store acts as a new install. Links are checked first and
 * then passed to a separate launcher process, which the device counts until it ends. Haptics and
 * review prompts are merely counted, which lets a test read back what was asked for.
 */
#include "platform/device/DesktopDevice.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/InstallId.h"
#include "platform/text/Uuid.h"

namespace {

using platform::HapticKind;

TEST(DesktopDevice, InstallIdIsARandomUuidKeptInThePreferences) {
  platform::MemoryPreferences prefs;
  platform::DesktopDevice device(prefs);
  const std::string id = device.deviceId();
  EXPECT_TRUE(platform::IsUuid(id)) << id;
  EXPECT_EQ(device.deviceId(), id);
  EXPECT_EQ(prefs.GetString(platform::kInstallIdKey), id);
  platform::MemoryPreferences other;
  EXPECT_NE(platform::DesktopDevice(other).deviceId(), id) << "another install, another id";
}

TEST(DesktopDevice, PlayerIdIsASecondUuidNotTheInstallId) {
  platform::MemoryPreferences prefs;
  platform::DesktopDevice device(prefs);
  const std::string player = device.playerId();
  EXPECT_TRUE(platform::IsUuid(player)) << player;
  EXPECT_NE(player, device.deviceId());
  // A repeated call must give the stored id, and it has a preference key separate from the install
  // id's.
  EXPECT_EQ(device.playerId(), player);
  EXPECT_EQ(prefs.GetString(platform::kPlayerIdKey), player);
}

TEST(DesktopDevice, BuildValues) {
  platform::MemoryPreferences prefs;
  platform::DesktopDevice device(prefs);
  // GAME_VERSION is a macro that the build must define for this test as well.
  EXPECT_EQ(device.version(), GAME_VERSION);
  EXPECT_FALSE(device.packageId().empty());
  EXPECT_FALSE(device.SignIn());
}

TEST(DesktopDevice, OpensOnlyHttpsLinks) {
  // The scheme is matched without regard to case. Spaces, line breaks and a leading dash, which a
  // command-line program could take for an option, are refused, and so is a scheme with no host
  // after it.
  const struct { const char* url; bool opens; } rows[] = {
      {"https://example.com/privacy", true},
      {"HTTPS://example.com/a?b=c", true},
      {"http://example.com/", false},
      {"http://127.0.0.1/", false},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"https://exa mple.com/", false},
      {"https://example.com/\n--evil", false},
      {"-https://example.com", false},
      {"https://", false},
      {"", false},
  };
  platform::MemoryPreferences prefs;
  platform::DesktopDevice device(prefs, {.launcher = "true"});  // a launcher that does nothing
  // The recorder must apply the same rule, so a test that uses it sees the same links refused as
  // on the real device.
  platform::DeviceRecorder recorder;
  for (const auto& row : rows) {
    EXPECT_EQ(device.OpenUrl(row.url), row.opens) << row.url;
    EXPECT_EQ(recorder.OpenUrl(row.url), row.opens) << row.url;
  }
  // The launchers end and are reaped (no zombies left behind).
  for (int i = 0; i < 500 && device.runningLaunchers() > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // The wait above lasts at most 500 times 10 ms, or 5 s, so a launcher that is never reaped fails
  // here instead of hanging the test.
  EXPECT_EQ(device.runningLaunchers(), 0u);
}

TEST(DesktopDevice, MissingLauncherFailsCleanly) {
  platform::MemoryPreferences prefs;
  platform::DesktopDevice device(prefs, {.launcher = "no-such-launcher-tempo-clash"});
  // A launcher that cannot be started must show in the return value of the call itself, and must
  // not stay in the count.
  EXPECT_FALSE(device.OpenUrl("https://example.com/"));
  EXPECT_EQ(device.runningLaunchers(), 0u);
}

TEST(DesktopDevice, HapticsAndReviewPromptsAreCounted) {
  platform::MemoryPreferences prefs;
  platform::DesktopDevice device(prefs);
  device.Haptic(HapticKind::Light);
  device.Haptic(HapticKind::Light);
  device.Haptic(HapticKind::Failure);
  device.RequestStoreReview();
  EXPECT_EQ(device.haptics(HapticKind::Light), 2);
  EXPECT_EQ(device.haptics(HapticKind::Failure), 1);
  // Each kind has its own counter, and one never used reads zero.
  EXPECT_EQ(device.haptics(HapticKind::Heavy), 0);
  EXPECT_EQ(device.reviewPrompts(), 1);
}

}  // namespace
