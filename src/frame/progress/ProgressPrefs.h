// ProgressPrefs: the player-progress keys of the preferences (song unlocks and ad counts per
// mode, high scores, favourites, character unlocks, login bonus, note colours, the gun, play
// counters, markers) and the per-launch flags several screens share.
//
// Many keys exist in a current form (mode name + "_" + song id) and an older one built by the
// legacy key makers below. Reads take the larger of the two; writes go to the current form
// only, so progress stored by older versions keeps counting. Setters that say "saves" save
// the preferences at once; the others reach the disk at the next save (scene change, quit).
// Main thread only.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "frame/views/GameModes.h"
#include "platform/text/Dates.h"

namespace game {

struct ProgressPrefs {
  // Per-launch flags: their initial values on every launch.
  static inline bool isFirstHomeVisit = true;
  static inline bool replayScreenShown = false;
  static inline bool loginBonusPopupShown = false;
  static inline bool isTutorialSong = false;
  static inline std::string playerExpKey = "player_exp";
  /// The gun the gun selection shows first: the stored gun id, read on first use.
  static std::string& currentGunId();

  // Older key parts (kept as older data holds them).
  /// Unlocks and ad counts: GlimberFreePlay "-2jamber" + song; FreePlayShottingGame
  /// "shotting-" + song; CharacterTest "ctest--" + song; TwoJamber song + "-2jamber"; others
  /// the song id.
  static std::string MakeLegacyModeKey(GameMode mode, std::string_view song);
  /// High scores: GlimberFreePlay and TwoJamber "-2jamber" + song; FreePlayShottingGame
  /// "shotting-" + song; CharacterTest "ctest-" + song; StoryModeNoteUp "note-up" + song;
  /// others the song id.
  static std::string MakeLegacyHighScoreKey(GameMode mode, std::string_view song);

  // Songs per mode. Every song counts as unlocked while GameConfig::adsToUnlockSong <= 0.
  static bool IsSongUnlocked(GameMode mode, std::string_view song);
  static void SetSongUnlocked(GameMode mode, std::string_view song, int value);  // saves
  static int GetAdsWatchedForSong(GameMode mode, std::string_view song);
  static void SetAdsWatchedForSong(GameMode mode, std::string_view song, int count);  // saves
  static bool IsCharacterTestSongUnlocked(std::string_view song, std::string_view character);
  static void SetCharacterTestSongUnlocked(std::string_view song, std::string_view character, int value);  // saves
  static int GetCharacterTestAdsWatched(std::string_view song, std::string_view character);
  static void SetCharacterTestAdsWatched(std::string_view song, std::string_view character, int count);  // saves
  static int GetHighScore(GameMode mode, std::string_view song);
  /// Stores `score` and saves when it beats GetHighScore (an equal score does not); returns
  /// whether it did.
  static bool TrySetHighScore(GameMode mode, std::string_view song, int score);
  static bool IsFavoriteSong(GameMode mode, std::string_view song);
  static void SetFavoriteSong(GameMode mode, std::string_view song, int value);  // saves

  // Characters.
  static bool IsCharacterUnlocked(std::string_view character);
  static void SetCharacterUnlocked(std::string_view character, int value);  // saves
  static bool IsEventCharacterUnlocked(std::string_view prefix, std::string_view character);
  static void SetEventCharacterUnlocked(std::string_view prefix, std::string_view character, int value);

  // Login bonus.
  static int GetLoginDay(std::string_view eventId);
  static void SetLoginDay(std::string_view eventId, int day);
  static bool IsLoginBonusRewardClaimed(std::string_view eventId, int day);
  static void SetLoginBonusRewardClaimed(std::string_view eventId, int day, int value);
  /// The local calendar date of the last counted login, stored as "yyyy-MM-dd" and read as a
  /// calendar date (never as a moment, so no zone can move it). Nothing before the first login;
  /// nothing for unreadable text either (logged). A moment stored by older versions (ISO date
  /// and time, "2026-05-01T23:30:00Z") is read as its local date and rewritten in the date form
  /// at once.
  static std::optional<std::chrono::year_month_day> GetLastLoginDate();
  static void SetLastLoginDate(std::chrono::year_month_day date);

  // Counters: launches and songs started.
  static int GetGamePlayCount();
  static void SetGamePlayCount(int count);  // saves
  static void IncrementGamePlayCount();     // saves
  static int GetSongPlayCount();
  static void SetSongPlayCount(int count);  // saves
  static void IncrementSongPlayCount();     // saves

  // Looks and markers.
  /// The note's colour from its three stored components (each 1 when unset), alpha 1.
  static engine::Color GetNoteColor(std::string_view noteId);
  /// Stores red, green and blue; alpha is not stored.
  static void SetNoteColor(std::string_view noteId, engine::Color colour);
  static std::string GetCurrentGunId();
  static void SetCurrentGunId(std::string_view gunId);
  static int GetPlayerExp();
  /// The game clock's saved offset (see GameClock).
  static void SetDebugOffsetTime(std::string_view text);
  /// True when the stored version marker equals GameConfig::gameVersion; else stores it and
  /// returns false (so the first call after each install or update is false).
  static bool IsAppVersionLogged();
};

}  // namespace game
