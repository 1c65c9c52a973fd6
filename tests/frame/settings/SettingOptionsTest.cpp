/*
 * Checks the stored options behind the settings screen without any engine objects: keys, defaults,
 * step sizes, bounds and when a write is saved. The on/off options share one table of key, getter
 * and setter, so the same rules run over all of them. Reads go to the store each time, which lets
 * a test write a raw value under a key and see the accessor follow. Haptics are the exception: a
 * changed vibration option is handed on by ApplySetting. The number texts shown to the player are
 * covered too.
 */
#include "frame/settings/SettingOptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "frame/settings/HapticFeedback.h"
#include "platform/device/DesktopDevice.h"
#include "platform/device/DeviceAccess.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"

namespace game {
namespace {

// Gives each test an empty in-memory store. The store is declared first because the installation
// is initialised from it.
class SettingOptionsTest : public ::testing::Test {
 protected:
  platform::MemoryPreferences prefs;
  platform::PrefsInstallation install{prefs};
};

// Ties a stored key to its accessor pair, so a test can write through one side and read through
// the other.
struct SwitchCase {
  const char* key;
  std::function<bool()> get;
  std::function<void(bool)> set;
};

// The strings are the names under which values are stored, in mixed styles. They must match the
// accessors letter for letter: a value saved under another spelling is not found, and the option
// falls back to on.
std::vector<SwitchCase> Switches() {
  using S = SettingOptions;
  return {
      {"isSfxOn", S::isSfxOn, S::setIsSfxOn},
      {"isBgMusicOn", S::isBgMusicOn, S::setIsBgMusicOn},
      {"isVibration", S::isVibration, S::setIsVibration},
      {"isDisplayOpNote", S::isDisplayOpNote, S::setIsDisplayOpNote},
      {"is_show_rating", S::IsShowRating, S::setIsShowRating},
      {"is_show_combo", S::IsShowCombo, S::setIsShowCombo},
      {"is_show_note_splash", S::IsShowNoteSplash, S::setIsShowNoteSplash},
      {"IsFlashLightEnable", S::isFlashLightEnable, S::setIsFlashLightEnable},
      {"is_show_fps", S::IsShowFPS, S::setIsShowFPS},
      {"is_show_song_length", S::IsShowSongLength, S::setIsShowSongLength},
      {"is_show_hud", S::IsShowHUD, S::setIsShowHUD},
      {"isGunSFXOn", S::IsGunSFXOn, S::setIsGunSFXOn},
  };
}

TEST_F(SettingOptionsTest, FreshInstallHasEveryOptionOnNoDelayDefaultSensitivityDirectionZero) {
  for (const auto& c : Switches()) EXPECT_TRUE(c.get()) << c.key;
  // Pins the table's length, so an entry dropped from it does not silently leave an option
  // untested.
  EXPECT_EQ(Switches().size(), 12u);
  EXPECT_EQ(DelayText(SettingOptions::timeNoteDelay()), "0ms");
  EXPECT_EQ(ShortNumberText(SettingOptions::PlayerSensitivity()), "2.7");
  EXPECT_EQ(SettingOptions::CurrentNoteDirection(), 0);
}

TEST_F(SettingOptionsTest, SwitchesStoreOneOrZeroUnderTheirKeyAndReadTheStoreEachTime) {
  for (const auto& c : Switches()) {
    c.set(false);
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(prefs.GetInt(c.key, -1), 0) << c.key;
    EXPECT_FALSE(c.get()) << c.key;
    c.set(true);
    EXPECT_EQ(prefs.GetInt(c.key, -1), 1) << c.key;
    prefs.SetInt(c.key, 0);  // written behind the accessor's back: no cached copy
    EXPECT_FALSE(c.get()) << c.key;
    prefs.SetInt(c.key, 7);  // any value above 0 is on
    EXPECT_TRUE(c.get()) << c.key;
    // Negative counts as off, so the rule is "above zero" and not "other than zero".
    prefs.SetInt(c.key, -1);
    EXPECT_FALSE(c.get()) << c.key;
  }
}

TEST_F(SettingOptionsTest, GarbageUnderAnOptionKeyReadsAsItsDefault) {
  for (const auto& c : Switches()) prefs.SetString(c.key, "yes please");
  for (const auto& c : Switches()) EXPECT_TRUE(c.get()) << c.key;
  prefs.SetString("timeNoteDelay", "soon");
  prefs.SetString("player_sensitivity", "high");
  prefs.SetString("currentNoteDirection", "up");
  EXPECT_EQ(SettingOptions::timeNoteDelay(), 0.0f);
  EXPECT_FLOAT_EQ(SettingOptions::PlayerSensitivity(), 2.7f);
  EXPECT_EQ(SettingOptions::CurrentNoteDirection(), 0);
}

// The delay, sfx and hud writes change the value in memory but leave it pending until something
// calls Save. Sensitivity, direction and flash light must each cause exactly one save of their
// own.
TEST_F(SettingOptionsTest, OnlySensitivityDirectionAndFlashLightSaveAtOnce) {
  struct Case {
    const char* what;
    std::function<void()> write;
    bool saves;
  };
  const std::vector<Case> cases{
      {"sensitivity", [] { SettingOptions::setPlayerSensitivity(3.0f); }, true},
      {"direction", [] { SettingOptions::setCurrentNoteDirection(1); }, true},
      {"flash light", [] { SettingOptions::setIsFlashLightEnable(false); }, true},
      {"delay", [] { SettingOptions::setTimeNoteDelay(50.0f); }, false},
      {"sfx", [] { SettingOptions::setIsSfxOn(false); }, false},
      {"hud", [] { SettingOptions::setIsShowHUD(false); }, false},
  };
  for (const auto& c : cases) {
    // The save counter keeps running over the cases, including the settling Save below, so only
    // the difference counts.
    const int before = prefs.saves();
    c.write();
    EXPECT_EQ(prefs.saves() - before, c.saves ? 1 : 0) << c.what;
    ASSERT_TRUE(prefs.Save());  // settle pending writes before the next case
  }
}

// Three steps up give 150, and four down from zero give -200. From 100000 one more step still
// gives 100050, so there is no cap. The step functions also return the new value.
TEST_F(SettingOptionsTest, DelayStepsAreFiftyMillisecondsWithoutBound) {
  for (int i = 0; i < 3; ++i) SettingOptions::AddDelayTime();
  EXPECT_EQ(DelayText(SettingOptions::timeNoteDelay()), "150ms");
  EXPECT_FLOAT_EQ(SettingOptions::timeNoteDelay() / 1000.0f, 0.15f);  // as the battle adds it
  SettingOptions::setTimeNoteDelay(0.0f);
  for (int i = 0; i < 4; ++i) SettingOptions::MinusDelayTime();
  EXPECT_EQ(DelayText(SettingOptions::timeNoteDelay()), "-200ms");
  SettingOptions::setTimeNoteDelay(100000.0f);
  EXPECT_EQ(DelayText(SettingOptions::AddDelayTime()), "100050ms");
}

// Going up stops at 10 and going down stops at 0.5: 9.95 + 0.1 would be 10.05 but shows 10, and
// 0.55 - 0.1 would be 0.45 but shows 0.5. Each bound acts only in its own direction, so a stored
// 12 steps down to 11.9 instead of jumping to 10.
TEST_F(SettingOptionsTest, SensitivityStepsRoundToTenthsWithOneSidedBounds) {
  struct Case {
    float start;
    bool plus;
    const char* shown;
  };
  const Case cases[] = {
      {10.0f, true, "10"},  {0.5f, false, "0.5"}, {2.7f, false, "2.6"}, {2.7f, true, "2.8"},
      {9.95f, true, "10"},  {0.55f, false, "0.5"}, {0.2f, true, "0.3"},  // plus has no lower bound
      {12.0f, false, "11.9"},                                            // minus has no upper bound
  };
  for (const auto& c : cases) {
    SettingOptions::setPlayerSensitivity(c.start);
    const float v = c.plus ? SettingOptions::AddPlayerSensitivity() : SettingOptions::MinusPlayerSensitivity();
    EXPECT_EQ(ShortNumberText(v), c.shown) << c.start << (c.plus ? " plus" : " minus");
    // The returned value and the stored one must agree, or a label filled from the result would
    // differ from the next reading.
    EXPECT_EQ(ShortNumberText(SettingOptions::PlayerSensitivity()), c.shown);
  }
}

// Only a stored 1 turns into 0. Stray values such as 2 or -3 turn into 1, so one toggle always
// brings the direction back to 0 or 1.
TEST_F(SettingOptionsTest, NoteDirectionToggleStoresOneForAnythingButOne) {
  const std::pair<int, int> cases[] = {{0, 1}, {1, 0}, {2, 1}, {-3, 1}};
  for (const auto& [stored, next] : cases) {
    SettingOptions::setCurrentNoteDirection(stored);
    EXPECT_EQ(SettingOptions::ToggleNoteDirection(), next) << stored;
    EXPECT_EQ(SettingOptions::CurrentNoteDirection(), next) << stored;
  }
}

// A status is the option's own switch combined with the HUD switch. Turning the HUD off must not
// write to the four options, or turning it on again could not bring back the player's choices.
TEST_F(SettingOptionsTest, HudOffHidesTheFourStatusesAndOnRestoresThemUntouched) {
  SettingOptions::setIsShowHUD(false);
  EXPECT_FALSE(SettingOptions::IsShowRatingStatus());
  EXPECT_FALSE(SettingOptions::IsShowComboStatus());
  EXPECT_FALSE(SettingOptions::IsShowFPSStatus());
  EXPECT_FALSE(SettingOptions::IsShowSongLengthStatus());
  EXPECT_TRUE(SettingOptions::IsShowRating() && SettingOptions::IsShowCombo() && SettingOptions::IsShowFPS() &&
              SettingOptions::IsShowSongLength());
  SettingOptions::setIsShowHUD(true);
  EXPECT_TRUE(SettingOptions::IsShowRatingStatus());
  EXPECT_TRUE(SettingOptions::IsShowComboStatus());
  EXPECT_TRUE(SettingOptions::IsShowFPSStatus());
  EXPECT_TRUE(SettingOptions::IsShowSongLengthStatus());
  // With the HUD on, an option's own switch decides again, and only for itself.
  SettingOptions::setIsShowCombo(false);
  EXPECT_FALSE(SettingOptions::IsShowComboStatus());
  EXPECT_TRUE(SettingOptions::IsShowRatingStatus());
}

// The option is followed by ApplySetting both times, since that call passes the stored value on to
// the haptics. The recorder is declared before its installation so that it outlives it.
TEST_F(SettingOptionsTest, ApplySettingSwitchesTheHapticsThatReachTheDevice) {
  platform::DeviceRecorder device;
  platform::DeviceInstallation installDevice{device};
  SettingOptions::setIsVibration(false);
  SettingOptions::ApplySetting();
  HapticFeedback::Play(platform::HapticKind::Medium);
  EXPECT_TRUE(device.hapticLog.empty());
  SettingOptions::setIsVibration(true);
  SettingOptions::ApplySetting();
  HapticFeedback::Play(platform::HapticKind::Medium);
  EXPECT_EQ(device.hapticLog, std::vector<platform::HapticKind>{platform::HapticKind::Medium});
}

// The float nearest 2.6 is slightly below it, yet the text must be "2.6" and not a long tail of
// digits. Negative zero loses its sign, and whole numbers have no decimal point.
TEST(ShortNumberText, IsShortestAndLocaleFree) {
  const std::pair<float, const char*> cases[] = {
      {2.6f, "2.6"}, {10.0f, "10"}, {0.5f, "0.5"}, {-200.0f, "-200"}, {-0.0f, "0"}, {150.0f, "150"}};
  for (const auto& [v, text] : cases) EXPECT_EQ(ShortNumberText(v), text) << v;
}

}  // namespace
}  // namespace game
