/*
 * Keeps the player's options in the platform preferences under fixed keys and formats the numeric
 * ones as text. The macro produces a getter and setter for each plain switch, while setters that
 * also save to disk call SaveNow after writing. The step functions read the stored value, change
 * it, store it and return the result, so the screen can show it without another read.
 */
#include "frame/settings/SettingOptions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/core/Log.h"
#include "frame/config/GameConfig.h"
#include "frame/settings/HapticFeedback.h"
#include "frame/views/Boosts.h"
#include "platform/prefs/Prefs.h"

namespace game {
namespace {

bool ReadSwitch(std::string_view key) { return platform::Prefs().GetInt(key, 1) > 0; }
void WriteSwitch(std::string_view key, bool on) { platform::Prefs().SetInt(key, on ? 1 : 0); }

// A failed save is only logged; the setters' callers are not told.
void SaveNow() {
  if (!platform::Prefs().Save()) engine::Log().warn("Settings: the preferences could not be saved");
}

// Stops repeated 0.1f steps from piling up float error: 2.6999998 becomes 27, then 2.7.
float RoundToTenth(float v) { return std::round(v * 10.0f) / 10.0f; }

}  // namespace

#define GAME_SETTING_SWITCH(getter, setter, key) \
  bool SettingOptions::getter() { return ReadSwitch(key); } \
  void SettingOptions::setter(bool on) { WriteSwitch(key, on); }

// The keys name data already stored. Under a changed key the old value is not found, and the
// option reads as on.
GAME_SETTING_SWITCH(isSfxOn, setIsSfxOn, "isSfxOn")
GAME_SETTING_SWITCH(isBgMusicOn, setIsBgMusicOn, "isBgMusicOn")
GAME_SETTING_SWITCH(isVibration, setIsVibration, "isVibration")
GAME_SETTING_SWITCH(isDisplayOpNote, setIsDisplayOpNote, "isDisplayOpNote")
GAME_SETTING_SWITCH(IsShowRating, setIsShowRating, "is_show_rating")
GAME_SETTING_SWITCH(IsShowCombo, setIsShowCombo, "is_show_combo")
GAME_SETTING_SWITCH(IsShowNoteSplash, setIsShowNoteSplash, "is_show_note_splash")
GAME_SETTING_SWITCH(IsShowFPS, setIsShowFPS, "is_show_fps")
GAME_SETTING_SWITCH(IsShowSongLength, setIsShowSongLength, "is_show_song_length")
GAME_SETTING_SWITCH(IsShowHUD, setIsShowHUD, "is_show_hud")
GAME_SETTING_SWITCH(IsGunSFXOn, setIsGunSFXOn, "isGunSFXOn")
#undef GAME_SETTING_SWITCH

bool SettingOptions::isFlashLightEnable() { return ReadSwitch("IsFlashLightEnable"); }
void SettingOptions::setIsFlashLightEnable(bool on) {
  WriteSwitch("IsFlashLightEnable", on);
  SaveNow();
}

float SettingOptions::timeNoteDelay() { return platform::Prefs().GetFloat("timeNoteDelay", 0.0f); }
void SettingOptions::setTimeNoteDelay(float ms) { platform::Prefs().SetFloat("timeNoteDelay", ms); }

float SettingOptions::PlayerSensitivity() {
  return platform::Prefs().GetFloat("player_sensitivity", DnbGameConfig::defaultPlayerSensitivity);
}
void SettingOptions::setPlayerSensitivity(float v) {
  platform::Prefs().SetFloat("player_sensitivity", v);
  SaveNow();
}

int SettingOptions::CurrentNoteDirection() {
  return platform::Prefs().GetInt("currentNoteDirection", GameConfig::defaultNoteDirection);
}
void SettingOptions::setCurrentNoteDirection(int direction) {
  platform::Prefs().SetInt("currentNoteDirection", direction);
  SaveNow();
}

// HapticFeedback starts enabled, so a stored "off" has no effect on pulses until this or the
// vibration toggle runs.
void SettingOptions::ApplySetting() { HapticFeedback::SetEnabled(isVibration()); }

float SettingOptions::AddDelayTime() {
  const float v = timeNoteDelay() + 50.0f;
  setTimeNoteDelay(v);
  return v;
}

float SettingOptions::MinusDelayTime() {
  const float v = timeNoteDelay() - 50.0f;
  setTimeNoteDelay(v);
  return v;
}

float SettingOptions::AddPlayerSensitivity() {
  // At 10 the sum 10.1 is cut back to 10 before rounding.
  const float v = RoundToTenth(std::min(PlayerSensitivity() + 0.1f, 10.0f));
  setPlayerSensitivity(v);
  return v;
}

float SettingOptions::MinusPlayerSensitivity() {
  const float v = RoundToTenth(std::max(PlayerSensitivity() - 0.1f, 0.5f));
  setPlayerSensitivity(v);
  return v;
}

int SettingOptions::ToggleNoteDirection() {
  // Any stored value other than 1 becomes 1, so the result is always 0 or 1.
  const int v = CurrentNoteDirection() == 1 ? 0 : 1;
  setCurrentNoteDirection(v);
  return v;
}

std::string ShortNumberText(float v) {
  if (std::isnan(v)) return "NaN";
  if (v == 0.0f) v = 0.0f;  // no "-0"
  char buffer[32];
  // to_chars adds no terminating zero, so the string is built from the range up to `end`.
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
  return ec == std::errc{} ? std::string(buffer, end) : std::string("0");
}

std::string DelayText(float ms) { return ShortNumberText(ms) + "ms"; }

}  // namespace game
