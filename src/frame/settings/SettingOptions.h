// SettingController's stored options: every accessor reads the preferences at the moment it
// is called (there is no cached copy), every setter writes at once. On/off options are ints,
// on when above 0 (a missing key or a value of another type reads as on); setters store 1 or 0.
// The sensitivity, note direction and flash-light setters also make the store save to disk.
// Main thread only.
#pragma once

#include <string>

namespace game {

class SettingOptions {
 public:
  static bool isSfxOn();
  static void setIsSfxOn(bool on);
  static bool isBgMusicOn();
  static void setIsBgMusicOn(bool on);
  static bool isVibration();
  static void setIsVibration(bool on);
  static bool isDisplayOpNote();
  static void setIsDisplayOpNote(bool on);
  static bool IsShowRating();
  static void setIsShowRating(bool on);
  static bool IsShowCombo();
  static void setIsShowCombo(bool on);
  static bool IsShowNoteSplash();
  static void setIsShowNoteSplash(bool on);
  static bool isFlashLightEnable();
  static void setIsFlashLightEnable(bool on);
  static bool IsShowFPS();
  static void setIsShowFPS(bool on);
  static bool IsShowSongLength();
  static void setIsShowSongLength(bool on);
  static bool IsShowHUD();
  static void setIsShowHUD(bool on);
  static bool IsGunSFXOn();
  static void setIsGunSFXOn(bool on);

  /// Milliseconds, may be negative; 0 when missing.
  static float timeNoteDelay();
  static void setTimeNoteDelay(float ms);
  /// DnbGameConfig::defaultPlayerSensitivity when missing.
  static float PlayerSensitivity();
  static void setPlayerSensitivity(float v);
  /// GameConfig::defaultNoteDirection when missing.
  static int CurrentNoteDirection();
  static void setCurrentNoteDirection(int direction);

  // Each display option together with the HUD switch.
  static bool IsShowRatingStatus() { return IsShowRating() && IsShowHUD(); }
  static bool IsShowComboStatus() { return IsShowCombo() && IsShowHUD(); }
  static bool IsShowFPSStatus() { return IsShowFPS() && IsShowHUD(); }
  static bool IsShowSongLengthStatus() { return IsShowSongLength() && IsShowHUD(); }

  /// Switches HapticFeedback to match isVibration.
  static void ApplySetting();

  // Steps of the screen's plus and minus buttons; each stores and returns the new value.
  static float AddDelayTime();    // +50 ms, unbounded
  static float MinusDelayTime();  // -50 ms, unbounded
  /// +0.1, at most 10, rounded to one decimal.
  static float AddPlayerSensitivity();
  /// -0.1, at least 0.5, rounded to one decimal.
  static float MinusPlayerSensitivity();
  /// 0 when the stored direction is 1, else 1; stores and returns it.
  static int ToggleNoteDirection();
};

/// The shortest text that reads back as `v`, the same under every locale ("2.6", "10", "-200").
std::string ShortNumberText(float v);
/// The note delay as shown on the screen: "150ms".
std::string DelayText(float ms);

}  // namespace game
