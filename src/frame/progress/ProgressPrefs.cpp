// Characters, login bonus, counters, looks and markers.
#include "frame/progress/ProgressPrefs.h"

#include <fmt/format.h>

#include <limits>

#include "engine/core/Log.h"
#include "frame/config/GameConfig.h"
#include "platform/prefs/Prefs.h"

namespace game {
namespace {

// These strings name values already in players' preferences, so renaming one makes the stored
// value read as unset.
constexpr std::string_view kLastLoginKey = "last-time-login";
constexpr std::string_view kGamePlayCountKey = "number_time_play_game";
constexpr std::string_view kSongPlayCountKey = "number_time_play_song";
constexpr std::string_view kGunKey = "current_gun_id";
constexpr std::string_view kDebugOffsetKey = "debug-offset-time";
constexpr std::string_view kVersionKey = "LogCurrentEngineVersion";

int Stored(std::string_view key) { return platform::Prefs().GetInt(key, 0); }

void StoreAndSave(std::string_view key, int value) {
  auto& prefs = platform::Prefs();
  prefs.SetInt(key, value);
  (void)prefs.Save();  // a failed save is logged by the store and retried at the next one
}

/// `value` + 1, staying at the largest int instead of wrapping.
int OneMore(int value) { return value < std::numeric_limits<int>::max() ? value + 1 : value; }

// Component 'R' of note "5" gives "NOTE-Color-R-5". The getter and the setter both build their
// keys here, which keeps them in step.
std::string NoteColorKey(char component, std::string_view noteId) { return fmt::format("NOTE-Color-{}-{}", component, noteId); }

}  // namespace

// The static is filled from the preferences on the first call and not read again. Callers get a
// reference and can change the selection without storing it; SetCurrentGunId in turn writes the
// preferences and leaves this copy alone.
std::string& ProgressPrefs::currentGunId() {
  static std::string gun = GetCurrentGunId();
  return gun;
}

bool ProgressPrefs::IsCharacterUnlocked(std::string_view c) { return Stored(fmt::format("unlock_char_{}", c)) > 0; }
void ProgressPrefs::SetCharacterUnlocked(std::string_view c, int value) { StoreAndSave(fmt::format("unlock_char_{}", c), value); }

// The prefix is joined without a separator: "Spring" and "bob" give "SpringUnlockCharacter bob"
// without the space. The setter below must format the same key.
bool ProgressPrefs::IsEventCharacterUnlocked(std::string_view prefix, std::string_view c) {
  return Stored(fmt::format("{}UnlockCharacter{}", prefix, c)) > 0;
}
void ProgressPrefs::SetEventCharacterUnlocked(std::string_view prefix, std::string_view c, int value) {
  platform::Prefs().SetInt(fmt::format("{}UnlockCharacter{}", prefix, c), value);
}

int ProgressPrefs::GetLoginDay(std::string_view eventId) { return Stored(fmt::format("login-day-{}", eventId)); }
void ProgressPrefs::SetLoginDay(std::string_view eventId, int day) {
  platform::Prefs().SetInt(fmt::format("login-day-{}", eventId), day);
}

bool ProgressPrefs::IsLoginBonusRewardClaimed(std::string_view eventId, int day) {
  return Stored(fmt::format("login-bonus-claimed-reward-{}-{}", eventId, day)) > 0;
}
void ProgressPrefs::SetLoginBonusRewardClaimed(std::string_view eventId, int day, int value) {
  platform::Prefs().SetInt(fmt::format("login-bonus-claimed-reward-{}-{}", eventId, day), value);
}

// Tries the plain date first, since that is the form SetLastLoginDate writes. That form has 10
// characters, so just longer text is tried as a moment.
std::optional<std::chrono::year_month_day> ProgressPrefs::GetLastLoginDate() {
  const std::string text = platform::Prefs().GetString(kLastLoginKey);
  if (text.empty()) return std::nullopt;
  if (auto date = platform::ParseIsoDate(text)) return date.value();
  // Older versions stored the moment; its date is the one it had here.
  if (text.size() > 10)
    if (auto moment = platform::ParseIso(text)) {
      // The local date depends on the device's zone: 23:30 UTC on 1 May is already 2 May at UTC+2.
      // Rewriting it now fixes the day, and later reads succeed at the first parse.
      const std::chrono::year_month_day date = platform::LocalDate(moment.value());
      SetLastLoginDate(date);
      return date;
    }
  // The unreadable text stays in the preferences, so the warning comes back on each read until
  // SetLastLoginDate replaces it.
  engine::Log().warn("unreadable {} '{}'; counting it as no previous login", kLastLoginKey, text);
  return std::nullopt;
}

void ProgressPrefs::SetLastLoginDate(std::chrono::year_month_day date) {
  platform::Prefs().SetString(kLastLoginKey, platform::ToIsoDate(date));
}

int ProgressPrefs::GetGamePlayCount() { return Stored(kGamePlayCountKey); }
void ProgressPrefs::SetGamePlayCount(int count) { StoreAndSave(kGamePlayCountKey, count); }
// Each increment reads the stored count, adds one and saves at once. At the largest int the count
// stays put, where a plain addition would be undefined overflow.
void ProgressPrefs::IncrementGamePlayCount() { SetGamePlayCount(OneMore(GetGamePlayCount())); }
int ProgressPrefs::GetSongPlayCount() { return Stored(kSongPlayCountKey); }
void ProgressPrefs::SetSongPlayCount(int count) { StoreAndSave(kSongPlayCountKey, count); }
void ProgressPrefs::IncrementSongPlayCount() { SetSongPlayCount(OneMore(GetSongPlayCount())); }

// A note with no stored components comes out white, and one with just a red value keeps green and
// blue at 1.
engine::Color ProgressPrefs::GetNoteColor(std::string_view noteId) {
  const auto& prefs = platform::Prefs();
  return {prefs.GetFloat(NoteColorKey('R', noteId), 1.f), prefs.GetFloat(NoteColorKey('G', noteId), 1.f),
          prefs.GetFloat(NoteColorKey('B', noteId), 1.f), 1.f};
}

void ProgressPrefs::SetNoteColor(std::string_view noteId, engine::Color colour) {
  auto& prefs = platform::Prefs();
  (void)prefs.SetFloat(NoteColorKey('R', noteId), colour.r);
  (void)prefs.SetFloat(NoteColorKey('G', noteId), colour.g);
  (void)prefs.SetFloat(NoteColorKey('B', noteId), colour.b);
}

// The configured default is returned when no gun is stored, but it is not written back.
std::string ProgressPrefs::GetCurrentGunId() { return platform::Prefs().GetString(kGunKey, GameConfig::defaultGunId); }
void ProgressPrefs::SetCurrentGunId(std::string_view gunId) { platform::Prefs().SetString(kGunKey, gunId); }

// The key is a changeable static, so assigning playerExpKey redirects this read.
int ProgressPrefs::GetPlayerExp() { return Stored(playerExpKey); }

void ProgressPrefs::SetDebugOffsetTime(std::string_view text) { platform::Prefs().SetString(kDebugOffsetKey, text); }

// The check also writes: after one false result, further calls for the same version return true. A
// caller that acts on the first run must therefore use that one result.
bool ProgressPrefs::IsAppVersionLogged() {
  auto& prefs = platform::Prefs();
  if (prefs.GetString(kVersionKey) == GameConfig::gameVersion) return true;
  prefs.SetString(kVersionKey, GameConfig::gameVersion);
  return false;
}

}  // namespace game
