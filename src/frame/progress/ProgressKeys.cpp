// Legacy key makers and the song keys of each mode.
#include <fmt/format.h>

#include <algorithm>

#include "frame/config/GameConfig.h"
#include "frame/progress/ProgressPrefs.h"
#include "platform/prefs/Prefs.h"

namespace game {
namespace {

// The result is part of the saved data: "ads_song" and song "abc" give "ads_song_", the mode's
// text, then "_abc". Changing the layout or a mode's text would orphan what players have stored.
std::string ModeSongKey(std::string_view what, GameMode mode, std::string_view song) {
  return fmt::format("{}_{}_{}", what, ToString(mode), song);
}

std::string CharacterTestKey(std::string_view what, std::string_view character, std::string_view song) {
  return fmt::format("{}_CharacterTest_{}_{}", what, character, song);
}

// Takes the character before the song, so "unlock_song", "bob" and "tune" give
// "unlock_song_ctest-bob-tune".
std::string LegacyCharacterTestKey(std::string_view what, std::string_view character, std::string_view song) {
  return fmt::format("{}_ctest-{}-{}", what, character, song);
}

// A missing key reads as 0, so "never stored" and a stored 0 mean the same to every caller here:
// locked, no ads watched, no score, not a favourite.
int Stored(const std::string& key) { return platform::Prefs().GetInt(key, 0); }

void StoreAndSave(const std::string& key, int value) {
  auto& prefs = platform::Prefs();
  prefs.SetInt(key, value);
  (void)prefs.Save();  // a failed save is logged by the store and retried at the next one
}

bool SongLockingOff() { return GameConfig::adsToUnlockSong <= 0; }

}  // namespace

// These spellings must match old saves exactly, uneven as they are: CharacterTest has two dashes
// here but one in the high score keys, and TwoJamber puts its part after the song here but before
// it there. Do not merge the two makers.
std::string ProgressPrefs::MakeLegacyModeKey(GameMode mode, std::string_view song) {
  switch (mode) {
    case GameMode::GlimberFreePlay: return fmt::format("-2jamber{}", song);
    case GameMode::FreePlayShottingGame: return fmt::format("shotting-{}", song);
    case GameMode::CharacterTest: return fmt::format("ctest--{}", song);
    case GameMode::TwoJamber: return fmt::format("{}-2jamber", song);
    default: return std::string(song);
  }
}

std::string ProgressPrefs::MakeLegacyHighScoreKey(GameMode mode, std::string_view song) {
  switch (mode) {
    case GameMode::GlimberFreePlay:
    case GameMode::TwoJamber: return fmt::format("-2jamber{}", song);
    case GameMode::FreePlayShottingGame: return fmt::format("shotting-{}", song);
    case GameMode::CharacterTest: return fmt::format("ctest-{}", song);
    case GameMode::StoryModeNoteUp: return fmt::format("note-up{}", song);
    default: return std::string(song);
  }
}

// Either key form is enough to unlock. A 0 in the current key therefore does not hide an unlock
// stored under the older one.
bool ProgressPrefs::IsSongUnlocked(GameMode mode, std::string_view song) {
  if (SongLockingOff()) return true;
  if (Stored(ModeSongKey("unlock_song", mode, song)) >= 1) return true;
  return Stored("unlock_song_" + MakeLegacyModeKey(mode, song)) > 0;
}

void ProgressPrefs::SetSongUnlocked(GameMode mode, std::string_view song, int value) {
  StoreAndSave(ModeSongKey("unlock_song", mode, song), value);
}

// With 2 under the current key and 3 under the older one the count is 3; the two are never added
// together.
int ProgressPrefs::GetAdsWatchedForSong(GameMode mode, std::string_view song) {
  return std::max(Stored(ModeSongKey("ads_song", mode, song)), Stored("ads_song_" + MakeLegacyModeKey(mode, song)));
}

void ProgressPrefs::SetAdsWatchedForSong(GameMode mode, std::string_view song, int count) {
  StoreAndSave(ModeSongKey("ads_song", mode, song), count);
}

// The song comes first in these parameters, but the key makers take the character first. Both are
// string views, so the compiler would not notice a swap.
bool ProgressPrefs::IsCharacterTestSongUnlocked(std::string_view song, std::string_view character) {
  if (SongLockingOff()) return true;
  return Stored(CharacterTestKey("unlock_song", character, song)) >= 1 ||
         Stored(LegacyCharacterTestKey("unlock_song", character, song)) > 0;
}

void ProgressPrefs::SetCharacterTestSongUnlocked(std::string_view song, std::string_view character, int value) {
  StoreAndSave(CharacterTestKey("unlock_song", character, song), value);
}

int ProgressPrefs::GetCharacterTestAdsWatched(std::string_view song, std::string_view character) {
  return std::max(Stored(CharacterTestKey("ads_song", character, song)),
                  Stored(LegacyCharacterTestKey("ads_song", character, song)));
}

void ProgressPrefs::SetCharacterTestAdsWatched(std::string_view song, std::string_view character, int count) {
  StoreAndSave(CharacterTestKey("ads_song", character, song), count);
}

int ProgressPrefs::GetHighScore(GameMode mode, std::string_view song) {
  return std::max(Stored(ModeSongKey("high_score", mode, song)), Stored("high_score_" + MakeLegacyHighScoreKey(mode, song)));
}

// Compares with the larger of both key forms, so with 900 stored under the older key a score of
// 900 returns false, while 901 is written to the current key. A score of 0 or less is never
// stored, because a missing score already reads as 0.
bool ProgressPrefs::TrySetHighScore(GameMode mode, std::string_view song, int score) {
  if (GetHighScore(mode, song) >= score) return false;
  StoreAndSave(ModeSongKey("high_score", mode, song), score);
  return true;
}

// Favourites have just the current key form; no older key is looked up.
bool ProgressPrefs::IsFavoriteSong(GameMode mode, std::string_view song) {
  return Stored(ModeSongKey("favorite_song", mode, song)) > 0;
}

void ProgressPrefs::SetFavoriteSong(GameMode mode, std::string_view song, int value) {
  StoreAndSave(ModeSongKey("favorite_song", mode, song), value);
}

}  // namespace game
